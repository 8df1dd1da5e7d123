/*
 * Builds and fills the deposit slip in two steps. One function lays out the page with captions and
 * empty values, and the other takes that layout, replaces its texts by label name and adds the
 * goods lines. The label names are the only link between the two, so a label renamed in the layout
 * must be renamed in the filling too. Amounts arrive ready in the values struct, and nothing is
 * totalled here.
 */
#include "DxsrdjreportForm.h"

#include "AmountToCapitals.h"
#include "Clock.h"
#include "YyreportForm.h"

namespace pelm {

namespace {

constexpr double kRowMm = 6.6;
// Three cells side by side take 158.7 mm, which fits the 160 mm left of the 190 mm page after two
// 15 mm margins.
constexpr double kCell = 52.9;
const PrintFont kCaption{QStringLiteral("宋体"), 10};

// Draws the box first and then its text, inset 1.5 mm on the left and ending 0.5 mm before the
// right edge. The shape counter is the caller's and goes up by one per cell, so the eleven calls
// below name QRShape1 to QRShape11 without a clash.
void addCell(PrintBand& band, int& shape, const QString& label, double x, double top, double width, const QString& text)
{
    band.addRectangle(QStringLiteral("QRShape%1").arg(shape++), QRectF(x, top, width, kRowMm));
    band.addLabel(label, QRectF(x + 1.5, top, width - 2, kRowMm), text, kCaption);
}

} // namespace

Printout TdxsrdjreportForm::QuickRep1()
{
    Printout p;
    p.title = QStringLiteral("单项收入定金单据");
    p.pageMm = QSizeF(190, 100);
    p.marginsMm = QMarginsF(15, 0.5, 15, 0.5);
    const double width = p.printableMm().width();

    // The height has to hold the boxes: they start at 11.9 mm and four rows of 6.6 mm end at 38.3.
    PrintBand& head = p.band(PrintBand::Kind::Title, 38.4);
    head.addLabel(QStringLiteral("QRLabel1"), QRectF(0, 3, 100, 7), QStringLiteral("影楼名称收款凭证"),
                  PrintFont{QStringLiteral("华文中宋"), 14, true}, Qt::AlignLeft | Qt::AlignVCenter);
    head.addLabel(QStringLiteral("QRLabel2"), QRectF(width - 60, 3, 60, 7), QStringLiteral("电话：  "),
                  PrintFont{QStringLiteral("宋体"), 11, true}, Qt::AlignRight | Qt::AlignVCenter);
    int shape = 1;
    const double rows[] = {11.9, 11.9 + kRowMm, 11.9 + 2 * kRowMm, 11.9 + 3 * kRowMm};
    addCell(head, shape, QStringLiteral("QRLabel3"), 0, rows[0], kCell, QStringLiteral("客户编号："));
    addCell(head, shape, QStringLiteral("QRLabel4"), kCell, rows[0], kCell, QStringLiteral("客户姓名："));
    addCell(head, shape, QStringLiteral("QRLabel5"), 2 * kCell, rows[0], kCell, QStringLiteral("联系电话："));
    addCell(head, shape, QStringLiteral("QRLabel6"), 0, rows[1], kCell, QStringLiteral("交款项目："));
    addCell(head, shape, QStringLiteral("QRLabel7"), kCell, rows[1], kCell, QStringLiteral("交费金额："));
    addCell(head, shape, QStringLiteral("QRLabel8"), 2 * kCell, rows[1], kCell, QStringLiteral("欠    款："));
    // Two cells wide (105.8 mm), because an amount written out in capitals is much longer than its
    // figures; this row therefore has two boxes, not three.
    addCell(head, shape, QStringLiteral("QRLabel9"), 0, rows[2], 2 * kCell, QStringLiteral("交费大写："));
    addCell(head, shape, QStringLiteral("QRLabel10"), 2 * kCell, rows[2], kCell, QStringLiteral("服务人员："));
    addCell(head, shape, QStringLiteral("QRLabel11"), 0, rows[3], kCell, QStringLiteral("收款日期："));
    addCell(head, shape, QStringLiteral("QRLabel12"), kCell, rows[3], kCell, QStringLiteral("取件日期："));
    addCell(head, shape, QStringLiteral("QRLabel13"), 2 * kCell, rows[3], kCell, QStringLiteral("制单人员："));

    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    // The widths add up to 158.8 mm, so the goods table lines up with the head's boxes. Changing
    // kCell means changing these as well.
    p.addColumns({
                     {QStringLiteral("商品名称"), QStringLiteral("商品名称"), 79.4},
                     {QStringLiteral("单价"), QStringLiteral("单价"), 39.7, PrintFormat::Money, right},
                     {QStringLiteral("数量"), QStringLiteral("数量"), 39.7, PrintFormat::Number, right},
                 },
                 kRowMm, kCaption);

    PrintBand& foot = p.band(PrintBand::Kind::Summary, 13.2);
    // A rectangle of zero height serves as a rule across the page, closing the goods table above
    // the signatures.
    foot.addRectangle(QStringLiteral("QRShape20"), QRectF(0, 0.5, width, 0));
    const Qt::Alignment topLeft = Qt::AlignLeft | Qt::AlignVCenter;
    foot.addLabel(QStringLiteral("QRLabel15"), QRectF(30, 1, 40, 5.5), QStringLiteral("贵宾签字："), kCaption, topLeft);
    foot.addLabel(QStringLiteral("QRLabel16"), QRectF(95, 1, 40, 5.5), QStringLiteral("收银签字："), kCaption, topLeft);
    foot.addLabel(QStringLiteral("QRLabel14"), QRectF(1.5, 7, 100, 5.5), QStringLiteral("打印日期："), kCaption, topLeft);
    return p;
}

// Each text set here replaces the whole label, so the caption is written again in front of its
// value; a caption changed only in the layout would not show on a filled slip.
Printout SingleItemDepositSlip(const DepositSlipValues& v, const std::vector<SingleItemLine>& lines)
{
    Printout p = TdxsrdjreportForm::QuickRep1();
    p.setText(QStringLiteral("QRLabel1"), v.studioName + QStringLiteral("收款凭证"));
    p.setText(QStringLiteral("QRLabel2"), PhoneLine(v.phone));
    p.setText(QStringLiteral("QRLabel3"), QStringLiteral("客户编号：") + v.customerNo);
    p.setText(QStringLiteral("QRLabel4"), QStringLiteral("客户姓名：") + v.name);
    p.setText(QStringLiteral("QRLabel5"), QStringLiteral("联系电话：") + v.customerPhone);
    p.setText(QStringLiteral("QRLabel6"), QStringLiteral("交款项目：单项业务"));
    p.setText(QStringLiteral("QRLabel7"), QStringLiteral("交费金额：") + v.received.text());
    p.setText(QStringLiteral("QRLabel8"), QStringLiteral("欠    款：") + v.owed.text());
    // Spelled out from the same amount as the figures in QRLabel7, so the two cannot disagree.
    p.setText(QStringLiteral("QRLabel9"), QStringLiteral("交费大写：") + AmountToCapitals(v.received));
    p.setText(QStringLiteral("QRLabel10"), QStringLiteral("服务人员：") + v.staff);
    p.setText(QStringLiteral("QRLabel11"), QStringLiteral("收款日期：") + v.depositDate);
    p.setText(QStringLiteral("QRLabel12"), QStringLiteral("取件日期：") + v.pickupDate);
    p.setText(QStringLiteral("QRLabel13"), QStringLiteral("制单人员：") + v.operatorName);
    // A caller can pass a fixed moment to get a repeatable slip; otherwise the clock is read once,
    // here. The hours run from 00 to 23.
    const QDateTime at = v.printedAt.isValid() ? v.printedAt : now();
    p.setText(QStringLiteral("QRLabel14"), QStringLiteral("打印日期：") + at.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));

    std::vector<QStringList> rows;
    rows.reserve(lines.size());
    for (const SingleItemLine& l : lines)
        rows.push_back({l.name, l.unitPrice.text(), QString::number(l.quantity)});
    // The names must be those of the layout's columns, and each row keeps their order: name,
    // price, quantity. An order without lines gives an empty table.
    p.setRows({QStringLiteral("商品名称"), QStringLiteral("单价"), QStringLiteral("数量")}, rows);
    return p;
}

} // namespace pelm
