/*
 * Checks the data module's write calls against a fresh database: insert, update, updateOne, remove
 * and copyRows. Values are converted by the kind of the target column, and the same conversion
 * applies to the values used for matching. The tests write through these calls and read back with
 * plain SQL, so that a conversion on reading cannot hide a wrong stored value. Bad names or values
 * have to raise an error and leave the tables as they were.
 */
#include "DbError.h"
#include "TestDb.h"

#include <functional>
#include <gtest/gtest.h>

using namespace pelm;
using pelm::test::TestDb;

namespace {

// Gives the first column of the first row. A missing row returns the text "no row", so that it
// cannot pass for a stored Null.
QVariant stored(TestDb& db, const QString& sql)
{
    const auto r = db.dm().firstOf(sql);
    return r ? r->values().value(0) : QVariant(QStringLiteral("no row"));
}

} // namespace

TEST(Writes, InsertStoresEachValueAsItsColumnsKindSays)
{
    TestDb db;
    auto& dm = db.dm();
    struct Case { const char* column; QVariant given; QVariant expect; };
    // Dates lose their time of day and get two-digit months and days; what is no real date, such
    // as February 30, becomes Null. Yes/no columns hold 0 or 1: -1 turns into 1, and Null into 0.
    // Amounts are rounded to cents as written in decimal: 1.005 lies slightly below that value in
    // binary, yet must give 1.01. Text with quotes and SQL in it has to come back unchanged.
    const Case cases[] = {
        {"结婚日期", QDate(2026, 5, 1), "2026-05-01"},
        {"结婚日期", QDateTime(QDate(2026, 5, 1), QTime(18, 30)), "2026-05-01"},
        {"结婚日期", "2026-5-1", "2026-05-01"},
        {"结婚日期", "2026-05-01 18:30:00", "2026-05-01"},
        {"结婚日期", QDate(), QVariant()},
        {"结婚日期", "", QVariant()},
        {"结婚日期", "2026-02-30", QVariant()},
        {"结婚日期", "明天", QVariant()},
        {"预约", true, 1},
        {"预约", false, 0},
        {"预约", "no", 0},
        {"预约", "yes", 1},
        {"预约", -1, 1},
        {"预约", QVariant(), 0},
        {"套系价格", 1.005, 1.01},
        {"套系价格", "88", 88.0},
        {"套系价格", QVariant(), QVariant()},
        {"选片张数", 12, 12},
        {"手工编号", "O'Brien'); drop table [摄影流程];--", "O'Brien'); drop table [摄影流程];--"},
    };
    for (const Case& c : cases) {
        // Emptying the table first leaves the case's own row as the only one, so the selects need
        // no condition.
        db.exec("delete from [摄影流程]");
        const qint64 id = dm.insert("摄影流程", {{"客户编号", "KH1"}, {QString::fromUtf8(c.column), c.given}});
        EXPECT_EQ(stored(db, "select max([编号]) from [摄影流程]").toLongLong(), id);
        const QVariant v = stored(db, QStringLiteral("select [%1] from [摄影流程]").arg(QString::fromUtf8(c.column)));
        // Null is compared separately, because a Null variant and an empty text both turn into an
        // empty string.
        EXPECT_EQ(v.isNull(), c.expect.isNull()) << c.column << " " << c.given.toString().toStdString();
        if (!c.expect.isNull()) {
            // Compared as text, so the column's number type does not matter: 88.0 and 88 both read
            // "88".
            EXPECT_EQ(v.toString(), c.expect.toString()) << c.column << " " << c.given.toString().toStdString();
        }
    }
    // Moments keep their time of day.
    dm.insert("临时增加商品", {{"当前时间", QDateTime(QDate(2026, 5, 1), QTime(9, 5, 7))}, {"商品名称", "a"}});
    dm.insert("临时增加商品", {{"当前时间", QDate(2026, 5, 2)}, {"商品名称", "b"}});
    dm.insert("临时增加商品", {{"当前时间", "2026-5-3 8:00"}, {"商品名称", "c"}});
    // Row order is insertion order here: a full moment, a date alone, which gets midnight, and a
    // text without seconds, which gets ":00".
    const std::vector<Record> rows = dm.allOf("select [当前时间] from [临时增加商品] order by rowid");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].text("当前时间"), "2026-05-01 09:05:07");
    EXPECT_EQ(rows[1].text("当前时间"), "2026-05-02 00:00:00");
    EXPECT_EQ(rows[2].text("当前时间"), "2026-05-03 08:00:00");
    // No values at all: the columns' defaults.
    EXPECT_GT(dm.insert("部门名称", {}), 0);
}

