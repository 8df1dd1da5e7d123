/*
 * Runs query objects from the test database, and a few built on the spot, through their life
 * cycle: set parameters, open, move, edit, post, read again, close. Rows come in through plain SQL
 * or through a DataSet, and results are read both from the DataSet and with a direct count on the
 * table, so a row held in memory and the row in the file are checked apart. The database tests
 * create their own TestDb and rely on finding no rows of another test. Later tests wrap the same
 * calls in transactions and check that open DataSets fall back to what the file holds.
 */
#include "DbError.h"
#include "RowStore.h"
#include "TestDb.h"
#include "Values.h"

#include <functional>
#include <gtest/gtest.h>

using namespace pelm;
using pelm::test::TestDb;

namespace {

// The texts go in as bound values, which is why a name such as O'Brien相册 needs no quoting. The
// cost is half the price and the category is fixed, so goods added here fall into one group when a
// query groups by 商品分类. 数量 is left out on purpose of the column list and takes the column's
// default.
void addGoods(TestDb& db, const char* code, const char* name, double price, const char* kind = "实物商品")
{
    db.dm().exec("insert into [商品信息] ([商品编号],[商品名称],[卖价],[进价],[商品属性],[商品分类]) values (:a,:b,:c,:d,:e,'相册')",
                 {{"a", QString::fromUtf8(code)}, {"b", QString::fromUtf8(name)}, {"c", price}, {"d", price / 2},
                  {"e", QString::fromUtf8(kind)}});
}

} // namespace

// A lookup that finds nothing is a normal outcome: the DataSet is open, has no rows and stands at
// its end. Callers must test recordCount() or eof() before reading, because field() throws when
// there is no current row.
TEST(DataSet, LookupByKeyFindsOrReportsNothing)
{
    TestDb db;
    addGoods(db, "A01", "水晶相册", 880);
    DataSet& q = db.dm().ADOQ_spbhxx;

    q.setParam("spbh", QStringLiteral("A01"));
    q.open();
    ASSERT_EQ(q.recordCount(), 1);
    EXPECT_EQ(q.field("商品名称").asString(), QStringLiteral("水晶相册"));
    EXPECT_DOUBLE_EQ(q.field("卖价").asFloat(), 880.0);
    EXPECT_EQ(q.field("卖价").asString(), QStringLiteral("880.00"));  // money column
    EXPECT_EQ(q.field("数量").asInteger(), 0);                         // column default

    // The second lookup reuses the same DataSet: close it, give the parameter its new value and
    // open again, which runs the select with that value.
    q.close();
    q.setParam("spbh", QStringLiteral("NOPE"));
    q.open();
    EXPECT_TRUE(q.isOpen());
    EXPECT_EQ(q.recordCount(), 0);
    EXPECT_TRUE(q.eof());
    EXPECT_THROW(q.field("商品名称"), DbError);  // reading an empty result is a fault, not garbage
}

// The goods are inserted as B02, A01, C03, so the expected A01, B02, C03 can only come from the
// order of the select and not from the order of insertion.
TEST(DataSet, WalkVisitsRowsInOrderAndStopsAtTheEnd)
{
    TestDb db;
    addGoods(db, "B02", "b", 2);
    addGoods(db, "A01", "a", 1);
    addGoods(db, "C03", "c", 3);
    DataSet& ds = db.dm().ADODS_xzsp;  // order by 商品编号
    ds.open();
    QStringList seen;
    for (ds.first(); !ds.eof(); ds.next())
        seen << ds.field("商品编号").asString();
    EXPECT_EQ(seen, (QStringList{"A01", "B02", "C03"}));
    ds.next();  // past the end stays at the end
    EXPECT_TRUE(ds.eof());
}

