/*
 * Lays out a portrait list of single-item orders with a totals row under it, then fills it with
 * the caller's records and title. The title is the caller's, so one layout can serve different
 * lists. The totals row takes its positions from the columns, so the two stay aligned when a width
 * changes.
 */
#include "DxsrreportForm.h"

namespace pelm {

namespace {
constexpr double kRowMm = 6.6;
const QString kDashes = QStringLiteral("----------------------------------------------------------------");
} // namespace

Printout TdxsrreportForm::QuickRep1()
{
    Printout p;
    p.title = QStringLiteral("单项业务报表");
    p.pageMm = QSizeF(210, 297);
    p.marginsMm = QMarginsF(10, 10, 10, 10);
    const double width = p.printableMm().width();
    p.band(PrintBand::Kind::Title, 10.6)
        .addLabel(QStringLiteral("QRLabel1"), QRectF(0, 0.5, width, 9), QStringLiteral("单项业务报表"),
                  PrintFont{QStringLiteral("华文中宋"), 16, true}, Qt::AlignHCenter | Qt::AlignVCenter);

    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    // The nine widths add up to 187.9 mm of the 190 mm printable, so about 2 mm are left for
    // widening.
    const std::vector<ListColumn> columns{
        {QStringLiteral("客户编号"), QStringLiteral("客户编号"), 21.2},
        {QStringLiteral("客户姓名"), QStringLiteral("客户姓名"), 21.2},
        {QStringLiteral("联系电话"), QStringLiteral("客户电话"), 23.8},
        {QStringLiteral("客户欠款"), QStringLiteral("客户欠款"), 18.5, PrintFormat::Money, right},
        {QStringLiteral("定金收款"), QStringLiteral("定金收款"), 18.5, PrintFormat::Money, right},
        {QStringLiteral("取件收款"), QStringLiteral("取件收款"), 18.5, PrintFormat::Money, right},
        {QStringLiteral("取件收款时间"), QStringLiteral("取件收款时间"), 23.8},
        {QStringLiteral("取件日期"), QStringLiteral("取件日期"), 21.2},
        {QStringLiteral("门市人员"), QStringLiteral("门市人员"), 21.2},
    };
    const std::vector<double> x = p.addColumns(columns, kRowMm);

    PrintBand& sum = p.band(PrintBand::Kind::Summary, kRowMm);
    const PrintFont font{QString(), 9};
    int shape = 1;
    // Draws one box from the left edge of column `from` to the right edge of column `to` and
    // returns the text area, 1 mm in from each side. For columns 1 to 2 that is 21.2 + 23.8 = 45
    // mm of box and 43 mm of text. Inside, `right` is an edge in mm and hides the alignment of
    // that name.
    const auto box = [&](int from, int to) {
        const double right = x[size_t(to)] + columns[size_t(to)].widthMm;
        sum.addRectangle(QStringLiteral("QRShape%1").arg(shape++), QRectF(x[size_t(from)], 0, right - x[size_t(from)], kRowMm));
        return QRectF(x[size_t(from)] + 1, 0, right - x[size_t(from)] - 2, kRowMm);
    };
    sum.addLabel(QStringLiteral("QRLabel2"), box(0, 0), QStringLiteral("合计栏："), font);
    sum.addLabel(QStringLiteral("QRLabel3"), box(1, 2), kDashes, font);
    sum.addField(QStringLiteral("QRExpr1"), box(3, 3), QStringLiteral("客户欠款"), PrintFormat::Money, font, right).sum = true;
    sum.addField(QStringLiteral("QRExpr2"), box(4, 4), QStringLiteral("定金收款"), PrintFormat::Money, font, right).sum = true;
    sum.addField(QStringLiteral("QRExpr3"), box(5, 5), QStringLiteral("取件收款"), PrintFormat::Money, font, right).sum = true;
    // The dashes are doubled because this box spans three columns, 66.2 mm against 45 for the
    // other dashed one.
    sum.addLabel(QStringLiteral("QRLabel4"), box(6, 8), kDashes + kDashes, font);
    return p;
}

Printout SingleItemList(const QString& title, const std::vector<Record>& rows)
{
    Printout p = TdxsrreportForm::QuickRep1();
    p.title = title;
    // The heading on the paper is a label apart from the printout's own title, so both must be
    // set.
    p.setText(QStringLiteral("QRLabel1"), title);
    p.setRows(rows);
    return p;
}

} // namespace pelm
