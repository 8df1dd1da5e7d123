/*
 * Lays out the printed rebate list: QuickRep1 builds the page without rows, and RedeemedGoodsList
 * fills a fresh copy with the period line and the records.
 */
#include "DhsptjreportForm.h"

namespace pelm {

Printout TdhsptjreportForm::QuickRep1()
{
    Printout p;
    p.title = QStringLiteral("返利商品统计");
    p.pageMm = QSizeF(210, 297);
    p.marginsMm = QMarginsF(10, 10, 10, 10);
    // The margins leave 190 of the 210 mm, and both heading labels span that width.
    const double width = p.printableMm().width();
    PrintBand& head = p.band(PrintBand::Kind::Title, 17);
    head.addLabel(QStringLiteral("QRLabel1"), QRectF(0, 0, width, 9), QStringLiteral("返利商品统计"),
                  PrintFont{QString(), 16, true}, Qt::AlignHCenter | Qt::AlignTop);
    head.addLabel(QStringLiteral("QRLabel2"), QRectF(0, 10.5, width, 5), QStringLiteral("  统计日期："),
                  PrintFont{QString(), 9}, Qt::AlignLeft | Qt::AlignVCenter);
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    // The nine widths add up to 187.9 mm, so about 2 mm are left; widening a column means
    // narrowing another.
    p.addColumns({
        {QStringLiteral("返利时间"), QStringLiteral("返利时间"), 31.8},
        {QStringLiteral("会员卡号"), QStringLiteral("会员卡号"), 18.5},
        {QStringLiteral("男宾姓名"), QStringLiteral("男宾姓名"), 18.5},
        {QStringLiteral("女宾姓名"), QStringLiteral("女宾姓名"), 18.5},
        {QStringLiteral("商品编号"), QStringLiteral("商品编号"), 18.5},
        {QStringLiteral("商品名称"), QStringLiteral("商品名称"), 31.8},
        {QStringLiteral("单价"), QStringLiteral("单价"), 15.9, PrintFormat::Money, right},
        {QStringLiteral("数量"), QStringLiteral("数量"), 15.9, PrintFormat::Text, right},
        {QStringLiteral("服务人员"), QStringLiteral("服务人员"), 18.5},
    });
    return p;
}

Printout RedeemedGoodsList(const std::vector<Record>& rows, const QString& periodLine)
{
    Printout p = TdhsptjreportForm::QuickRep1();
    // Finds the label by the name given in QuickRep1, so both places must use the same name.
    p.setText(QStringLiteral("QRLabel2"), periodLine);
    p.setRows(rows);
    return p;
}

} // namespace pelm
