/*
 * Builds one payments list layout, fills it with rows from string lists, database records or a
 * data set, and checks both the laid-out pages and the PDF written from them. The tests go through
 * the same path: paymentsList defines the bands and columns, setRows supplies the data, then
 * layOutPages or writePdf splits it over pages. The expected positions and page breaks are worked
 * out from band heights in millimetres, so a change to a height in paymentsList shifts them.
 * Checks that read a PDF back need the poppler tools and are left out where those are missing.
 */
#include "DataSet.h"
#include "DbError.h"
#include "PdfTools.h"
#include "PrintRenderer.h"
#include "TestDb.h"
#include "Values.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace pelm;
using namespace pelm::test;

namespace {

// A payments list as the later list printouts are built: A4 with 10 mm margins, a title, framed
// columns, a totals line and the page numbers at the foot.
Printout paymentsList()
{
    Printout p;
    p.title = QStringLiteral("交款明细");
    // A band is filled before the next one is added, so no reference has to stay valid while the
    // printout's list of bands grows.
    PrintBand& title = p.band(PrintBand::Kind::Title, 15.9);
    title.addLabel(QStringLiteral("QRLabel1"), QRectF(0, 0, 190, 9), QStringLiteral("交款明细表"),
                   PrintFont{QStringLiteral("华文中宋"), 16, true}, Qt::AlignHCenter | Qt::AlignTop);
    title.addLabel(QStringLiteral("QRLabel2"), QRectF(0, 10, 120, 5), QStringLiteral("统计时间："));
    // The returned values are used below as the left edges of the columns. A column's last given
    // text is the field name that setRows looks up, so it has to match a name in kFields or in the
    // query.
    const std::vector<double> x = p.addColumns({
        {QStringLiteral("客户编号"), QStringLiteral("客户编号"), 30},
        {QStringLiteral("交款项目"), QStringLiteral("交款项目"), 40},
        {QStringLiteral("金额"), QStringLiteral("金额"), 30, PrintFormat::Money, Qt::AlignRight | Qt::AlignVCenter},
    });
    PrintBand& summary = p.band(PrintBand::Kind::Summary, 6.6);
    // The box spans the first two columns, 30 + 40 = 70 mm, so its right edge meets the amount
    // column's box at x[2].
    summary.addRectangle(QStringLiteral("SumBox1"), QRectF(x[0], 0, 70, 6.6));
    summary.addLabel(QStringLiteral("QRLabel3"), QRectF(x[0] + 1, 0, 68, 6.6), QStringLiteral("合计栏："));
    summary.addRectangle(QStringLiteral("SumBox2"), QRectF(x[2], 0, 30, 6.6));
    // A field in the summary band yields the total of that column over all rows, not the value of
    // one row; its text is read back by the name QRExpr1.
    summary.addField(QStringLiteral("QRExpr1"), QRectF(x[2] + 1, 0, 28, 6.6), QStringLiteral("金额"), PrintFormat::Money,
                     {}, Qt::AlignRight | Qt::AlignVCenter);
    PrintBand& footer = p.band(PrintBand::Kind::PageFooter, 6);
    // With pageNumbers set, the placeholders are filled during layout with the page and the page
    // count, for example 第2页 共3页.
    footer.addLabel(QStringLiteral("QRLabel9"), QRectF(0, 1, 190, 5), QStringLiteral("第%1页 共%2页"), {},
                    Qt::AlignHCenter | Qt::AlignTop)
        .pageNumbers = true;
    return p;
}

std::vector<QStringList> rowsOf(int n)
{
    std::vector<QStringList> rows;
    // Numbers start at 1, so row index 0 is KH1 and its amount is 1.5. The amounts are unrounded
    // strings, such as "3" for the second row; the Money format of the column gives them their two
    // decimals.
    for (int i = 1; i <= n; ++i)
        rows.push_back({QStringLiteral("KH%1").arg(i), QStringLiteral("预约收款"), QString::number(i * 1.5)});
    return rows;
}

// Names the cells of a row from rowsOf by position, so the order here must match the order in
// which that function pushes them.
const QStringList kFields{QStringLiteral("客户编号"), QStringLiteral("交款项目"), QStringLiteral("金额")};

QStringList textsOn(const PrintedPage& page)
{
    QStringList texts;
    // Frames are skipped. Data cells come out of the layout as labels too, so their texts are in
    // this list along with captions and headings.
    for (const PrintItem& item : page.items)
        if (item.kind == PrintItem::Kind::Label)
            texts << item.text;
    return texts;
}

TEST(ListPrintoutTest, PagesRepeatTheColumnHeadsAndEndWithTheTotals)
{
    struct Case {
        int rows;
        std::vector<int> perPage;  // rows printed on each page
    };
    // 277 mm inside the margins, 6 for the foot: page 1 holds the title, the heads and 37 rows;
    // later pages the heads and 40 rows. The totals take a page of their own, under the heads, when
    // they no longer fit below the last row (37 rows, 77 rows).
    const Case cases[] = {{0, {0}}, {1, {1}}, {36, {36}}, {37, {37, 0}}, {100, {37, 40, 23}}, {77, {37, 40, 0}}};
    for (const Case& c : cases) {
        Printout p = paymentsList();
        p.setRows(kFields, rowsOf(c.rows));
        const std::vector<PrintedPage> pages = layOutPages(p);
        // Must be an ASSERT, because the loop below indexes perPage by page number.
        ASSERT_EQ(pages.size(), c.perPage.size()) << c.rows << " rows";
        // Runs on across the pages, so a row that is skipped, repeated or out of order breaks the
        // comparison at that point.
        int next = 0;
        for (std::size_t i = 0; i < pages.size(); ++i) {
            const QStringList texts = textsOn(pages[i]);
            EXPECT_EQ(int(pages[i].rows.size()), c.perPage[i]) << c.rows << " rows, page " << i + 1;
            for (int row : pages[i].rows)
                EXPECT_EQ(row, next++);
            EXPECT_EQ(texts.contains(QStringLiteral("交款明细表")), i == 0);
            EXPECT_TRUE(texts.contains(QStringLiteral("交款项目"))) << "the heads on page " << i + 1;
            EXPECT_EQ(texts.contains(QStringLiteral("合计栏：")), i + 1 == pages.size());
            EXPECT_TRUE(texts.contains(QStringLiteral("第%1页 共%2页").arg(i + 1).arg(pages.size())));
        }
        // Catches rows missing at the end, which the comparison inside the loop can't notice.
        EXPECT_EQ(next, c.rows);
        double total = 0;
        for (int i = 1; i <= c.rows; ++i)
            total += i * 1.5;
        // The total covers the rows of all pages, not those of the last one: 100 rows give 1.5 *
        // 5050 = 7575.00, and no rows give the formatted zero.
        EXPECT_EQ(p.text(QStringLiteral("QRExpr1")), formatMoney(total)) << c.rows << " rows";
    }
}

TEST(ListPrintoutTest, BandsSitBelowEachOtherInsideTheMarginsAndTheFootAtTheBottom)
{
    Printout p = paymentsList();
    p.setRows(kFields, rowsOf(2));
    const PrintedPage page = layOutPages(p).at(0);
    const auto top = [&](const QString& text) {
        for (const PrintItem& item : page.items)
            if (item.text == text)
                return item.mm.top();
        // No item inside the margins can have this position, so a missing text fails the
        // comparison instead of passing as 0.
        return -1.0;
    };
    EXPECT_DOUBLE_EQ(top(QStringLiteral("交款明细表")), 10);             // the top margin
    EXPECT_DOUBLE_EQ(top(QStringLiteral("交款项目")), 10 + 15.9);        // below the title
    EXPECT_DOUBLE_EQ(top(QStringLiteral("KH1")), 10 + 15.9 + 6.6);      // below the heads
    EXPECT_DOUBLE_EQ(top(QStringLiteral("KH2")), 10 + 15.9 + 6.6 * 2);
    EXPECT_DOUBLE_EQ(top(QStringLiteral("合计栏：")), 10 + 15.9 + 6.6 * 3);
    // The band starts at 281 mm whatever the number of rows, and its label sits 1 mm lower.
    EXPECT_DOUBLE_EQ(top(QStringLiteral("第1页 共1页")), 297 - 10 - 6 + 1);  // the foot band at the bottom
    for (const PrintItem& item : page.items)
        EXPECT_GE(item.mm.left(), 10) << item.name.toStdString();
}

TEST(ListPrintoutTest, RowsComeFromRecordsByFieldName)
{
    TestDb db;
    // 0.1 and 0.2 have no exact binary form, so the sum has to be rounded when it is formatted to
    // read 800.30.
    for (double amount : {800.0, 0.1, 0.2})
        db.dm().insert(QStringLiteral("交款明细"), {{QStringLiteral("客户编号"), QStringLiteral("KH1")},
                                                    {QStringLiteral("交款项目"), QStringLiteral("预约收款")},
                                                    {QStringLiteral("金额"), amount}});
    const std::vector<Record> rows =
        db.dm().allOf(QStringLiteral("select [客户编号],[交款项目],[金额] from [交款明细] order by rowid"));
    Printout p = paymentsList();
    p.setRows(rows);
    const std::vector<QStringList> expected = {{"KH1", "预约收款", "800.00"}, {"KH1", "预约收款", "0.10"},
                                               {"KH1", "预约收款", "0.20"}};
    EXPECT_EQ(p.bandRows(), expected);
    EXPECT_EQ(p.text(QStringLiteral("QRExpr1")), QStringLiteral("800.30"));

    const std::vector<Record> lacking = db.dm().allOf(QStringLiteral("select [客户编号] from [交款明细]"));
    Printout q = paymentsList();
    // Records that lack a column's field are refused with DbError, while the string list form
    // below reports the same mistake as std::out_of_range.
    EXPECT_THROW(q.setRows(lacking), DbError);
    EXPECT_THROW(q.setRows({QStringLiteral("客户编号")}, {{QStringLiteral("KH1")}}), std::out_of_range);
}

TEST(ListPrintoutTest, RowsComeFromADataSetAsItShowsThemAndStayAsTheyWere)
{
    TestDb db;
    const auto pay = [&](const char* order, double amount) {
        db.dm().insert(QStringLiteral("交款明细"), {{QStringLiteral("客户编号"), QString::fromUtf8(order)},
                                                    {QStringLiteral("交款项目"), QStringLiteral("预约收款")},
                                                    {QStringLiteral("金额"), amount}});
    };
    pay("KH1", 800);
    pay("KH2", 0.1);
    pay("KH1", 0.2);
    DataSet list(&db.conn(), QStringLiteral("list"),
                 QStringLiteral("select [客户编号],[交款项目],[金额] from [交款明细] order by [金额] desc"));
    list.open();
    // Leaves 800 and 0.2, in the descending order of the query; the 0.1 of KH2 must reach neither
    // the rows nor the total.
    list.setFilter(Filter::equals(QStringLiteral("客户编号"), QStringLiteral("KH1")));
    list.setFiltered(true);
    Printout p = paymentsList();
    p.setRows(list);

    // The data set shows other rows afterwards; the printout keeps what it was given.
    list.setFiltered(false);
    pay("KH1", 5);
    list.requery();
    const std::vector<QStringList> expected = {{"KH1", "预约收款", "800.00"}, {"KH1", "预约收款", "0.20"}};
    EXPECT_EQ(p.bandRows(), expected);
    EXPECT_EQ(p.text(QStringLiteral("QRExpr1")), QStringLiteral("800.20"));
    // Layout happens after the data set has changed, so this also shows that laying out doesn't go
    // back to the list for its rows.
    EXPECT_EQ(textsOn(layOutPages(p).at(0)).filter(QStringLiteral("KH")).size(), 2);

    DataSet lacking(&db.conn(), QStringLiteral("lacking"), QStringLiteral("select [客户编号] from [交款明细]"));
    lacking.open();
    Printout q = paymentsList();
    EXPECT_THROW(q.setRows(lacking), DbError);
    lacking.close();
    // Accepted although the query lacks two of the columns: the field check that threw above
    // doesn't apply to a closed list.
    q.setRows(lacking);  // a closed list prints no rows
    EXPECT_TRUE(q.bandRows().empty());
    EXPECT_EQ(q.text(QStringLiteral("QRExpr1")), QStringLiteral("0.00"));
}

TEST(ListPrintoutTest, AThreePagePdfCarriesEveryRowAndItsPageNumbers)
{
    Printout p = paymentsList();
    p.setRows(kFields, rowsOf(100));
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("list.pdf"));
    ASSERT_TRUE(writePdf(p, file));
    const auto facts = pdfFacts(file);
    // Without the tools the test counts as skipped, but writing the file has already been checked.
    if (!facts)
        GTEST_SKIP() << "poppler-utils are not installed";
    EXPECT_EQ(facts->pages, 3);
    // The tolerance allows for sizes given in points: 595 points read back as 209.9 mm.
    EXPECT_NEAR(facts->pageMm.width(), 210, 0.5);
    EXPECT_NEAR(facts->pageMm.height(), 297, 0.5);
    const QString second = pdfText(file, 2).value_or(QString());
    EXPECT_TRUE(second.contains(QStringLiteral("交款项目")));
    // Page 1 ends with KH37 and page 2 takes 40 rows, so it runs from KH38 to KH77. The space
    // after the number keeps a longer number with the same beginning from matching.
    EXPECT_TRUE(second.contains(QStringLiteral("KH38 ")));
    EXPECT_TRUE(second.contains(QStringLiteral("KH77 ")));
    EXPECT_FALSE(second.contains(QStringLiteral("KH78 ")));
    EXPECT_TRUE(second.contains(QStringLiteral("第2页 共3页")));
    EXPECT_FALSE(second.contains(QStringLiteral("交款明细表")));
    const QString last = pdfText(file, 3).value_or(QString());
    EXPECT_TRUE(last.contains(QStringLiteral("合计栏："))) << last.toStdString();
    EXPECT_TRUE(last.contains(QStringLiteral("7575.00"))) << last.toStdString();
}

