/*
 * QuickRep1 lays out an A4 page without rows, and OverduePickupsPrintout fills a new one with the
 * rows given.
 */
#include "WqjkhreportForm.h"

namespace pelm {

Printout TwqjkhreportForm::QuickRep1()
{
    Printout p;
    p.title = QStringLiteral("未取件客户");
    p.pageMm = QSizeF(210, 297);
    p.marginsMm = QMarginsF(12, 10, 12, 10);
    const double width = p.printableMm().width();
    p.band(PrintBand::Kind::Title, 14).addLabel(QStringLiteral("QRLabel1"), QRectF(0, 2, width, 9),
                                                 QStringLiteral("愈期未取件客户"),
                                                 PrintFont{QStringLiteral("华文中宋"), 16, true},
                                                 Qt::AlignHCenter | Qt::AlignVCenter);
    // The widths add up to 185.4 mm, within the 186 mm that two 12 mm side margins leave of 210,
    // so widening one column means narrowing another. Two headings differ from their fields: 联系电话
    // shows 电话 and 制单人 shows 一次制单.
    p.addColumns({
        {QStringLiteral("会员卡号"), QStringLiteral("会员卡号"), 21.2},
        {QStringLiteral("男宾姓名"), QStringLiteral("男宾姓名"), 21.2},
        {QStringLiteral("女宾姓名"), QStringLiteral("女宾姓名"), 21.2},
        {QStringLiteral("约定取件日期"), QStringLiteral("约定取件日期"), 23.8},
        {QStringLiteral("联系电话"), QStringLiteral("电话"), 23.8},
        {QStringLiteral("通信地址"), QStringLiteral("通信地址"), 31.8},
        {QStringLiteral("套系名称"), QStringLiteral("套系名称"), 21.2},
        {QStringLiteral("制单人"), QStringLiteral("一次制单"), 21.2},
    });
    return p;
}

Printout OverduePickupsPrintout(const std::vector<Record>& rows)
{
    Printout p = TwqjkhreportForm::QuickRep1();
    p.setRows(rows);
    return p;
}

} // namespace pelm