// Values are bound by their own type: 12.5 compares as a number, a QDate is stored as the text
// 2026-03-04, true as something other than 0, and an invalid QVariant as Null.
TEST(DataSet, ParametersTakeTheTypeOfTheirValue)
{
    TestDb db;
    auto& dm = db.dm();
    dm.exec("insert into [交款明细] ([客户编号],[金额],[交款时间],[操作人员]) values (:khbh,:je,:sj,:czry)",
            {{"khbh", "KH1"}, {"je", 12.5}, {"sj", QDate(2026, 3, 4)}, {"czry", QStringLiteral("超级用户")}});
    dm.exec("insert into [摄影套系商品] ([客户编号],[数量],[出库],[完成日期]) values (:khbh,:sl,:ck,:rq)",
            {{"khbh", "KH1"}, {"sl", 3}, {"ck", true}, {"rq", QVariant()}});
    EXPECT_EQ(db.number("select count(*) from [交款明细] where [交款时间]='2026-03-04' and [金额]=12.5"), 1);
    EXPECT_EQ(db.number("select count(*) from [摄影套系商品] where [出库]<>0 and [数量]=3 and [完成日期] is null"), 1);

    // A parameter never given a value is an error, not a silent Null.
    dm.ADOQ_change.setSql("select * from [交款明细] where [客户编号]=:nothing");
    // Clears values given earlier, so that :nothing certainly has none when open() checks the
    // parameters.
    dm.ADOQ_change.clearParams();
    EXPECT_THROW(dm.ADOQ_change.open(), DbError);
}

// In SQL a sum over no rows is Null, not 0. sum() turns that into 0.0, and so does asFloat() on
// the field, while asString() gives an empty text; code that shows the text must expect a blank
// instead of 0.
TEST(DataSet, SumsOverNoRowsReadZero)
{
    TestDb db;
    auto& dm = db.dm();
    EXPECT_EQ(dm.sum("select sum([金额]) from [交款明细] where [交款时间]>=:time1 and [交款时间]<=:time2",
                     {{"time1", "2026-01-01"}, {"time2", "2026-01-31"}}),
              0.0);
    // Read the ADO way too: open, first field.
    dm.ADOQ_change.setSql("select sum([金额]) from [交款明细]");
    dm.ADOQ_change.open();
    EXPECT_EQ(dm.ADOQ_change.field(0).asFloat(), 0.0);
    EXPECT_EQ(dm.ADOQ_change.field(0).asString(), QString());
}

// Follows two rows through insert, change, delete and cancel. After each step the DataSet's own
// view is compared with a count on the table, because either could be right while the other is
// stale.
TEST(DataSet, AppendEditPostDeleteReachTheTable)
{
    TestDb db;
    DataSet& ds = db.dm().ADODS_bmmc;  // 部门名称: autonumber then name
    ds.open();
    ASSERT_EQ(ds.recordCount(), 0);

    ds.append();
    // Position 0 is the autonumber, which the database fills in, so the name is at position 1.
    ds.setField(1, QStringLiteral("门市部"));  // by position, as list editors do
    ds.post();
    ds.append();
    ds.setField("部门名称", QStringLiteral("摄影部"));
    ds.post();
    EXPECT_EQ(ds.recordCount(), 2);
    EXPECT_GT(ds.field("编号").asInteger(), 0);  // autonumber read back after the insert
    EXPECT_EQ(db.number("select count(*) from [部门名称]"), 2);

    // Puts the cursor on 门市部, the first row added, so that the edit and the delete below both hit
    // that row.
    ds.first();
    ds.edit();
    ds.setField("部门名称", QStringLiteral("前台"));
    EXPECT_EQ(ds.field("部门名称").asString(), QStringLiteral("前台"));  // the edit buffer
    ds.post();
    EXPECT_EQ(db.number("select count(*) from [部门名称] where [部门名称]='前台'"), 1);

    // Deletes the renamed row under the cursor. The cursor then stands on the row that followed
    // it, so 摄影部 can be read without another move.
    ds.deleteRow();
    EXPECT_EQ(ds.recordCount(), 1);
    EXPECT_EQ(ds.field("部门名称").asString(), QStringLiteral("摄影部"));
    EXPECT_EQ(db.number("select count(*) from [部门名称]"), 1);

    ds.first();
    ds.edit();
    ds.setField("部门名称", QStringLiteral("不要"));
    // Gives up the edit buffer: the field reads its old value again and nothing was sent to the
    // table.
    ds.cancel();
    EXPECT_EQ(ds.field("部门名称").asString(), QStringLiteral("摄影部"));
    EXPECT_EQ(db.number("select count(*) from [部门名称] where [部门名称]='不要'"), 0);
}

