/*
 * Provides the common frame of list printouts. ListReport sets up the page and the title band; the
 * caller then adds its columns and passes the resulting left edges to AddQuantityAndAmountTotals,
 * so that the sums stand under their columns.
 */
#include "ListReports.h"

namespace pelm {

namespace {
// Height in millimetres of the totals band and of the labels and fields in it.
constexpr double kRowMm = 6.6;
}

Printout ListReport(const QString& title, const QString& line, Qt::Alignment lineAlignment, const QMarginsF& marginsMm)
{
    Printout p;
    p.title = title;
    p.pageMm = QSizeF(210, 297);
    p.marginsMm = marginsMm;
    // Page size and margins must be set before this: with margins of 10 the 210 mm page leaves 190
    // for the labels.
    const double width = p.printableMm().width();
    PrintBand& head = p.band(PrintBand::Kind::Title, 17);
    head.addLabel(QStringLiteral("QRLabel1"), QRectF(0, 0, width, 9), title, PrintFont{QString(), 16, true},
                  Qt::AlignHCenter | Qt::AlignTop);
    head.addLabel(QStringLiteral("QRLabel2"), QRectF(0, 10.5, width, 5), line, PrintFont{QString(), 9},
                  lineAlignment | Qt::AlignVCenter);
    return p;
}

void AddQuantityAndAmountTotals(Printout& report, const std::vector<ListColumn>& columns, const std::vector<double>& lefts,
                                int quantityColumn, int amountColumn)
{
    PrintBand& totals = report.band(PrintBand::Kind::Summary, kRowMm);
    const PrintFont font{QString(), 9};
    // The caption goes into column - 1, so neither summed column may be the first. With quantity
    // column 3 the caption stands in column 2.
    const auto caption = [&](const QString& name, int column, const QString& text) {
        const int before = column - 1;
        totals.addLabel(name, QRectF(lefts[size_t(before)], 0, columns[size_t(before)].widthMm - 1, kRowMm), text, font,
                        Qt::AlignRight | Qt::AlignVCenter);
    };
    // The sum keeps 1 mm clear on both sides of its column and adds up the field that column
    // shows.
    const auto sum = [&](const QString& name, int column, PrintFormat format) {
        totals.addField(name, QRectF(lefts[size_t(column)] + 1, 0, columns[size_t(column)].widthMm - 2, kRowMm),
                        columns[size_t(column)].field, format, font, Qt::AlignRight | Qt::AlignVCenter);
    };
    caption(QStringLiteral("QRLabel3"), quantityColumn, QStringLiteral("数量合计："));
    sum(QStringLiteral("QRExpr1"), quantityColumn, PrintFormat::Number);
    // The amount column must not directly follow the quantity column, or this caption would be
    // printed over the quantity sum.
    caption(QStringLiteral("QRLabel4"), amountColumn, QStringLiteral("金额合计："));
    sum(QStringLiteral("QRExpr2"), amountColumn, PrintFormat::Money);
}

} // namespace pelm
