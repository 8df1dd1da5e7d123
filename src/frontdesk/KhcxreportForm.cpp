/*
 * Lays out the order list that the customer query prints, as a title band, the columns and a
 * totals band. OrderListPrintout builds both kinds: the kind decides the title and columns 8 and
 * 9, and the other eleven columns are common to both. The totals boxes are placed by column number
 * on the positions that addColumns returns, so the columns and the totals must be changed
 * together. The CustomerListPrintout overloads take the finished layout and give it the rows.
 */
#include "KhcxreportForm.h"

#include "Values.h"

namespace pelm {

namespace {

// Thirteen columns of 21.2 mm make 275.6 mm, just inside the 277 mm that a landscape A4 page
// leaves between two 10 mm margins. A wider or a further column would run past the right margin.
constexpr double kColumnMm = 21.2;
constexpr double kRowMm = 6.6;

const PrintFont kBodyFont{QString(), 9};

ListColumn column(const char* heading, const char* field, bool money = false)
{
    return {QString::fromUtf8(heading), QString::fromUtf8(field), kColumnMm, money ? PrintFormat::Money : PrintFormat::Text,
            (money ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter};
}

// A framed box of the totals line over columns first..last (1-based), with a caption in it.
void captionBox(PrintBand& band, const std::vector<double>& x, int first, int last, const QString& name, const QString& text)
{
    // Columns count from 1 but x from 0: first 2 and last 6 start at x[1] and span 5 × 21.2 = 106
    // mm.
    const QRectF box(x[size_t(first - 1)], 0, kColumnMm * (last - first + 1), kRowMm);
    band.addRectangle(name + QStringLiteral("Box"), box);
    band.addLabel(name, box.adjusted(0.5, 0, -0.5, 0), text, kBodyFont);
}

// A framed box of the totals line with the sum of the column's field over the printed rows.
void sumBox(PrintBand& band, const std::vector<double>& x, int col, const QString& field)
{
    const QRectF box(x[size_t(col - 1)], 0, kColumnMm, kRowMm);
    const QString name = QStringLiteral("QRExpr%1").arg(col);
    band.addRectangle(name + QStringLiteral("Box"), box);
    band.addField(name, box.adjusted(0.5, 0, -0.5, 0), field, PrintFormat::Money, kBodyFont, Qt::AlignRight | Qt::AlignVCenter).text =
        Money().text();
}

} // namespace

Printout OrderListPrintout(OrderListKind kind)
{
    const bool owing = kind == OrderListKind::OwingCustomers;
    const QString title = owing ? QStringLiteral("欠款客户报表") : QStringLiteral("客户查询报表");
    Printout p;
    p.title = title;
    p.pageMm = QSizeF(210, 297);
    p.landscape = true;
    p.marginsMm = QMarginsF(10, 10, 10, 10);
    const double width = 13 * kColumnMm;
    p.band(PrintBand::Kind::Title, 12).addLabel(QStringLiteral("QRLabel1"), QRectF(0, 1, width, 9), title,
                                                 PrintFont{QString(), 15, true}, Qt::AlignHCenter | Qt::AlignVCenter);
    std::vector<ListColumn> columns{
        column("客户编号", "客户编号"), column("手工编号", "手工编号"), column("会员编号", "会员编号"),
        column("男宾姓名", "男宾姓名"), column("女宾姓名", "女宾姓名"), column("套系名称", "套系名称"),
        column("套系价格", "套系价格", true),
    };
    // Both branches add exactly two columns, so the four payments stand at 10 to 13 in either
    // list. The loop over 13 heads and the sums below rely on that.
    if (owing) {
        columns.push_back(column("联系电话", "男宾手机"));
        columns.push_back(column("欠款", "欠款", true));
    } else {
        columns.push_back(column("男宾手机", "男宾手机"));
        columns.push_back(column("女宾手机", "女宾手机"));
    }
    for (const char* paid : {"预约收款", "拍照收款", "选片收款", "取件收款"})
        columns.push_back(column(paid, paid, true));
    const std::vector<double> x = p.addColumns(columns, kRowMm, kBodyFont);
    // The heads are centred only after addColumns has made them; the cells keep the alignment
    // given by column().
    for (int i = 1; i <= 13; ++i)
        p.find(QStringLiteral("ColumnHeader%1").arg(i))->alignment = Qt::AlignCenter;

    PrintBand& totals = p.band(PrintBand::Kind::Summary, kRowMm);
    captionBox(totals, x, 1, 1, QStringLiteral("QRLabel2"), QStringLiteral("合计栏："));
    captionBox(totals, x, 2, 6, QStringLiteral("QRLabel3"), QStringLiteral("------------------------------------------------"));
    sumBox(totals, x, 7, QStringLiteral("套系价格"));
    if (owing) {
        captionBox(totals, x, 8, 8, QStringLiteral("QRLabel4"), QStringLiteral("--------"));
        sumBox(totals, x, 9, QStringLiteral("欠款"));
    } else {
        // Here columns 8 and 9 both hold phone numbers, so one dashed box covers the two.
        captionBox(totals, x, 8, 9, QStringLiteral("QRLabel4"), QStringLiteral("----------------"));
    }
    const char* const paid[4] = {"预约收款", "拍照收款", "选片收款", "取件收款"};
    // The same order as the payment columns above: i = 0 puts the sum of 预约收款 under column 10, i =
    // 3 that of 取件收款 under column 13.
    for (int i = 0; i < 4; ++i)
        sumBox(totals, x, 10 + i, QString::fromUtf8(paid[i]));
    return p;
}

Printout TkhcxreportForm::QuickRep1()
{
    return OrderListPrintout(OrderListKind::Customers);
}

Printout CustomerListPrintout(const std::vector<Record>& rows)
{
    Printout p = TkhcxreportForm::QuickRep1();
    p.setRows(rows);
    return p;
}

Printout CustomerListPrintout(const DataSet& rows)
{
    Printout p = TkhcxreportForm::QuickRep1();
    p.setRows(rows);
    return p;
}

} // namespace pelm