// With no row to change, edit() goes into the Insert state instead of throwing, so an editor can
// call edit() without asking first whether there are rows.
TEST(DataSet, EditingAnEmptyDataSetAppends)
{
    TestDb db;
    DataSet& ds = db.dm().ADODS_tmpxstxsp;  // work table filled by position
    ds.open();
    ds.edit();
    EXPECT_EQ(ds.state(), DataSet::State::Insert);
    // Positions 0 to 4 follow the column order of the work table, so a change to that order would
    // put values into the wrong columns. The count below shows the stored forms: the time as
    // 2026-05-01 09:30:00 and false as 0.
    ds.setField(0, QDateTime(QDate(2026, 5, 1), QTime(9, 30, 0)));
    ds.setField(1, QStringLiteral("相框"));
    ds.setField(2, 2);
    ds.setField(3, QStringLiteral("X1"));
    ds.setField(4, false);
    ds.post();
    EXPECT_EQ(db.number("select count(*) from [临时销售套系商品] where [当前时间]='2026-05-01 09:30:00' and [数量]=2 and [出库]=0"), 1);
}

// A default QDate is invalid, and it must reach the table as Null; an empty text there would
// escape conditions written with "is null".
TEST(DataSet, EmptyDateWritesNull)
{
    TestDb db;
    DataSet& ds = db.dm().ADODS_tmphqtxsp;
    ds.open();
    ds.append();
    ds.setField("完成日期", QDate());  // an empty date edit
    ds.setField("商品名称", QStringLiteral("x"));
    ds.post();
    EXPECT_EQ(db.number("select count(*) from [临时后期套系商品] where [完成日期] is null"), 1);
}

// A row of a sum or a join does not stand for one row of one table, so there is nothing a post
// could write back to. isEditable() tells this in advance, and append() throws at once instead of
// failing later at the post.
TEST(DataSet, JoinsAndSumsAreReadOnly)
{
    TestDb db;
    DataSet& q = db.dm().ADOQ_jhspcxhz;
    q.setParam("time1", "2000-01-01");
    q.setParam("time2", "2000-01-01");
    q.open();
    EXPECT_FALSE(q.isEditable());
    EXPECT_THROW(q.append(), DbError);
    DataSet& j = db.dm().ADOQ_bdzd;
    j.setParam("khbh", "KH1");
    j.open();
    EXPECT_FALSE(j.isEditable());
}

// In batch mode post() only keeps a change in memory, and updateBatch() writes the kept changes
// together. Rows 0 and 2 of three are switched on, so the table counts 0 rights before
// updateBatch() and 2 after it.
TEST(DataSet, BatchModeWritesOnlyOnUpdateBatch)
{
    TestDb db;
    auto& dm = db.dm();
    for (const char* f : {"预约", "拍照", "选片"})
        dm.exec("insert into [工作人员操作权限] ([操作人员],[系统功能类别],[系统功能名称],[操作权限]) values ('小王','前台',:f,0)",
                {{"f", QString::fromUtf8(f)}});
    DataSet& q = dm.ADOQ_czqx;
    ASSERT_TRUE(q.batchMode());
    q.setParam("czry", QStringLiteral("小王"));
    q.open();
    ASSERT_EQ(q.recordCount(), 3);
    // Row 1 is left out so that the final count also shows that an unchanged row is not written.
    for (int row : {0, 2}) {
        q.moveTo(row);
        q.edit();
        q.setField("操作权限", true);
        q.post();
    }
    EXPECT_TRUE(q.hasPendingChanges());
    EXPECT_EQ(db.number("select count(*) from [工作人员操作权限] where [操作权限]<>0"), 0);
    q.updateBatch();
    EXPECT_FALSE(q.hasPendingChanges());
    EXPECT_EQ(db.number("select count(*) from [工作人员操作权限] where [操作权限]<>0"), 2);

    // Dropped changes never reach the table.
    q.first();
    // This change is posted but closed without updateBatch(). Had it been written, one of the two
    // rights would be gone and the count would be 1.
    q.edit();
    q.setField("操作权限", false);
    q.post();
    q.close();
    EXPECT_EQ(db.number("select count(*) from [工作人员操作权限] where [操作权限]<>0"), 2);
}

