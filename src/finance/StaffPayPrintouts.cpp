/*
 * Lays out the staff pay lists as Printout objects. Each one starts from ListReport, adds its
 * columns, places a summary line at the x positions that addColumns returns, and takes its rows
 * last. The two performance lists share summedList, while the wage sheet and the reward and
 * penalty list place their own summary because their caption or sum spans several columns. The
 * wage sheet is also measured once built, and built again in landscape when an amount does not
 * fit.
 */
#include "StaffPayPrintouts.h"

#include "ListReports.h"
#include "PrintRenderer.h"

namespace pelm {

namespace {

// Height of a summary band and of the boxes, labels and fields in it; sharing one value keeps the
// frames closed around their text.
constexpr double kRowMm = 6.6;
const Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;

PrintFont bodyFont()
{
    return PrintFont{QString(), 9};
}

ListColumn text(const QString& heading, const QString& field, double widthMm)
{
    return {heading, field, widthMm};
}

// The Money format does more than shape the text: summedList sums only the columns that carry it,
// and amountsFit measures only those. An amount column made with text() would get neither.
ListColumn money(const QString& heading, const QString& field, double widthMm)
{
    return {heading, field, widthMm, PrintFormat::Money, kRight};
}

// A list with its columns and a framed summary line: the caption in the first column's box and
// the sum of each money column in its own box.
Printout summedList(const QString& title, const QString& periodLine, const QMarginsF& margins,
                    const std::vector<ListColumn>& columns, const QString& caption)
{
    // The first column takes the caption and is never summed, so the list of columns must not be
    // empty and should begin with a text column.
    Printout p = ListReport(title, periodLine, Qt::AlignLeft, margins);
    const std::vector<double> x = p.addColumns(columns);
    PrintBand& sum = p.band(PrintBand::Kind::Summary, kRowMm);
    sum.addRectangle(QStringLiteral("SumBox1"), QRectF(x[0], 0, columns[0].widthMm, kRowMm));
    // Text is inset by 1 mm on both sides of its box: a column 40.5 mm wide leaves 38.5 mm for the
    // caption.
    sum.addLabel(QStringLiteral("QRLabel3"), QRectF(x[0] + 1, 0, columns[0].widthMm - 2, kRowMm), caption, bodyFont());
    int n = 0;
    for (size_t i = 1; i < columns.size(); ++i) {
        // The box is drawn before the format is tested, so a text column still gets an empty frame
        // and the line has no gap. Boxes are numbered by column and sums by their own counter n:
        // with text, money, text, money the boxes run from SumBox1 to SumBox4 and the sums are
        // QRExpr1 and QRExpr2.
        sum.addRectangle(QStringLiteral("SumBox%1").arg(i + 1), QRectF(x[i], 0, columns[i].widthMm, kRowMm));
        if (columns[i].format != PrintFormat::Money)
            continue;
        sum.addField(QStringLiteral("QRExpr%1").arg(++n), QRectF(x[i] + 1, 0, columns[i].widthMm - 2, kRowMm),
                     columns[i].field, PrintFormat::Money, bodyFont(), kRight);
    }
    return p;
}

} // namespace

Printout PackagePerformancePrintout(const std::vector<Record>& rows, const QString& periodLine)
{
    // Four columns of 40.5 mm make 162 mm, just the 210 mm of an A4 page less the two side margins
    // of 24 mm. A change to one of these widths has to be balanced by the others or by the
    // margins.
    Printout p = summedList(QStringLiteral("套系业绩统计"), periodLine, QMarginsF(24, 10, 24, 10),
                            {text(QStringLiteral("员工姓名"), QStringLiteral("员工姓名"), 40.5),
                             money(QStringLiteral("套系金额汇总"), QStringLiteral("套系金额汇总"), 40.5),
                             money(QStringLiteral("套系打折汇总"), QStringLiteral("套系打折汇总"), 40.5),
                             money(QStringLiteral("实际套系业绩"), QStringLiteral("实际套系业绩"), 40.5)},
                            QStringLiteral("合计栏："));
    p.setRows(rows);
    return p;
}

Printout GoodsServicePrintout(const std::vector<Record>& rows, const QString& periodLine)
{
    // Two columns of 55 mm fill the 110 mm that the side margins of 50 mm leave.
    Printout p = summedList(QStringLiteral("商品服务业绩"), periodLine, QMarginsF(50, 10, 50, 10),
                            {text(QStringLiteral("员工姓名"), QStringLiteral("员工姓名"), 55),
                             money(QStringLiteral("商品业绩"), QStringLiteral("商品业绩"), 55)},
                            QStringLiteral("合计栏："));
    p.setRows(rows);
    return p;
}

namespace {

// The wage sheet on A4, portrait as designed or turned to landscape, its thirteen columns sharing the width.
Printout wageSheet(const std::vector<Record>& rows, const QString& periodLine, bool landscape)
{
    Printout p = ListReport(QStringLiteral("员工工资表"), periodLine, Qt::AlignLeft, QMarginsF(4, 10, 4, 10));
    p.landscape = landscape;
    // The width is read after the orientation is set, as the columns and the summary are derived
    // from it. In portrait it is 210 - 8 = 202 mm, about 15.5 mm for a column.
    const double width = p.printableMm().width();
    // ListReport made the title and the period line before the page was turned, so both are
    // stretched to the actual width here. They are looked up by name and used without a test, so
    // the names must match those ListReport gives.
    for (const char* label : {"QRLabel1", "QRLabel2"})
        p.find(QString::fromUtf8(label))->mm.setWidth(width);
    const double w = width / 13;
    std::vector<ListColumn> columns{text(QStringLiteral("员工姓名"), QStringLiteral("员工姓名"), w),
                                    text(QStringLiteral("部门名称"), QStringLiteral("部门"), w)};
    // These eleven make thirteen with the two text columns. The divisor 13 above and the indexes 9
    // and 11 below depend on that number and order, so a new or moved column means changing them
    // too.
    for (const char* field : {"一次提成", "二次提成", "基本工资", "工龄工资", "岗位工资", "加班费", "奖励", "处罚",
                              "养老保险", "医疗保险", "应发工资"})
        columns.push_back(money(QString::fromUtf8(field), QString::fromUtf8(field), w));
    const std::vector<double> x = p.addColumns(columns);
    PrintBand& sum = p.band(PrintBand::Kind::Summary, kRowMm);
    // One box frames the whole line. Counting from 0, the caption lies over columns 9 and 10 and
    // the total over 11 and 12, the last being 应发工资.
    sum.addRectangle(QStringLiteral("SumBox1"), QRectF(0, 0, width, kRowMm));
    // The total has a digit more than a wage: it takes two columns' room, ending under its column.
    sum.addLabel(QStringLiteral("QRLabel3"), QRectF(x[9] + 1, 0, 2 * w - 2, kRowMm), QStringLiteral("工资合计："), bodyFont(),
                 kRight);
    sum.addField(QStringLiteral("QRExpr1"), QRectF(x[11] + 1, 0, 2 * w - 2, kRowMm), QStringLiteral("应发工资"),
                 PrintFormat::Money, bodyFont(), kRight);
    p.setRows(rows);
    return p;
}

// Whether every amount of the sheet's rows prints whole in its cell.
bool amountsFit(const Printout& sheet)
{
    const PrintBand* detail = sheet.findBand(PrintBand::Kind::Detail);
    const std::vector<QStringList> texts = sheet.bandRows();
    std::vector<const PrintItem*> cells;
    // Items without a field, such as frames, are left out so that cell i lines up with text i of a
    // row.
    for (const PrintItem& item : detail->items)
        if (!item.field.isEmpty())
            cells.push_back(&item);
    for (const QStringList& row : texts)
        for (size_t i = 0; i < cells.size() && i < size_t(row.size()); ++i) {
            if (cells[i]->format != PrintFormat::Money)
                continue;
            // The text is tried in a copy of the cell, so measuring leaves the sheet unchanged.
            PrintItem cell = *cells[i];
            cell.text = row[int(i)];
            if (!fitLabel(cell).whole)
                return false;
        }
    return true;
}

} // namespace

Printout WageSheetPrintout(const std::vector<Record>& rows, const QString& periodLine)
{
    // A month's wages fit the portrait columns; a year's six-digit commissions need the page turned.
    Printout p = wageSheet(rows, periodLine, false);
    // The landscape sheet is returned without being measured again. With no rows there is nothing
    // to measure and the sheet stays portrait.
    return amountsFit(p) ? p : wageSheet(rows, periodLine, true);
}

Printout StaffEventPrintout(StaffEventKind kind, const std::vector<Record>& rows, const QString& periodLine)
{
    const StaffEventNames& n = staffEventNames(kind);
    // The design's boxes of 100, 200, 100, 100 and 100 pixels.
    const double unit = 26.5;
    Printout p = ListReport(n.reportTitle, periodLine, Qt::AlignLeft, QMarginsF(15.5, 10, 15.5, 10));
    // The column names from staffEventNames serve as both heading and field. The widths are 1 + 2
    // + 1 + 1 + 1 = 6 units, 159 mm, which is the width of the summary box below.
    const std::vector<ListColumn> columns{text(QStringLiteral("员工姓名"), QStringLiteral("员工姓名"), unit),
                                          text(n.reason, n.reason, 2 * unit), money(n.amount, n.amount, unit),
                                          text(n.day, n.day, unit), text(QStringLiteral("经理签字"), QStringLiteral("经理签字"), unit)};
    const std::vector<double> x = p.addColumns(columns);
    PrintBand& sum = p.band(PrintBand::Kind::Summary, kRowMm);
    sum.addRectangle(QStringLiteral("SumBox1"), QRectF(0, 0, 6 * unit, kRowMm));
    // Three units cover the name and the reason, so the right-aligned caption ends just before the
    // sum, which stands under the amount column at x[2].
    sum.addLabel(QStringLiteral("QRLabel3"), QRectF(x[0] + 1, 0, 3 * unit - 2, kRowMm), n.sumCaption, bodyFont(), kRight);
    sum.addField(QStringLiteral("QRExpr1"), QRectF(x[2] + 1, 0, unit - 2, kRowMm), n.amount, PrintFormat::Money, bodyFont(),
                 kRight);
    p.setRows(rows);
    return p;
}

} // namespace pelm
