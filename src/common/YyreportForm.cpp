/*
 * Builds the payment receipt in two steps: QuickRep1() lays out a new page with prefixes and
 * sample texts, and PaymentReceipt() writes the caller's values over them. The two are tied by the
 * caption names alone, so a label renamed in the layout must be renamed in the filling too.
 * PaymentReceipt() does not query the database: the phone has to come in with the values, and
 * PhoneLine() only dresses it.
 */
#include "YyreportForm.h"

#include "AmountToCapitals.h"
#include "Clock.h"
#include "PelmarDM.h"

namespace pelm {

namespace {

// Page width less both side margins, 160.8 mm; it must follow pageMm and marginsMm in QuickRep1().
constexpr double kBandWidth = 190 - 14.6 - 14.6;
constexpr double kRowSpan = 158.8;  // the grid's rows, a little narrower than the band
constexpr double kRowHeight = 7.9;
constexpr double kInset = 2.1;

const PrintFont kCaption{QStringLiteral("宋体"), 11};

// Draws one grid cell as a frame plus a caption. The shape counter is taken by reference and
// advanced here, so the twelve calls name their frames QRShape1 to QRShape12 in call order.
void addCell(Printout& form, int& shape, const QString& label, double x, double top, double width, const QString& text)
{
    form.addRectangle(QStringLiteral("QRShape%1").arg(shape++), QRectF(x, top, width, kRowHeight));
    // The inset moves the caption's left and top edges only; its right and bottom edges stay on
    // the frame. A 79.4 mm cell thus gives its text 77.3 mm.
    PrintItem& caption = form.addLabel(label, QRectF(x + kInset, top + kInset, width - kInset, kRowHeight - kInset), text,
                                       kCaption, Qt::AlignLeft | Qt::AlignTop);
    caption.wordWrap = true;
}

} // namespace

Printout TyyreportForm::QuickRep1()
{
    Printout form;
    form.title = QStringLiteral("收款凭证");
    form.pageMm = QSizeF(190, 93);
    form.marginsMm = QMarginsF(14.6, 10, 14.6, 10);

    form.addLabel(QStringLiteral("QRLabel1"), QRectF(0, 3.7, 110, 7), QStringLiteral("影楼名称收款凭证"),
                  PrintFont{QStringLiteral("华文中宋"), 14, true}, Qt::AlignLeft | Qt::AlignTop);
    form.addLabel(QStringLiteral("QRLabel2"), QRectF(kBandWidth - 70, 4.8, 70, 6), QStringLiteral("电话：  "),
                  PrintFont{QStringLiteral("宋体"), 12, true}, Qt::AlignRight | Qt::AlignTop);

    // The cells' widths were drawn for a narrower font: a phone with its area code, a customer number
    // and the capitals of an eight-digit amount take room from the free text beside them (the rows
    // keep the design's span of 158.8 mm and their order).
    int shape = 1;
    // Two halves make up the full row span of 158.8 mm.
    const double half = 79.4;
    addCell(form, shape, QStringLiteral("QRLabel17"), 0, 13.8, half, QStringLiteral("套系名称："));
    addCell(form, shape, QStringLiteral("QRLabel7"), half, 13.8, half, QStringLiteral("交费项目："));
    // These are cell edges, not widths: each width is the difference of neighbours, as 84.1 - 39.7
    // = 44.4 mm for the second cell. The last edge must equal kRowSpan.
    const double party[] = {0, 39.7, 84.1, 123.8, 158.8};  // name, name or phone, card, number
    addCell(form, shape, QStringLiteral("QRLabel3"), party[0], 21.7, party[1] - party[0], QStringLiteral("女宾姓名："));
    addCell(form, shape, QStringLiteral("QRLabel4"), party[1], 21.7, party[2] - party[1], QStringLiteral("男宾姓名："));
    addCell(form, shape, QStringLiteral("QRLabel5"), party[2], 21.7, party[3] - party[2], QStringLiteral("卡号："));
    addCell(form, shape, QStringLiteral("QRLabel6"), party[3], 21.7, party[4] - party[3], QStringLiteral("编号："));
    const double amount = 72;   // an eight-digit amount, or a dress order's amount and its dress's code
    addCell(form, shape, QStringLiteral("QRLabel8"), 0, 29.6, amount, QStringLiteral("交费金额："));
    addCell(form, shape, QStringLiteral("QRLabel9"), amount, 29.6, kRowSpan - amount, QStringLiteral("欠款："));
    const double capitals = 101;  // "交费大写：" and the twenty characters of an eight-digit amount
    addCell(form, shape, QStringLiteral("QRLabel10"), 0, 37.6, capitals, QStringLiteral("交费大写："));
    addCell(form, shape, QStringLiteral("QRLabel11"), capitals, 37.6, kRowSpan - capitals, QStringLiteral("服务人员："));
    addCell(form, shape, QStringLiteral("QRLabel12"), 0, 45.5, half, QStringLiteral("收款日期："));
    addCell(form, shape, QStringLiteral("QRLabel13"), half, 45.5, half, QStringLiteral("制单人员："));

    const Qt::Alignment topLeft = Qt::AlignLeft | Qt::AlignTop;
    form.addLabel(QStringLiteral("QRLabel14"), QRectF(38.1, 56.1, 40, 5), QStringLiteral("贵宾签字："), kCaption, topLeft);
    form.addLabel(QStringLiteral("QRLabel15"), QRectF(97.4, 56.1, 40, 5), QStringLiteral("收银签字："), kCaption, topLeft);
    form.addLabel(QStringLiteral("QRLabel16"), QRectF(2.1, 63.5, 100, 5), QStringLiteral("打印日期："), kCaption, topLeft);
    return form;
}

// Each text is written with its prefix again, because the value replaces the whole caption. The
// two signature captions keep the text of the layout.
Printout PaymentReceipt(const ReceiptValues& v)
{
    Printout r = TyyreportForm::QuickRep1();
    // Set before the heading, which appends this title to the studio's name.
    r.title = v.refund ? QStringLiteral("退款凭证") : QStringLiteral("收款凭证");
    r.setText(QStringLiteral("QRLabel1"), v.studioName + r.title);
    r.setText(QStringLiteral("QRLabel2"), PhoneLine(v.phone));
    r.setText(QStringLiteral("QRLabel17"), QStringLiteral("套系名称：") + v.package);
    r.setText(QStringLiteral("QRLabel7"), QStringLiteral("交费项目：") + v.paymentItem);
    r.setText(QStringLiteral("QRLabel3"), QStringLiteral("女宾姓名：") + v.bride);
    r.setText(QStringLiteral("QRLabel4"), QStringLiteral("男宾姓名：") + v.groom);
    r.setText(QStringLiteral("QRLabel5"), QStringLiteral("卡号：") + v.card);
    r.setText(QStringLiteral("QRLabel6"), QStringLiteral("编号：") + v.customerNo);
    // The refund flag changes the wording only; the amount is printed with the sign it came with.
    r.setText(QStringLiteral("QRLabel8"), (v.refund ? QStringLiteral("退款金额：") : QStringLiteral("交费金额：")) + v.amount.text());
    r.setText(QStringLiteral("QRLabel9"), QStringLiteral("欠款：") + v.owed.text());
    r.setText(QStringLiteral("QRLabel10"), (v.refund ? QStringLiteral("退款大写：") : QStringLiteral("交费大写："))
                                                + AmountToCapitals(v.amount));
    r.setText(QStringLiteral("QRLabel11"), QStringLiteral("服务人员：") + v.staff);
    r.setText(QStringLiteral("QRLabel12"), (v.refund ? QStringLiteral("退款日期：") : QStringLiteral("收款日期：")) + v.paymentDate);
    r.setText(QStringLiteral("QRLabel13"), QStringLiteral("制单人员：") + v.operatorName);
    // An invalid time falls back to the program's clock, so a pinned clock also fixes the printed
    // date.
    const QDateTime at = v.printedAt.isValid() ? v.printedAt : now();
    r.setText(QStringLiteral("QRLabel16"), QStringLiteral("打印日期：") + at.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
    return r;
}

QString StudioPhone()
{
    // Queried anew on each call; value(0) gives an empty text when the table has no row.
    return DM().readList(QStringLiteral("select [联系电话] from [用户信息]")).value(0);
}

QString PhoneLine(const QString& phone)
{
    // An empty phone gives the same text as the layout's sample.
    return QStringLiteral("电话：") + phone + QStringLiteral("  ");
}

} // namespace pelm