// The filter value is plain text, not a pattern or a piece of SQL. If * or % worked as a wildcard,
// they would match all five goods instead of the one whose name holds that character, and a quote
// in the value must neither end a string nor add a condition.
TEST(DataSet, ClientFilterIsLiteralAndSafe)
{
    TestDb db;
    addGoods(db, "A1", "O'Brien相册", 1);
    addGoods(db, "A2", "100%纯棉", 1);
    addGoods(db, "A3", "星*光", 1);
    addGoods(db, "A4", "obrien", 1);
    addGoods(db, "A5", "Album", 1, "虚拟商品");
    DataSet& ds = db.dm().ADODS_spxx;
    ds.open();
    ASSERT_EQ(ds.recordCount(), 5);

    // One filter and the codes it must leave. between() includes both ends, contains() with an
    // empty text keeps every row, and containsInAny() needs a match in just one of its columns but
    // can still be narrowed with &&.
    struct Case { Filter f; QStringList codes; };
    const Case cases[] = {
        {Filter::contains("商品名称", "O'Brien"), {"A1"}},
        {Filter::contains("商品名称", "'"), {"A1"}},
        {Filter::contains("商品名称", "%"), {"A2"}},
        {Filter::contains("商品名称", "*"), {"A3"}},
        {Filter::contains("商品名称", "' or '1'='1"), {}},
        {Filter::contains("商品名称", "OBRIEN"), {"A4"}},  // ASCII letters match without case
        {Filter::contains("商品名称", "album"), {"A5"}},
        {Filter::contains("商品名称", ""), {"A1", "A2", "A3", "A4", "A5"}},
        {Filter::equals("商品属性", "虚拟商品"), {"A5"}},
        {Filter::contains("商品名称", "相册") && Filter::equals("商品属性", "实物商品"), {"A1"}},
        {Filter::between("商品编号", "A2", "A4"), {"A2", "A3", "A4"}},
        {Filter::equals("商品编号", "XXXYYYZZZ"), {}},
        {Filter::containsInAny({"商品编号", "商品名称"}, "*"), {"A3"}},               // code or name
        {Filter::containsInAny({"商品编号", "商品名称"}, "a2"), {"A2"}},
        {Filter::containsInAny({"商品名称", "商品属性"}, "虚拟"), {"A5"}},
        {Filter::containsInAny({"商品编号", "商品名称"}, "A") && Filter::equals("商品属性", "虚拟商品"), {"A5"}},
    };
    for (const Case& c : cases) {
        // Setting the filter and switching it on are separate calls. It is switched off again at
        // the end of each round, so recordCount() after the loop must give all five rows once
        // more.
        ds.setFilter(c.f);
        ds.setFiltered(true);
        QStringList got;
        for (ds.first(); !ds.eof(); ds.next())
            got << ds.field("商品编号").asString();
        // Sorted because the test is about which rows are left and assumes nothing about the order
        // of this select.
        got.sort();
        EXPECT_EQ(got, c.codes) << c.f.conditions().first().value.toString().toStdString();
        ds.setFiltered(false);
    }
    EXPECT_EQ(ds.recordCount(), 5);
}

