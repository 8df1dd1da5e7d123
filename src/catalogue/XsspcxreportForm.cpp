/*
 * Builds the printed sales list in two steps: QuickRep1 lays out the columns and totals without
 * data, then SalesList adds the period line and the rows.
 */
#include "XsspcxreportForm.h"

#include "ListReports.h"

namespace pelm {

namespace {

const std::vector<ListColumn>& columns()
{
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    // An entry holds the caption, the field it reads and the width in millimetres. The nine widths
    // add up to 190, leaving 20 of the 210 mm of an A4 page for margins.
    static const std::vector<ListColumn> c{
        {QStringLiteral("销售日期"), QStringLiteral("销售日期"), 22},
        {QStringLiteral("商品编号"), QStringLiteral("商品编号"), 20},
        {QStringLiteral("商品名称"), QStringLiteral("商品名称"), 34},
        {QStringLiteral("数量"), QStringLiteral("数量"), 13, PrintFormat::Text, right},
        {QStringLiteral("单价"), QStringLiteral("单价"), 17, PrintFormat::Money, right},
        {QStringLiteral("总金额"), QStringLiteral("总金额"), 21, PrintFormat::Money, right},
        {QStringLiteral("门市人员"), QStringLiteral("门市人员"), 18},
        {QStringLiteral("客户姓名"), QStringLiteral("客户姓名"), 20},
        {QStringLiteral("客户编号"), QStringLiteral("客户编号"), 25},
    };
    return c;
}

} // namespace

Printout TxsspcxreportForm::QuickRep1()
{
    Printout p = ListReport(QStringLiteral("销售商品查询"), QStringLiteral("查询日期："), Qt::AlignLeft);
    const std::vector<double> x = p.addColumns(columns());
    // 3 and 5 are the zero-based positions of 数量 and 总金额 in columns(); inserting a column before
    // them means changing these numbers.
    AddQuantityAndAmountTotals(p, columns(), x, 3, 5);
    return p;
}

Printout SalesList(const std::vector<Record>& lines, const QString& periodLine)
{
    Printout p = TxsspcxreportForm::QuickRep1();
    p.setText(QStringLiteral("QRLabel2"), periodLine);
    p.setRows(lines);
    return p;
}

} // namespace pelm