TEST(ListPrintoutTest, ALandscapePageIsTurnedAndAHeaderAndFooterCanSkipTheirPages)
{
    Printout p = paymentsList();
    p.landscape = true;
    EXPECT_EQ(p.paperMm(), QSizeF(297, 210));
    EXPECT_EQ(p.printableMm(), QSizeF(277, 190));
    PrintBand& header = p.band(PrintBand::Kind::PageHeader, 5);
    header.addLabel(QStringLiteral("QRLabel8"), QRectF(0, 0, 100, 5), QStringLiteral("续表"));
    p.firstPageHeader = false;
    p.lastPageFooter = false;
    // At most 28 rows of 6.6 mm fit in 190 mm, so 60 rows need several pages whatever the other
    // bands take.
    p.setRows(kFields, rowsOf(60));
    const std::vector<PrintedPage> pages = layOutPages(p);
    ASSERT_GE(pages.size(), 2u);
    EXPECT_FALSE(textsOn(pages.front()).contains(QStringLiteral("续表")));
    EXPECT_TRUE(textsOn(pages.back()).contains(QStringLiteral("续表")));
    EXPECT_TRUE(textsOn(pages.front()).contains(QStringLiteral("第1页 共%1页").arg(pages.size())));
    // Joined into one string because contains on a list compares whole entries, and here a single
    // character of the page number text must be absent.
    EXPECT_FALSE(textsOn(pages.back()).join(QString()).contains(QStringLiteral("第")));

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("landscape.pdf"));
    ASSERT_TRUE(writePdf(p, file));
    if (const auto facts = pdfFacts(file)) {
        EXPECT_EQ(facts->pages, int(pages.size()));
        EXPECT_NEAR(facts->pageMm.width(), 297, 0.5);
        EXPECT_NEAR(facts->pageMm.height(), 210, 0.5);
    }
}

} // namespace