// copyRows() takes the rows the filter shows at that moment, here A01 and C03, with the columns in
// the order asked for: 卖价 is column 0 and 商品编号 column 1, whatever their order in the table. The
// result must stay as it is through a change of filter, a write and a requery, since its holder
// may go on reading it.
TEST(DataSet, CopiedRowsKeepTheShownRowsAsTheyWereWhateverTheDataSetDoesNext)
{
    TestDb db;
    addGoods(db, "A01", "水晶相册", 880.5);
    addGoods(db, "B02", "木质相框", 0);
    addGoods(db, "C03", "水晶摆台", 12.34);
    DataSet& ds = db.dm().ADODS_xzsp;  // order by 商品编号
    ds.open();
    ds.setFilter(Filter::contains("商品名称", "水晶"));
    ds.setFiltered(true);
    const std::shared_ptr<const RowStore> copy = ds.copyRows({"卖价", "商品编号"});

    // The rows read again in place, under another filter, after a write.
    ds.setFiltered(false);
    // Changes the price and the key of every row, so a copy that still looked into the table or
    // the DataSet would show 1 or a code starting with Z.
    db.dm().exec("update [商品信息] set [卖价]=1, [商品编号]='Z'||[商品编号]");
    addGoods(db, "A00", "水晶球", 5);
    ds.requery();
    ASSERT_EQ(ds.recordCount(), 4);

    ASSERT_EQ(copy->columnCount(), 2);
    ASSERT_EQ(copy->slotCount(), 2);
    // The first index is the row and the second the column, so this is the price of A01.
    EXPECT_EQ(copy->value(0, 0), QVariant(880.5));
    EXPECT_EQ(copy->value(0, 1), QVariant(QStringLiteral("A01")));
    EXPECT_EQ(copy->value(1, 0), QVariant(12.34));
    EXPECT_EQ(copy->value(1, 1), QVariant(QStringLiteral("C03")));

    EXPECT_THROW(ds.copyRows({"商品编号", "没有的字段"}), DbError);
    ds.close();
    // A closed DataSet gives a copy with no rows and does not throw, unlike an unknown column name
    // just above.
    EXPECT_EQ(ds.copyRows({"商品编号"})->slotCount(), 0);
}

// refreshRow() reads one row again by its key and leaves the others alone, which spares a full
// requery after a change to a single record. It does not decide afresh whether the row belongs in
// the list; only requery() does that.
TEST(DataSet, RefreshRowRereadsOneLoadedRowThatStaysListed)
{
    TestDb db;
    addGoods(db, "A1", "相册", 100);
    addGoods(db, "A2", "相框", 200);
    // The select renames 商品名称 to 名称, so the refreshed value has to land under the alias, as
    // checked below. The limit :p is 100, and A1 starts exactly on it.
    DataSet ds(&db.conn(), "dear", "select [商品编号],[商品名称] as [名称],[卖价] from [商品信息] where [卖价]>=:p order by [商品编号]");
    ds.setParam("p", 100);
    ds.open();
    // The cursor stands on A2 while A1 in row 0 is refreshed, so a cursor that moved to the
    // refreshed row would show.
    ds.moveTo(1);
    // -1 is no row number, so a signal that never came cannot pass for row 0.
    int changed = -1;
    QObject::connect(&ds, &DataSet::rowChanged, [&](int row) { changed = row; });
    db.dm().exec("update [商品信息] set [卖价]=50, [商品名称]='旧相册' where [商品编号]='A1'");

    EXPECT_TRUE(ds.refreshRow("商品编号", "A1"));
    EXPECT_EQ(changed, 0);
    EXPECT_EQ(ds.recordCount(), 2) << "kept although it no longer meets the select";
    EXPECT_EQ(ds.currentRow(), 1) << "the cursor stays";
    ds.moveTo(0);
    EXPECT_EQ(ds.field("卖价").asMoney(), Money::fromYuan(50.0));
    EXPECT_EQ(ds.field("名称").asString(), QStringLiteral("旧相册"));
    // A9 was never loaded: the answer is false, with no exception and no new row.
    EXPECT_FALSE(ds.refreshRow("商品编号", "A9"));
    // Running the select again applies 卖价>=100, and A1 at 50 drops out, leaving only A2.
    ds.requery();
    EXPECT_EQ(ds.recordCount(), 1);

    DataSet sums(&db.conn(), "sums", "select [商品分类],sum([卖价]) as [s] from [商品信息] group by [商品分类]");
    sums.open();
    // A grouped row has no single table row behind it to read again, so this throws, whereas an
    // unknown key only returns false.
    EXPECT_THROW(sums.refreshRow("商品分类", "相册"), DbError);
}

