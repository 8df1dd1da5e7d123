/*
 * Checks how a grid is turned into CSV text, written to a file and offered to the user through a
 * file dialog. The fixture covers the format and the dialog with a hidden column and a filtered
 * dataset, since the export must follow what the grid shows and not what the query returned. A
 * separate test builds its own grid to check cell by cell which texts get an apostrophe in front
 * and which values go out unchanged.
 */
#include "CsvExport.h"
#include "GridKit.h"
#include "ScriptedUi.h"
#include "TestDb.h"

#include <QFile>
#include <QTableView>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace pelm;
using pelm::test::TestDb;

namespace {

// Three goods lines with awkward texts, in a grid that hides its keys and is filtered to two rows.
class CsvExport : public ::testing::Test {
protected:
    // The grid is tied to the dataset before the dataset opens. The filter then cuts the three
    // rows to the two of KH1, and the zero width hides the key column.
    void SetUp() override
    {
        // One name holds a comma and one holds quotation marks, the characters that CSV has to
        // quote. The row of KH2 is there to be filtered out.
        db.exec("insert into [摄影增加商品] ([客户编号],[商品名称],[单价],[数量]) values "
                "('KH1','相框, 水晶',120,1),('KH1','放大\"照片\"',35.5,2),('KH2','相册',880,1)");
        setupGrid(&view, &ds);
        ds.open();
        setColumnWidths(&view, {0, 60, 90, 60});  // 编号 hidden
        ds.setFilter(Filter::equals("客户编号", "KH1"));
        ds.setFiltered(true);
    }
    // The order of these members matters: ds keeps a pointer to the connection of db, and view
    // shows ds. Members are destroyed in reverse, so each goes before what it depends on.
    TestDb db;
    DataSet ds{&db.conn(), "lines", "select [编号],[客户编号],[商品名称],[单价] from [摄影增加商品] order by [编号]"};
    QTableView view;
    ui::ScriptedUi ui;
};

TEST_F(CsvExport, WritesTheShownRowsAndColumnsAsTheGridShowsThem)
{
    // A cell with a comma or a quotation mark is wrapped in quotes, and quotes inside it are
    // doubled, so 放大"照片" becomes "放大""照片""". Prices keep the grid's two decimals, and the last row
    // also ends with CR LF.
    EXPECT_EQ(CsvOfGrid(&view), QStringLiteral("客户编号,商品名称,单价\r\n"
                                               "KH1,\"相框, 水晶\",120.00\r\n"
                                               "KH1,\"放大\"\"照片\"\"\",35.50\r\n"));
    QTemporaryDir dir;
    const QString file = dir.filePath("清单.csv");
    ASSERT_TRUE(ExportGridCsv(&view, file));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF")) << "a byte-order mark, so spreadsheets read UTF-8";
    // The mark takes three bytes; what follows must be exactly the text made for the grid.
    EXPECT_EQ(QString::fromUtf8(bytes.mid(3)), CsvOfGrid(&view));
    // The folder does not exist, so the file cannot be opened. The failure comes back as false.
    EXPECT_FALSE(ExportGridCsv(&view, dir.filePath("没有的目录/清单.csv")));
}

TEST_F(CsvExport, TheButtonAsksForTheFileAddsTheEndingAndReports)
{
    QTemporaryDir dir;
    // The scripted answer has no ending, so .csv must be added to it. The name proposed in the
    // dialog is a separate matter and comes from the title passed in.
    ui.files = {dir.filePath("导出")};
    EXPECT_TRUE(ExportGridCsvAs(nullptr, &view, "增加商品"));
    ASSERT_EQ(ui.filesAsked.size(), 1u);
    EXPECT_TRUE(ui.filesAsked[0].dir.endsWith(QStringLiteral("/增加商品.csv"))) << ui.filesAsked[0].dir.toStdString();
    EXPECT_TRUE(QFile::exists(dir.filePath("导出.csv")));
    EXPECT_EQ(ui.lastText(), QStringLiteral("导出完毕！"));

    ui.messages.clear();
    // Cancelling returns false just as a failure does, but without a message. The messages were
    // cleared above so that the earlier report is not counted here.
    EXPECT_FALSE(ExportGridCsvAs(nullptr, &view, "增加商品")) << "cancelled";
    EXPECT_TRUE(ui.messages.empty());

    // A path that cannot be written returns false and must be reported as an error. Only the start
    // of the message is compared.
    ui.files = {dir.filePath("没有的目录/清单.csv")};
    EXPECT_FALSE(ExportGridCsvAs(nullptr, &view, "增加商品"));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].icon, Icon::Error);
    EXPECT_TRUE(ui.messages[0].text.startsWith(QStringLiteral("无法写入文件：")));
}

