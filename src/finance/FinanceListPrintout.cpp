/*
 * Turns finance rows into printable A4 pages: a static table describes four list forms, and a
 * fifth layout, the calendar, is written out by hand. A caller picks a form and hands in rows and
 * field bindings; the code sets page and margins, then adds the title band, the columns and the
 * summary band, and attaches the rows last. The left edges returned when the columns are added
 * place the summary boxes, so the columns must come before the summary. No state is kept between
 * calls except the constant table.
 */
#include "FinanceListPrintout.h"

#include "Values.h"

namespace pelm {

namespace {

struct Column {
    const char* heading;
    const char* field;  // the design binding
    double widthMm;
    bool money;
};

struct Form {
    const char* className;  // the report form it stands for
    const char* caption;    // the document's name in the preview
    double sideMarginMm;
    std::vector<Column> columns;
    // Zero-based index into columns of the amount that is summed; it also places the sum on the
    // page.
    int sumColumn;
    // true: "合计栏：" and the sum in the boxes of the two columns; false: one box across with
    // "金额合计：" and the sum under the summed column.
    bool twoBoxSummary;
};

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid for callers.
const Form& form(FinanceList f)
{
    // Entries stand in the order of the FinanceList enumerators, because the enum value is used
    // directly as the index. Column widths plus both side margins must stay within the 210 mm
    // page: the first form uses 52.9 + 52.9 = 105.8 mm of the 108 mm left by two margins of 51.
    static const Form forms[] = {
        {"TsrbbreportForm", "收入报表", 51, {{"收款项目", "收款项目", 52.9, false}, {"收款金额汇总", "金额", 52.9, true}}, 1, true},
        {"TsrrbbreportForm", "收入日报表", 15,
         {{"会员卡号", "会员卡号", 23.8, false}, {"客户编号", "客户编号", 23.8, false}, {"收款项目", "收款项目", 34.4, false},
          {"金额", "金额", 23.8, true}, {"收款日期", "收款日期", 23.8, false}, {"负责人", "负责人", 23.8, false},
          {"操作人员", "操作人员", 23.8, false}},
         3, false},
        {"TxjzcrbbreportForm", "现金支出日报表", 25,
         {{"支出原因", "支出原因", 39.7, false}, {"支出金额", "支出金额", 39.7, true}, {"支出日期", "支出日期", 39.7, false},
          {"支款人", "支款人", 39.7, false}},
         1, false},
        {"TgdfyzcrbbreportForm", "固定费用支出日报表", 25,
         {{"支出项目", "支出项目", 52.9, false}, {"支出金额", "支出金额", 52.9, true}, {"支出时间", "支出时间", 52.9, false}},
         1, false},
    };
    return forms[static_cast<int>(f)];
}

constexpr double kRowMm = 6.6;

PrintFont bodyFont()
{
    return PrintFont{QStringLiteral("宋体"), 9};
}

// The title centred over the list in 华文中宋 16 pt bold.
PrintBand& titleBand(Printout& p, const QString& title, double widthMm, double heightMm)
{
    // The label takes the top 10 mm; callers use the returned band to place a period line or a
    // rule below it, inside the height they asked for.
    PrintBand& band = p.band(PrintBand::Kind::Title, heightMm);
    band.addLabel(kPrintTitle, QRectF(0, 0, widthMm, 10), title, PrintFont{QStringLiteral("华文中宋"), 16, true},
                  Qt::AlignHCenter | Qt::AlignVCenter);
    return band;
}

Qt::Alignment cellAlignment(bool money)
{
    return (money ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
}

// A framed box of the summary line with a caption or a sum in it.
void summaryCaption(PrintBand& band, const QString& name, double x, double width, const QString& text, bool framed)
{
    if (framed)
        band.addRectangle(name + QStringLiteral("Box"), QRectF(x, 0, width, kRowMm));
    // The text is inset 1 mm on each side so it keeps clear of the frame: a 52.9 mm box leaves
    // 50.9 mm for text.
    band.addLabel(name, QRectF(x + 1, 0, width - 2, kRowMm), text, bodyFont());
}

void summarySum(PrintBand& band, const QString& name, double x, double width, const QString& field, bool framed)
{
    if (framed)
        band.addRectangle(name + QStringLiteral("Box"), QRectF(x, 0, width, kRowMm));
    PrintItem& sum = band.addField(name, QRectF(x + 1, 0, width - 2, kRowMm), field, PrintFormat::Money, bodyFont(),
                                   cellAlignment(true));
    sum.text = Money().text();  // a column bound to nothing sums to nothing
}

} // namespace

QStringList FinanceListFields(FinanceList f)
{
    QStringList out;
    // The list keeps the column order, since FinanceListPrintout matches fields to columns by
    // position.
    for (const Column& c : form(f).columns)
        out << QString::fromUtf8(c.field);
    return out;
}

Printout FinanceListPrintout(const FinanceListData& data)
{
    const Form& f = form(data.form);
    Printout p;
    p.title = QString::fromUtf8(f.caption);
    p.pageMm = QSizeF(210, 297);
    p.marginsMm = QMarginsF(f.sideMarginMm, 10, f.sideMarginMm, 10);

    double width = 0;
    std::vector<ListColumn> columns;
    for (int i = 0; i < static_cast<int>(f.columns.size()); ++i) {
        const Column& c = f.columns[i];
        width += c.widthMm;
        // QStringList::value returns an empty string past the end, so a short binding list is
        // harmless here.
        columns.push_back({QString::fromUtf8(c.heading), data.fields.value(i), c.widthMm,
                           c.money ? PrintFormat::Money : PrintFormat::Text, cellAlignment(c.money)});
    }
    // The title needs the total width, so the loop above has to finish first. The period line
    // fills 12 to 18 mm of the 19 mm band.
    titleBand(p, data.title, width, 19)
        .addLabel(kPrintPeriod, QRectF(0, 12, width, 6), data.periodLine, bodyFont());
    const std::vector<double> x = p.addColumns(columns, kRowMm, bodyFont());
    // Header items are looked up by one-based names that exist only after addColumns; this
    // replaces the left or right alignment of the cells with centring for the headings alone.
    for (std::size_t i = 0; i < columns.size(); ++i)
        p.find(QStringLiteral("ColumnHeader%1").arg(i + 1))->alignment = Qt::AlignCenter;

    PrintBand& summary = p.band(PrintBand::Kind::Summary, kRowMm);
    const int s = f.sumColumn;
    // The sum follows the caller's binding rather than the form's default field, so it totals what
    // the column prints.
    const QString sumField = data.fields.value(s);
    if (f.twoBoxSummary) {
        summaryCaption(summary, kPrintSumCaption, x[0], f.columns[0].widthMm, QStringLiteral("合计栏："), true);
        summarySum(summary, kPrintSum, x[s], f.columns[s].widthMm, sumField, true);
    } else {
        summary.addRectangle(QStringLiteral("SummaryBox"), QRectF(0, 0, width, kRowMm));
        // The caption gets the room left of the summed column, for the daily income list 23.8 +
        // 23.8 + 34.4 = 82 mm. The 20 mm width covers a sum in the very first column, where no
        // room is left.
        summaryCaption(summary, kPrintSumCaption, 0, x[s] > 0 ? x[s] : 20, QStringLiteral("金额合计："), false);
        summarySum(summary, kPrintSum, x[s], f.columns[s].widthMm, sumField, false);
    }
    p.setRows(data.rows);
    return p;
}

Printout FinancialCalendarPrintout(const std::vector<Record>& rows)
{
    constexpr double w = 31.75;
    Printout p;
    p.title = QStringLiteral("财务日历");
    p.pageMm = QSizeF(210, 297);
    p.marginsMm = QMarginsF(25, 10, 25, 10);
    // The zero-height rectangle is a horizontal rule 40 mm long, centred under the title: 158.75 /
    // 2 - 20 puts its start at 59.375 mm.
    titleBand(p, QStringLiteral("财务日历"), 5 * w, 15).addRectangle(QStringLiteral("QRShape1"), QRectF(5 * w / 2 - 20, 11.5, 40, 0), 0.4);

    // Each name serves as heading and as binding, so it must match the column names
    // RebuildFinancialCalendar writes.
    const QStringList fields{QStringLiteral("日期项目"), QStringLiteral("营业收入"), QStringLiteral("日常支出"),
                             QStringLiteral("经营支出"), QStringLiteral("该日毛利")};
    std::vector<ListColumn> columns;
    for (int i = 0; i < fields.size(); ++i)
        columns.push_back({fields[i], fields[i], w, i == 0 ? PrintFormat::Text : PrintFormat::Money, cellAlignment(i > 0)});
    const std::vector<double> x = p.addColumns(columns, kRowMm, bodyFont());
    for (int i = 0; i < fields.size(); ++i)
        p.find(QStringLiteral("ColumnHeader%1").arg(i + 1))->alignment = Qt::AlignCenter;

    PrintBand& summary = p.band(PrintBand::Kind::Summary, kRowMm);
    summaryCaption(summary, kPrintSumCaption, x[0], w, QStringLiteral("合计栏："), true);
    // Starts at 1 because column 0 holds the caption; adding the field to the item name keeps the
    // four sums distinct.
    for (int i = 1; i < fields.size(); ++i)
        summarySum(summary, kPrintSum + fields[i], x[i], w, fields[i], true);
    p.setRows(rows);
    return p;
}

} // namespace pelm
