/*
 * Opens several data sets on one connection and pins down what they have in common and what stays
 * private. Data sets with equal select text and equal parameter values use one set of rows, while
 * filter, cursor and batch rows not yet written belong to each data set. The tests seed staff
 * through the data module, change them either through one data set or past all of them, and then
 * read the other data sets with the same helper. A write made past them shows up only once one of
 * them is opened or requeried.
 */
#include "DataSetModel.h"
#include "DbError.h"
#include "TestDb.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace pelm;
using pelm::test::TestDb;

namespace {

// Ordering by the autonumber gives insertion order, so expected lists can be written in the order
// the names were added. Sharing goes by this text: adding " desc" is enough to get separate rows.
const QString kStaff = QStringLiteral("select [编号],[员工姓名],[所在部门],[基本工资] from [员工信息] order by [编号]");

// Inserts through the data module and not through a DataSet, so it also serves as the write that
// goes past open data sets.
void addStaff(TestDb& db, const QStringList& names)
{
    for (const QString& n : names)
        db.dm().insert("员工信息", {{"员工姓名", n}, {"所在部门", "门市部"}, {"基本工资", 2000}});
}

// Reads rows(), which is the filtered view: a filtered data set lists only the rows that pass.
QStringList names(const DataSet& ds)
{
    QStringList out;
    for (const Record& r : ds.rows())
        out << r.text("员工姓名");
    return out;
}

} // namespace

TEST(SharedRows, TwoListsOfTheSameSelectShareTheirRowsButNotTheirFilterOrCursor)
{
    TestDb db;
    addStaff(db, {"王芳", "李娜", "王强", "赵敏"});
    DataSet a(&db.conn(), "a", kStaff), b(&db.conn(), "b", kStaff), other(&db.conn(), "c", kStaff + " desc");
    a.open();
    // The cursor is moved before b opens, so that the second open has something it could disturb.
    a.moveTo(2);
    b.open();
    other.open();
    EXPECT_TRUE(a.sharesRowsWith(b));
    EXPECT_FALSE(a.sharesRowsWith(other));  // another select
    EXPECT_EQ(a.currentRow(), 2);           // the second open moved nobody else's cursor
    EXPECT_EQ(b.currentRow(), 0);

    // Of the four names only 王芳 and 王强 contain 王, so b shrinks to two rows while a keeps four and
    // stays on index 2, 王强.
    b.setFilter(Filter::contains("员工姓名", "王"));
    b.setFiltered(true);
    EXPECT_EQ(names(b), (QStringList{"王芳", "王强"}));
    EXPECT_EQ(names(a), (QStringList{"王芳", "李娜", "王强", "赵敏"}));
    EXPECT_EQ(a.currentRow(), 2);
    EXPECT_EQ(a.field("员工姓名").asString(), "王强");

    // Different parameter values are different rows; the same values share.
    const QString byDept = QStringLiteral("select * from [员工信息] where [所在部门]=:bm");
    // addStaff puts everybody in 门市部, so p and r find four rows and q, asking for 摄影部, finds none.
    DataSet p(&db.conn(), "p", byDept), q(&db.conn(), "q", byDept), r(&db.conn(), "r", byDept);
    p.setParam("bm", "门市部");
    q.setParam("bm", "摄影部");
    r.setParam("bm", "门市部");
    p.open();
    q.open();
    r.open();
    EXPECT_FALSE(p.sharesRowsWith(q));
    EXPECT_TRUE(p.sharesRowsWith(r));
    EXPECT_EQ(q.recordCount(), 0);
    EXPECT_EQ(r.recordCount(), 4);
}