// Typed text that a spreadsheet would run goes out as text; money, counts and dates (negative ones too)
// go out as the grid shows them, by their column's kind whatever the text looks like.
TEST(CsvExportCells, TextThatStartsLikeAFormulaGoesOutAsTextNumbersAndDatesAsShown)
{
    TestDb db;
    // Each line is the full expected row. An apostrophe goes before a leading =, +, -, @, tab or
    // carriage return, while the same signs later in a text are left alone. The amount is quantity
    // times price, so -2 × 35.5 gives -71.00, and being a number it keeps its minus without an
    // apostrophe.
    const struct {
        const char* name;
        const char* remark;
        int quantity;
        double price;
        const char* line;  // 进货日期,商品名称,数量,单价,金额,备注信息
    } cases[] = {
        {"=HYPERLINK(\"http://x\",\"点\")", "", 1, 10, "2026-06-15,\"'=HYPERLINK(\"\"http://x\"\",\"\"点\"\")\",1,10.00,10.00,"},
        {"+86 138", "-张三", 1, 10, "2026-06-15,'+86 138,1,10.00,10.00,'-张三"},
        {"@SUM(A1)", "\t=1+1", 1, 10, "2026-06-15,'@SUM(A1),1,10.00,10.00,'\t=1+1"},
        {"相框", "\r=1", 1, 10, "2026-06-15,相框,1,10.00,10.00,\"'\r=1\""},
        {"相框 =1-2", "备注 @", 1, 10, "2026-06-15,相框 =1-2,1,10.00,10.00,备注 @"},
        {"退货", "", -2, 35.5, "2026-06-15,退货,-2,35.50,-71.00,"},
        {"折让", "", 3, -0.5, "2026-06-15,折让,3,-0.50,-1.50,"},
    };
    for (const auto& c : cases)
        db.dm().insert(QStringLiteral("进货单明细"), {{QStringLiteral("进货日期"), QDate(2026, 6, 15)},
                                                     {QStringLiteral("商品名称"), QString::fromUtf8(c.name)},
                                                     {QStringLiteral("数量"), c.quantity},
                                                     {QStringLiteral("单价"), c.price},
                                                     {QStringLiteral("备注信息"), QString::fromUtf8(c.remark)}});
    DataSet ds(&db.conn(), "stock-in",
               "select [编号],[进货日期],[商品名称],[数量],[单价],[数量]*[单价] as [金额],[备注信息] from [进货单明细] order by [编号]");
    QTableView view;
    // 金额 is calculated in the query, so the test names it as a money field; its cells are expected
    // with two decimals.
    setupGrid(&view, &ds)->setMoneyFields({"金额"});
    ds.open();
    setColumnWidths(&view, {0, 80, 90, 40, 60, 60, 120});

    // Splitting on CR LF is safe for the row with "\r=1", because a lone carriage return inside a
    // cell does not match.
    const QStringList lines = CsvOfGrid(&view).split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), int(std::size(cases)) + 2);  // the titles, the rows, and the empty text after the last CR LF
    EXPECT_EQ(lines[0], QStringLiteral("进货日期,商品名称,数量,单价,金额,备注信息"));
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(lines[int(i) + 1], QString::fromUtf8(cases[i].line)) << cases[i].name;
}

} // namespace
