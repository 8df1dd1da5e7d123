/*
 * Builds the printed stock-in list in two steps: QuickRep1 lays out title, columns and totals
 * without data, then StockInList fills in the period line and the rows.
 */
#include "JhspcxreportForm.h"

#include "ListReports.h"

namespace pelm {

namespace {

const std::vector<ListColumn>& columns()
{
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    // The widths add up to 190 mm, exactly an A4 width of 210 less the default margins of 10 on
    // both sides; widening one column means narrowing another.
    static const std::vector<ListColumn> c{
        {QStringLiteral("进货日期"), QStringLiteral("进货日期"), 22},
        {QStringLiteral("商品编号"), QStringLiteral("商品编号"), 20},
        {QStringLiteral("商品名称"), QStringLiteral("商品名称"), 38},
        {QStringLiteral("数量"), QStringLiteral("数量"), 14, PrintFormat::Text, right},
        {QStringLiteral("单价"), QStringLiteral("单价"), 18, PrintFormat::Money, right},
        {QStringLiteral("总金额"), QStringLiteral("总金额"), 22, PrintFormat::Money, right},
        {QStringLiteral("经办人"), QStringLiteral("经办人"), 20},
        {QStringLiteral("供货商"), QStringLiteral("供货商"), 36},
    };
    return c;
}

} // namespace

Printout TjhspcxreportForm::QuickRep1()
{
    Printout p = ListReport(QStringLiteral("进货商品查询"), QStringLiteral("查询日期："), Qt::AlignLeft);
    const std::vector<double> x = p.addColumns(columns());
    // Indexes count from 0: 3 is 数量 and 5 is 总金额. Inserting or moving a column above means
    // changing them too.
    AddQuantityAndAmountTotals(p, columns(), x, 3, 5);
    return p;
}

Printout StockInList(const std::vector<Record>& lines, const QString& periodLine)
{
    Printout p = TjhspcxreportForm::QuickRep1();
    p.setText(QStringLiteral("QRLabel2"), periodLine);
    p.setRows(lines);
    return p;
}

} // namespace pelm