TEST(SharedRows, APostedEditedOrDeletedRowShowsInEveryListThatSharesIt)
{
    TestDb db;
    addStaff(db, {"王芳", "李娜", "赵敏"});
    DataSet a(&db.conn(), "a", kStaff), b(&db.conn(), "b", kStaff);
    a.open();
    b.open();
    // The three seeded rows all pass this filter; it only matters for the 后期部 row added later.
    // Index 2 is therefore 赵敏 in both data sets.
    b.setFilter(Filter::notEquals("所在部门", "后期部"));
    b.setFiltered(true);
    b.moveTo(2);
    DataSetModel grid(&b);
    QSignalSpy changed(&grid, &QAbstractItemModel::dataChanged);

    // Rows are posted through a alone; b and its grid must follow without being reopened.
    a.append();
    a.setField("员工姓名", "孙悦");
    a.setField("所在部门", "门市部");
    a.post();
    a.append();
    a.setField("员工姓名", "周婷");
    a.setField("所在部门", "后期部");  // outside b's filter
    a.post();
    EXPECT_EQ(names(b), (QStringList{"王芳", "李娜", "赵敏", "孙悦"}));
    EXPECT_EQ(b.currentRow(), 2);
    EXPECT_EQ(grid.rowCount(), 4);
    // The new row shows as the file holds it, autonumber included.
    EXPECT_EQ(b.rows().back().integer("编号"), db.number("select [编号] from [员工信息] where [员工姓名]='孙悦'"));

    a.moveTo(1);
    a.edit();
    a.setField("员工姓名", "李娜娜");
    a.post();
    EXPECT_EQ(b.rows()[1].text("员工姓名"), "李娜娜");
    EXPECT_GE(changed.count(), 1);
    // Column 1 is the second selected column, 员工姓名.
    EXPECT_EQ(grid.data(grid.index(1, 1)).toString(), "李娜娜");

    a.moveTo(0);
    a.deleteRow();  // before b's current row: b stays on 赵敏
    EXPECT_EQ(names(b), (QStringList{"李娜娜", "赵敏", "孙悦"}));
    EXPECT_EQ(b.field("员工姓名").asString(), "赵敏");
    // Three seeded rows plus two appended less one deleted make 4 in the file, although b shows 3
    // because 周婷 is filtered out.
    EXPECT_EQ(db.number("select count(*) from [员工信息]"), 4);

    // Opening a third one while nothing else changed the file reads nothing and shows the same rows.
    DataSet c(&db.conn(), "c", kStaff);
    c.open();
    EXPECT_TRUE(c.sharesRowsWith(a));
    EXPECT_EQ(names(c), (QStringList{"李娜娜", "赵敏", "孙悦", "周婷"}));
}

TEST(SharedRows, AfterTheFileChangesAnOpenReadsTheRowsAgainForAllOfThem)
{
    TestDb db;
    addStaff(db, {"王芳", "李娜"});
    DataSet a(&db.conn(), "a", kStaff), b(&db.conn(), "b", kStaff);
    a.open();
    a.moveTo(1);
    b.open();
    ASSERT_TRUE(a.sharesRowsWith(b));
    QSignalSpy aReset(&a, &DataSet::reset);

    // Written past the data sets: their rows no longer hold what the file holds.
    db.dm().update("员工信息", {{"基本工资", 2500}}, {{"员工姓名", "王芳"}});
    addStaff(db, {"赵敏"});
    // Only b is asked to read again, yet a must get the new rows too, signal a reset and stay on
    // index 1.
    b.requery();
    EXPECT_TRUE(a.sharesRowsWith(b));
    EXPECT_EQ(names(a), (QStringList{"王芳", "李娜", "赵敏"}));
    EXPECT_EQ(a.rows()[0].money("基本工资"), Money::fromYuan(2500));
    EXPECT_EQ(a.currentRow(), 1);  // kept its place
    EXPECT_GE(aReset.count(), 1);

    // A rolled-back write leaves both showing the file.
    {
        // No commit follows, so leaving the block rolls the insert back. Inside the block b
        // already counts the uncommitted fourth row.
        Transaction tx(db.conn());
        a.append();
        a.setField("员工姓名", "回滚");
        a.post();
        EXPECT_EQ(b.recordCount(), 4);
    }
    EXPECT_EQ(names(a), (QStringList{"王芳", "李娜", "赵敏"}));
    EXPECT_EQ(names(b), (QStringList{"王芳", "李娜", "赵敏"}));

    // Closing one leaves the other's rows; reconnecting makes the next open read again.
    b.close();
    EXPECT_EQ(a.recordCount(), 3);
    db.conn().close();
    db.conn().open();
    b.open();
    EXPECT_TRUE(b.sharesRowsWith(a));
    EXPECT_EQ(names(b), (QStringList{"王芳", "李娜", "赵敏"}));
}

TEST(SharedRows, ABatchListKeepsItsPendingRowsToItself)
{
    TestDb db;
    addStaff(db, {"王芳"});
    DataSet batch(&db.conn(), "batch", kStaff), plain(&db.conn(), "plain", kStaff);
    // Batch mode is set before the open, and it keeps this data set apart even though its select
    // text equals the other's.
    batch.setBatchMode(true);
    batch.open();
    plain.open();
    EXPECT_FALSE(batch.sharesRowsWith(plain));
    batch.append();
    batch.setField("员工姓名", "待写");
    // In batch mode post() only keeps the row in this data set; updateBatch() writes it to the
    // file, and plain requeries before it is compared.
    batch.post();
    EXPECT_EQ(plain.recordCount(), 1);
    batch.updateBatch();
    EXPECT_EQ(db.number("select count(*) from [员工信息]"), 2);
    plain.requery();
    EXPECT_EQ(names(plain), (QStringList{"王芳", "待写"}));
}
