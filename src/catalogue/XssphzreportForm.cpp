/*
 * Builds the printed summary per goods name, closed by a totals band. GoodsSummaryRows turns query
 * records into plain rows; GoodsSummary takes the layout from QuickRep1, replaces its title and
 * date line and fills in the rows as text. The order of kFields ties columns, totals and row texts
 * together.
 */
#include "XssphzreportForm.h"

#include "ListReports.h"
#include "Values.h"

namespace pelm {

namespace {
const QStringList kFields{QStringLiteral("商品名称"), QStringLiteral("数量汇总"), QStringLiteral("金额汇总")};
}

Printout TxssphzreportForm::QuickRep1()
{
    Printout p = ListReport(QStringLiteral("销售商品汇总表"), QStringLiteral("统计时间："), Qt::AlignLeft,
                            QMarginsF(31, 10, 31, 10));
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    // With side margins of 31 mm, a 210 mm wide A4 page leaves 148 mm, which 68 + 40 + 40 fills
    // exactly.
    const std::vector<ListColumn> columns{
        {QStringLiteral("商品名称"), kFields[0], 68},
        {QStringLiteral("数量汇总"), kFields[1], 40, PrintFormat::Text, right},
        {QStringLiteral("金额汇总"), kFields[2], 40, PrintFormat::Money, right},
    };
    const std::vector<double> x = p.addColumns(columns);
    const double h = 6.6;
    const PrintFont font{QString(), 9};
    PrintBand& totals = p.band(PrintBand::Kind::Summary, h);
    // The boxes reuse the x positions and widths of the columns, so the totals line up under them.
    for (int i = 0; i < 3; ++i)
        totals.addRectangle(QStringLiteral("SumBox%1").arg(i + 1), QRectF(x[size_t(i)], 0, columns[size_t(i)].widthMm, h));
    // Text is set 1 mm inside its box on both sides, hence the width less 2: the 68 mm box holds
    // 66 mm of text.
    totals.addLabel(QStringLiteral("QRLabel3"), QRectF(x[0] + 1, 0, columns[0].widthMm - 2, h), QStringLiteral("合计栏："), font);
    totals.addField(QStringLiteral("QRExpr1"), QRectF(x[1] + 1, 0, columns[1].widthMm - 2, h), kFields[1], PrintFormat::Number,
                    font, right);
    totals.addField(QStringLiteral("QRExpr2"), QRectF(x[2] + 1, 0, columns[2].widthMm - 2, h), kFields[2], PrintFormat::Money,
                    font, right);
    return p;
}

std::vector<GoodsSummaryRow> GoodsSummaryRows(const std::vector<Record>& rows)
{
    std::vector<GoodsSummaryRow> out;
    out.reserve(rows.size());
    for (const Record& r : rows)
        out.push_back({r.text(QStringLiteral("商品名称")), r.integer(QStringLiteral("数量汇总")),
                       r.money(QStringLiteral("金额汇总"))});
    return out;
}

Printout GoodsSummary(const std::vector<GoodsSummaryRow>& rows, const QString& title, const QString& dateLine)
{
    Printout p = TxssphzreportForm::QuickRep1();
    // The title goes both to the printout itself and to its visible label; setting one would leave
    // the other as QuickRep1 built it.
    p.title = title;
    p.setText(QStringLiteral("QRLabel1"), title);
    p.setText(QStringLiteral("QRLabel2"), dateLine);
    std::vector<QStringList> texts;
    texts.reserve(rows.size());
    // The texts must follow the order of kFields, which setRows receives beside them, or values
    // would land under the wrong column.
    for (const GoodsSummaryRow& r : rows)
        texts.push_back({r.name, QString::number(r.quantity), r.amount.text()});
    p.setRows(kFields, texts);
    return p;
}

} // namespace pelm