TEST(Writes, UpdateAndRemoveMatchByColumnValues)
{
    TestDb db;
    auto& dm = db.dm();
    // Three rows: a frame and an album for KH1 and an album for KH2. Only the frame has a
    // completion date and is marked as yes.
    dm.insert("摄影增加商品", {{"客户编号", "KH1"}, {"商品名称", "相框"}, {"出库", true}, {"完成日期", QDate(2026, 1, 2)}});
    dm.insert("摄影增加商品", {{"客户编号", "KH1"}, {"商品名称", "相册"}, {"出库", false}});
    dm.insert("摄影增加商品", {{"客户编号", "KH2"}, {"商品名称", "相册"}});
    db.exec("update [摄影增加商品] set [出库]=-1 where [商品名称]='相框'");  // yes as an older program wrote it

    // A match on true has to find every non-zero value, so the frame with its -1 still counts.
    EXPECT_EQ(dm.update("摄影增加商品", {{"负责人", "王芳"}}, {{"客户编号", "KH1"}, {"出库", true}}), 1);
    EXPECT_EQ(stored(db, "select [负责人] from [摄影增加商品] where [商品名称]='相框'").toString(), "王芳");
    // A Null in the match means "is null"; comparing with = would find nothing. The two albums
    // have no date.
    EXPECT_EQ(dm.update("摄影增加商品", {{"负责人", "李娜"}}, {{"完成日期", QVariant()}}), 2);  // is null
    EXPECT_EQ(dm.update("摄影增加商品", {{"数量", 3}}, {{"完成日期", "2026-1-2"}}), 1);     // the stored text
    EXPECT_EQ(dm.update("摄影增加商品", {{"数量", 1}}, {}), 3);                             // every row
    EXPECT_EQ(dm.updateOne("摄影增加商品", {{"数量", 2}}, {{"客户编号", "KH2"}}), 1);
    // updateOne treats a match without rows as an error for the user, whereas update and remove
    // just return the count.
    EXPECT_THROW(dm.updateOne("摄影增加商品", {{"数量", 2}}, {{"客户编号", "KH9"}}), UserError);
    EXPECT_EQ(dm.remove("摄影增加商品", {{"客户编号", "KH1"}, {"出库", false}}), 1);
    EXPECT_EQ(dm.remove("摄影增加商品", {{"客户编号", "KH9"}}), 0);
    EXPECT_EQ(db.number("select count(*) from [摄影增加商品]"), 2);
    // An empty match means the whole table, for remove as for update. Two rows are left after the
    // one removal above.
    EXPECT_EQ(dm.remove("摄影增加商品", {}), 2);
}

