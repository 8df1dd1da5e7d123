#include "FinanceListPrintout.h"

#include "Values.h"

namespace pelm {

namespace {

struct Column {
    const char* heading;
    const char* field;  // the design binding
    double widthMm;
};

struct Form {
    const char* className;
    const char* caption;
    double sideMarginMm;
    std::vector<Column> columns;
    const char* sumField;
    // true: "合计栏：" and the sum in the two boxes of the columns; false: one box across with
    // "金额合计：" and the sum under the sum field's column.
    bool twoBoxSummary;
};

const Form& form(FinanceList f)
{
    static const Form forms[] = {
        {"TsrbbreportForm", "收入报表", 51, {{"收款项目", "收款项目", 52.9}, {"收款金额汇总", "金额", 52.9}}, "金额", true},
        {"TsrrbbreportForm", "收入日报表", 15,
         {{"会员卡号", "会员卡号", 23.8}, {"客户编号", "客户编号", 23.8}, {"收款项目", "收款项目", 34.4}, {"金额", "金额", 23.8},
          {"收款日期", "收款日期", 23.8}, {"负责人", "负责人", 23.8}, {"操作人员", "操作人员", 23.8}},
         "金额", false},
        {"TxjzcrbbreportForm", "现金支出日报表", 25,
         {{"支出原因", "支出原因", 39.7}, {"支出金额", "支出金额", 39.7}, {"支出日期", "支出日期", 39.7}, {"支款人", "支款人", 39.7}},
         "支出金额", false},
        {"TgdfyzcrbbreportForm", "固定费用支出日报表", 25,
         {{"支出项目", "支出项目", 52.9}, {"支出金额", "支出金额", 52.9}, {"支出时间", "支出时间", 52.9}}, "支出金额", false},
    };
    return forms[static_cast<int>(f)];
}

constexpr double kCellMm = 6.6;

PrintFont bodyFont()
{
    return PrintFont{QStringLiteral("宋体"), 9};
}

PrintFont titleFont()
{
    return PrintFont{QStringLiteral("华文中宋"), 16, true};
}

bool isMoneyField(const QString& field)
{
    static const QStringList money{QStringLiteral("金额"), QStringLiteral("支出金额"), QStringLiteral("营业收入"),
                                   QStringLiteral("日常支出"), QStringLiteral("经营支出"), QStringLiteral("该日毛利")};
    return money.contains(field);
}

QString cellText(const Record& r, const QString& field)
{
    if (field.isEmpty() || !r.has(field))
        return {};
    if (isMoneyField(field))
        return r.isNull(field) ? QString() : formatMoney(r.real(field));
    return r.text(field);
}

PrintItem label(const QString& name, const QRectF& mm, const QString& text, const PrintFont& font, Qt::Alignment a)
{
    PrintItem item;
    item.kind = PrintItem::Kind::Label;
    item.name = name;
    item.mm = mm;
    item.text = text;
    item.font = font;
    item.alignment = a;
    return item;
}

PrintItem box(const QString& name, const QRectF& mm)
{
    PrintItem item;
    item.kind = PrintItem::Kind::Rectangle;
    item.name = name;
    item.mm = mm;
    return item;
}

// A framed cell: its frame and its text, inset a little from the frame.
void addCell(PrintBand& band, const QString& name, double x, double width, const QString& text, Qt::Alignment a)
{
    band.items.push_back(box(name + QStringLiteral("Frame"), QRectF(x, 0, width, kCellMm)));
    band.items.push_back(label(name, QRectF(x + 0.8, 0, width - 1.6, kCellMm), text, bodyFont(), a | Qt::AlignVCenter));
}

// Title centred over the list, with the period line under it on the left, or (the calendar) a short rule.
PrintBand titleBand(const QString& title, const QString& periodLine, double widthMm, bool rule = false)
{
    PrintBand band;
    band.kind = PrintBand::Kind::Title;
    band.name = QStringLiteral("TitleBand");
    band.items.push_back(label(kPrintTitle, QRectF(0, 0, widthMm, 10), title, titleFont(), Qt::AlignCenter));
    if (rule) {
        // The calendar's short rule under its title.
        band.items.push_back(box(QStringLiteral("QRShape1"), QRectF(widthMm / 2 - 20, 11, 40, 0)));
        band.heightMm = 15;
    } else {
        band.items.push_back(label(kPrintPeriod, QRectF(0, 11, widthMm, 6), periodLine, bodyFont(), Qt::AlignLeft | Qt::AlignVCenter));
        band.heightMm = 19;
    }
    return band;
}

} // namespace

QStringList FinanceListFields(FinanceList f)
{
    QStringList out;
    for (const Column& c : form(f).columns)
        out << QString::fromUtf8(c.field);
    return out;
}

QString FinanceListFormName(FinanceList f)
{
    return QString::fromUtf8(form(f).className);
}

QString FinanceListCaption(FinanceList f)
{
    return QString::fromUtf8(form(f).caption);
}

Printout FinanceListPrintout(const FinanceListData& data)
{
    const Form& f = form(data.form);
    Printout p;
    p.title = QString::fromUtf8(f.caption);
    p.pageMm = QSizeF(210, 297);
    p.marginsMm = QMarginsF(f.sideMarginMm, 10, f.sideMarginMm, 10);

    double width = 0;
    for (const Column& c : f.columns)
        width += c.widthMm;
    p.bands.push_back(titleBand(data.title, data.periodLine, width));

    PrintBand header;
    header.kind = PrintBand::Kind::ColumnHeader;
    header.name = QStringLiteral("ColumnHeaderBand");
    header.heightMm = kCellMm;
    PrintBand detail;
    detail.kind = PrintBand::Kind::Detail;
    detail.name = QStringLiteral("DetailBand");
    detail.heightMm = kCellMm;
    double x = 0;
    double sumX = 0;
    double sumWidth = 0;
    for (const Column& c : f.columns) {
        const QString heading = QString::fromUtf8(c.heading);
        addCell(header, QStringLiteral("Header:") + heading, x, c.widthMm, heading, Qt::AlignHCenter);
        addCell(detail, heading, x, c.widthMm, QString(), isMoneyField(QString::fromUtf8(c.field)) ? Qt::AlignRight : Qt::AlignLeft);
        if (qstrcmp(c.field, f.sumField) == 0) {
            sumX = x;
            sumWidth = c.widthMm;
        }
        x += c.widthMm;
    }

    // Each caller binds its own columns; a column it leaves unbound prints empty.
    double sum = 0;
    const QString sumField = QString::fromUtf8(f.sumField);
    const int sumColumn = FinanceListFields(data.form).indexOf(sumField);
    const QString boundSum = data.fields.value(sumColumn);
    for (const Record& r : data.rows) {
        std::map<QString, QString> texts;
        for (int i = 0; i < static_cast<int>(f.columns.size()); ++i)
            texts[QString::fromUtf8(f.columns[i].heading)] = cellText(r, data.fields.value(i));
        detail.rows.push_back(std::move(texts));
        if (!boundSum.isEmpty() && r.has(boundSum))
            sum += r.real(boundSum);
    }

    PrintBand summary;
    summary.kind = PrintBand::Kind::Summary;
    summary.name = QStringLiteral("SummaryBand");
    summary.heightMm = kCellMm;
    const QString sumText = formatMoney(roundMoney(sum));
    if (f.twoBoxSummary) {
        addCell(summary, kPrintSumCaption, 0, f.columns[0].widthMm, QStringLiteral("合计栏："), Qt::AlignLeft);
        addCell(summary, kPrintSum, f.columns[0].widthMm, f.columns[1].widthMm, sumText, Qt::AlignRight);
    } else {
        summary.items.push_back(box(QStringLiteral("SummaryFrame"), QRectF(0, 0, width, kCellMm)));
        summary.items.push_back(label(kPrintSumCaption, QRectF(0.8, 0, sumX > 0 ? sumX - 1.6 : 20, kCellMm),
                                      QStringLiteral("金额合计："), bodyFont(), Qt::AlignLeft | Qt::AlignVCenter));
        summary.items.push_back(label(kPrintSum, QRectF(sumX + 0.8, 0, sumWidth - 1.6, kCellMm), sumText, bodyFont(),
                                      Qt::AlignRight | Qt::AlignVCenter));
    }

    p.bands.push_back(std::move(header));
    p.bands.push_back(std::move(detail));
    p.bands.push_back(std::move(summary));
    return p;
}

Printout FinancialCalendarPrintout(const std::vector<Record>& rows)
{
    static const char* const fields[] = {"日期项目", "营业收入", "日常支出", "经营支出", "该日毛利"};
    constexpr double w = 31.75;
    Printout p;
    p.title = QStringLiteral("财务日历");
    p.marginsMm = QMarginsF(25, 10, 25, 10);
    p.bands.push_back(titleBand(QStringLiteral("财务日历"), QString(), 5 * w, true));

    PrintBand header;
    header.kind = PrintBand::Kind::ColumnHeader;
    header.name = QStringLiteral("ColumnHeaderBand");
    header.heightMm = kCellMm;
    PrintBand detail;
    detail.kind = PrintBand::Kind::Detail;
    detail.name = QStringLiteral("DetailBand");
    detail.heightMm = kCellMm;
    for (int i = 0; i < 5; ++i) {
        const QString field = QString::fromUtf8(fields[i]);
        addCell(header, QStringLiteral("Header:") + field, i * w, w, field, Qt::AlignHCenter);
        addCell(detail, field, i * w, w, QString(), i == 0 ? Qt::AlignLeft : Qt::AlignRight);
    }
    double sums[5] = {};
    for (const Record& r : rows) {
        std::map<QString, QString> texts;
        for (int i = 0; i < 5; ++i) {
            const QString field = QString::fromUtf8(fields[i]);
            texts[field] = cellText(r, field);
            if (i > 0)
                sums[i] += r.real(field);
        }
        detail.rows.push_back(std::move(texts));
    }

    PrintBand summary;
    summary.kind = PrintBand::Kind::Summary;
    summary.name = QStringLiteral("SummaryBand");
    summary.heightMm = kCellMm;
    addCell(summary, kPrintSumCaption, 0, w, QStringLiteral("合计栏："), Qt::AlignLeft);
    for (int i = 1; i < 5; ++i)
        addCell(summary, kPrintSum + QString::fromUtf8(fields[i]), i * w, w, formatMoney(roundMoney(sums[i])), Qt::AlignRight);

    p.bands.push_back(std::move(header));
    p.bands.push_back(std::move(detail));
    p.bands.push_back(std::move(summary));
    return p;
}

} // namespace pelm
