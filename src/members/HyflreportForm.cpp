/*
 * Builds the printed voucher in two steps: QuickRep1 lays out the page with placeholder texts,
 * then RebateVoucher writes the real texts over them and hands in the basket rows. The label names
 * tie the two steps together, so a label renamed or renumbered in one must be changed in the
 * other.
 */
#include "HyflreportForm.h"

#include "Clock.h"

namespace pelm {

namespace {

// Sizes are in millimetres. Four boxes make 158.8, which fits the 160.8 left on a 190 page between
// two margins of 14.6.
constexpr double kBox = 39.7;
constexpr double kRow = 6.6;
const PrintFont kCell{QStringLiteral("宋体"), 10};

// The number n names both the frame and its label, so it must be unique on the page. The text is
// inset by 1 mm on the left and 0.5 mm on the right to keep it off the frame.
void headBox(PrintBand& band, int n, const QRectF& mm, const QString& text)
{
    band.addRectangle(QStringLiteral("QRShape%1").arg(n), mm);
    band.addLabel(QStringLiteral("QRLabel%1").arg(n), mm.adjusted(1, 0, -0.5, 0), text, kCell);
}

} // namespace

Printout ThyflreportForm::QuickRep1()
{
    Printout p;
    p.title = QStringLiteral("积分返利凭证");
    p.pageMm = QSizeF(190, 93);
    p.marginsMm = QMarginsF(14.6, 10, 14.6, 10);
    const double width = 4 * kBox;

    // Comes to 23.7 mm: the two box rows start at 10 and end at 23.2, which leaves 0.5 mm above
    // the column heads.
    PrintBand& head = p.band(PrintBand::Kind::Title, 2 * kRow + 10.5);
    head.addLabel(QStringLiteral("QRLabel1"), QRectF(0, 0, 100, 8), QStringLiteral("影楼名称积分返利凭证"),
                  PrintFont{QStringLiteral("华文中宋"), 14, true}, Qt::AlignLeft | Qt::AlignTop);
    head.addLabel(QStringLiteral("QRLabel2"), QRectF(width - 58, 1.5, 58, 6), QStringLiteral("电话：  "),
                  PrintFont{QStringLiteral("宋体"), 11, true}, Qt::AlignRight | Qt::AlignTop);
    const double top1 = 10;
    const double top2 = top1 + kRow;
    headBox(head, 3, QRectF(0, top1, kBox, kRow), QStringLiteral("会员卡号:"));
    headBox(head, 4, QRectF(kBox, top1, kBox, kRow), QStringLiteral("女宾姓名:"));
    headBox(head, 5, QRectF(2 * kBox, top1, kBox, kRow), QStringLiteral("男宾姓名:"));
    headBox(head, 6, QRectF(3 * kBox, top1, kBox, kRow), QStringLiteral("积分返利:"));
    headBox(head, 7, QRectF(0, top2, kBox, kRow), QStringLiteral("返利日期:"));
    headBox(head, 8, QRectF(kBox, top2, kBox, kRow), QStringLiteral("剩余积分:"));
    // Two boxes wide, so the second row ends at the same right edge as the first.
    headBox(head, 9, QRectF(2 * kBox, top2, 2 * kBox, kRow), QStringLiteral("联系电话:"));

    // Each entry pairs a heading with the record field printed under it. The widths 39.7 + 66.1 +
    // 26.5 + 26.5 add up to 158.8, in line with the head boxes; changing one means adjusting
    // another.
    p.addColumns({{QStringLiteral("商品编号"), QStringLiteral("编号"), 39.7},
                  {QStringLiteral("商品名称"), QStringLiteral("商品名称"), 66.1},
                  {QStringLiteral("数量"), QStringLiteral("数量"), 26.5, PrintFormat::Text, Qt::AlignRight | Qt::AlignVCenter},
                  {QStringLiteral("服务人员"), QStringLiteral("服务人员"), 26.5}},
                 kRow, kCell);

    PrintBand& sign = p.band(PrintBand::Kind::Summary, 8);
    sign.addRectangle(QStringLiteral("QRShape10"), QRectF(0, 0, width, 8));
    sign.addLabel(QStringLiteral("QRLabel10"), QRectF(2, 0, 40, 8), QStringLiteral("贵宾签字："), kCell);
    sign.addLabel(QStringLiteral("QRLabel11"), QRectF(52, 0, 40, 8), QStringLiteral("门市签字："), kCell);
    sign.addLabel(QStringLiteral("QRLabel12"), QRectF(width - 56, 0, 54, 8), QStringLiteral("打印日期："), kCell,
                  Qt::AlignRight | Qt::AlignVCenter);
    return p;
}

Printout RebateVoucher(const RebateVoucherValues& v, const std::vector<Record>& basket)
{
    Printout p = ThyflreportForm::QuickRep1();
    // One day serves both date labels, so the rebate date and the print date cannot differ; the
    // first is printed with a two-digit year.
    const QDate day = v.printedOn.isValid() ? v.printedOn : pelm::today();
    p.setText(QStringLiteral("QRLabel1"), v.studioName + QStringLiteral("积分返利凭证"));
    p.setText(QStringLiteral("QRLabel2"), QStringLiteral("电话：") + v.studioPhone + QStringLiteral("  "));
    // Caption and value share one label, so the caption from QuickRep1 is repeated in the new
    // text.
    p.setText(QStringLiteral("QRLabel3"), QStringLiteral("会员卡号:") + v.card.trimmed());
    p.setText(QStringLiteral("QRLabel4"), QStringLiteral("女宾姓名:") + v.bride.trimmed());
    p.setText(QStringLiteral("QRLabel5"), QStringLiteral("男宾姓名:") + v.groom.trimmed());
    p.setText(QStringLiteral("QRLabel6"), QStringLiteral("积分返利:") + v.redeemed.trimmed());
    p.setText(QStringLiteral("QRLabel7"), QStringLiteral("返利日期:") + day.toString(QStringLiteral("yy-MM-dd")));
    p.setText(QStringLiteral("QRLabel8"), QStringLiteral("剩余积分:") + v.remaining.trimmed());
    p.setText(QStringLiteral("QRLabel9"), QStringLiteral("联系电话:") + v.memberPhone.trimmed());
    p.setText(QStringLiteral("QRLabel12"), QStringLiteral("打印日期：") + day.toString(QStringLiteral("yyyy-MM-dd")));
    p.setRows(basket);
    return p;
}

} // namespace pelm