TEST(Writes, UnknownNamesAreErrorsNamingThemAndNothingIsWritten)
{
    TestDb db;
    auto& dm = db.dm();
    // Gives copyRows a row to copy, so that its cases do not pass merely because the source is
    // empty.
    dm.insert("临时增加商品", {{"商品名称", "相框"}, {"单价", 10}});
    struct Case { const char* name; std::function<void()> write; };
    // Each case pairs the name that the error must mention with the write causing it. Besides
    // unknown columns and tables these are a name containing brackets, an amount that is no number
    // and a column given twice. The lambdas capture dm by reference and run later in the loop.
    const Case cases[] = {
        {"没有这列", [&] { dm.insert("摄影增加商品", {{"客户编号", "KH1"}, {"没有这列", 1}}); }},
        {"没有这列", [&] { dm.update("摄影增加商品", {{"数量", 1}, {"没有这列", 1}}, {}); }},
        {"没有这列", [&] { dm.update("摄影增加商品", {{"数量", 1}}, {{"没有这列", 1}}); }},
        {"没有这列", [&] { dm.remove("临时增加商品", {{"没有这列", 1}}); }},
        {"没有这列", [&] { dm.copyRows("临时增加商品", "摄影增加商品", {{"没有这列", 1}}); }},
        {"没有这列", [&] { dm.copyRows("临时增加商品", "摄影增加商品", {}, {{"没有这列", 1}}); }},
        {"没有这表", [&] { dm.insert("没有这表", {{"a", 1}}); }},
        {"没有这表", [&] { dm.copyRows("没有这表", "摄影增加商品"); }},
        {"[x]", [&] { dm.insert("摄影增加商品", {{"[x]", 1}}); }},
        {"单价", [&] { dm.insert("摄影增加商品", {{"客户编号", "KH1"}, {"单价", "十元"}}); }},
        {"数量", [&] { dm.insert("摄影增加商品", {{"数量", 1}, {"数量", 2}}); }},
    };
    for (const Case& c : cases) {
        try {
            c.write();
            // Reached only if the write did not throw. An exception other than DbError is not
            // caught here and fails the test through gtest.
            ADD_FAILURE() << c.name;
        } catch (const DbError& e) {
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.name))) << e.message().toStdString();
        }
    }
    EXPECT_EQ(db.number("select count(*) from [摄影增加商品]"), 0);
    EXPECT_EQ(db.number("select count(*) from [临时增加商品]"), 1);
    EXPECT_EQ(db.number("select sum([数量]) from [临时增加商品]"), 0);
}

TEST(Writes, CopyRowsCopiesSameNamedColumnsInRowOrder)
{
    TestDb db;
    auto& dm = db.dm();
    for (const char* name : {"相框", "相册", "台历"})
        dm.insert("临时增加商品", {{"商品名称", QString::fromUtf8(name)}, {"单价", 10}, {"数量", 2}, {"服务人员", "王芳"},
                                   {"出库", true}});
    dm.insert("摄影增加商品", {{"客户编号", "KH0"}});  // the autonumber is not 1 for the copies

    EXPECT_EQ(dm.copyRows("临时增加商品", "摄影增加商品", {{"客户编号", "KH1"}, {"服务人员", "李娜"}, {"完成日期", QDate(2026, 1, 2)}}),
              3);
    // The order by autonumber shows the order in which the copies were written, which must be that
    // of the source rows.
    const std::vector<Record> lines = dm.allOf("select * from [摄影增加商品] where [客户编号]='KH1' order by [编号]");
    ASSERT_EQ(lines.size(), 3u);
    QStringList names;
    for (const Record& r : lines) {
        names << r.text("商品名称");
        EXPECT_EQ(r.money("单价"), Money::fromYuan(10.0));
        EXPECT_EQ(r.integer("数量"), 2);
        EXPECT_TRUE(r.boolean("出库"));
        EXPECT_EQ(r.text("服务人员"), "李娜");  // a fixed value overrides the copied one
        EXPECT_EQ(r.text("完成日期"), "2026-01-02");
        EXPECT_GT(r.integer("编号"), 1);
    }
    EXPECT_EQ(names, (QStringList{"相框", "相册", "台历"}));

    // A destination's 编号 that is no autonumber is copied like any column; a where picks the rows.
    EXPECT_EQ(dm.copyRows("摄影增加商品", "临时后期套系商品", {}, {{"客户编号", "KH1"}, {"商品名称", "相册"}}), 1);
    // lines[1] is the album, second of the three copies, so its number must arrive unchanged.
    EXPECT_EQ(db.number("select [编号] from [临时后期套系商品]"), lines[1].integer("编号"));
    // Rows copied inside a rolled-back save are gone with it.
    {
        // Left without a commit, the transaction rolls back when the block ends.
        Transaction tx(db.conn());
        dm.copyRows("临时增加商品", "摄影增加商品", {{"客户编号", "KH2"}});
    }
    EXPECT_EQ(db.number("select count(*) from [摄影增加商品] where [客户编号]='KH2'"), 0);
}