TEST(DataSet, FailingStatementRaisesTheDatabaseMessage)
{
    TestDb db;
    // Written with try and catch instead of EXPECT_THROW because the content of the exception is
    // examined. FAIL() makes the test fail if nothing is thrown.
    try {
        db.dm().exec("update [没有的表] set [a]=1");
        FAIL();
    } catch (const DbError& e) {
        EXPECT_TRUE(e.message().contains("no such table")) << e.message().toStdString();
        // The statement is kept for a developer, never shown to the user.
        EXPECT_FALSE(e.message().contains("update")) << e.message().toStdString();
        EXPECT_TRUE(e.detail().contains("update [没有的表] set [a]=1")) << e.detail().toStdString();
        const UserError& shown = e;
        EXPECT_EQ(shown.message(), e.message());
    }
}

// 1.005 has no exact binary form and is held slightly below that value, so simply scaling and
// rounding could give 1.00 instead of 1.01. Negative halves round away from zero, -2.675 to -2.68,
// and -0.001 must print as 0.00 without a minus sign.
TEST(Values, MoneyRoundsToCents)
{
    EXPECT_EQ(roundMoney(0.1 + 0.2), 0.3);
    EXPECT_EQ(roundMoney(1.005), 1.01);
    EXPECT_EQ(roundMoney(-2.675), -2.68);
    EXPECT_EQ(formatMoney(-0.001), "0.00");
    EXPECT_EQ(formatMoney(1234.5), "1234.50");
}

// A row posted inside a transaction is already in the DataSet with its autonumber. If it stayed
// there after the rollback, a later edit would address a number that is gone from the table or
// belongs to another row.
TEST(DataSet, RolledBackRowsLeaveTheDataSetsThatWroteThem)
{
    TestDb db;
    DataSet& ds = db.dm().ADODS_bmmc;  // 部门名称: autonumber then name
    ds.open();
    {
        // Leaving the block without commit() makes the destructor roll back, and the DataSet must
        // have followed by the next line after the block.
        Transaction tx(db.conn());
        ds.append();
        ds.setField("部门名称", QStringLiteral("门市部"));
        ds.post();
        ASSERT_EQ(ds.recordCount(), 1);
        // left without commit
    }
    EXPECT_EQ(ds.recordCount(), 0);
    EXPECT_FALSE(ds.hasPendingChanges());

    // The next real insert takes the first number, and editing it changes that row only.
    ds.append();
    ds.setField("部门名称", QStringLiteral("摄影部"));
    ds.post();
    EXPECT_EQ(ds.recordCount(), 1);
    // The rollback gave the number back, so 摄影部 gets 1, the number 门市部 had for a while.
    EXPECT_EQ(ds.field("编号").asInteger(), 1);
    ds.edit();
    ds.setField("部门名称", QStringLiteral("前台"));
    ds.post();
    EXPECT_EQ(db.number("select count(*) from [部门名称]"), 1);
    EXPECT_EQ(db.number("select count(*) from [部门名称] where [编号]=1 and [部门名称]='前台'"), 1);
}

// Each ending gets the same mix of changes: a rename and a delete in one DataSet and an insert in
// another. The same DataSets serve all three rounds, so a round that restored too little would
// spoil the next one.
TEST(DataSet, AfterARollbackEveryWritingDataSetHoldsWhatTheFileHolds)
{
    TestDb db;
    auto& dm = db.dm();
    for (const char* n : {"甲", "乙", "丙", "丁"})
        dm.insert("部门名称", {{"部门名称", QString::fromUtf8(n)}});
    DataSet& depts = dm.ADODS_bmmc;
    depts.open();
    DataSet staff(&db.conn(), "staff", "select * from [员工信息]");
    staff.open();
    // Reads the same table but writes nothing. It must keep its four rows through the rollbacks.
    DataSet untouched(&db.conn(), "other", "select * from [部门名称]");
    untouched.open();
    depts.moveTo(2);  // 丙

    // Each way an outermost transaction ends without its writes.
    const std::function<void()> endings[] = {
        [&] { db.conn().rollback(); },
        [&] { db.conn().rollbackAll(); },
        [&] {
            // The inner rollback does not end the outer transaction, but the outer commit can no
            // longer succeed: it throws, and the whole transaction is gone, with its depth back at
            // 0.
            db.conn().begin();  // a nested scope that failed dooms the commit
            db.conn().rollback();
            EXPECT_THROW(db.conn().commit(), DbError);
        },
    };
    for (const auto& end : endings) {
        db.conn().begin();
        // Edits the row under the cursor, which is 丙: set by moveTo(2) in the first round and kept
        // by the cursor check in the later ones.
        depts.edit();
        depts.setField("部门名称", QStringLiteral("改名"));
        depts.post();
        depts.first();
        depts.deleteRow();
        staff.append();
        staff.setField("员工姓名", QStringLiteral("王五"));
        staff.post();
        // With 甲 deleted, 丙 is at index 1. After the rollback it is at index 2 again, so a cursor
        // that merely kept its index would end up on 乙.
        depts.moveTo(1);  // 丙, now second
        end();
        EXPECT_EQ(db.conn().transactionDepth(), 0);
        ASSERT_EQ(depts.recordCount(), 4);
        QStringList names;
        for (const Record& r : depts.rows())
            names << r.text("部门名称");
        EXPECT_EQ(names, (QStringList{"甲", "乙", "丙", "丁"}));
        EXPECT_EQ(depts.field("部门名称").asString(), "丙");  // the cursor stays on its row
        EXPECT_EQ(staff.recordCount(), 0);
        EXPECT_EQ(db.number("select count(*) from [员工信息]"), 0);
    }
    EXPECT_EQ(untouched.recordCount(), 4);

    // A batch written inside a transaction that is then rolled back is read again too.
    dm.exec("insert into [工作人员操作权限] ([操作人员],[系统功能名称],[操作权限]) values ('小王','预约',0)");
    DataSet& rights = dm.ADOQ_czqx;
    rights.setParam("czry", QStringLiteral("小王"));
    rights.open();
    {
        Transaction tx(db.conn());
        rights.edit();
        rights.setField("操作权限", true);
        rights.post();
        // updateBatch() leaves nothing pending, so after the rollback the old value cannot come
        // from kept changes; the row has to be read from the table again.
        rights.updateBatch();
    }
    EXPECT_FALSE(rights.field("操作权限").asBoolean());
    EXPECT_FALSE(rights.hasPendingChanges());

    // Closing the connection inside a transaction drops what it can no longer read.
    db.conn().begin();
    depts.append();
    depts.setField("部门名称", QStringLiteral("戊"));
    depts.post();
    // Closing ends the open transaction, and without a connection the rows cannot be read again,
    // so the DataSet that wrote in it is closed instead of showing 戊.
    db.conn().close();
    EXPECT_FALSE(depts.isOpen());
}

// A commit needs an open begin, both on a fresh connection and after a finished transaction. The
// depth of 0 at the end shows that the Transaction's destructor does nothing more once commit()
// was called.
TEST(Transaction, CommitWithoutBeginIsAnError)
{
    TestDb db;
    EXPECT_THROW(db.conn().commit(), DbError);
    {
        Transaction tx(db.conn());
        tx.commit();
    }
    EXPECT_THROW(db.conn().commit(), DbError);
    EXPECT_EQ(db.conn().transactionDepth(), 0);
}
