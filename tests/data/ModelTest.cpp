/*
 * Puts a DataSetModel over rows read from a test database and checks what a table view would be
 * given for a cell: its text, check state, alignment and kind. The model is attached while the
 * data set is still closed, so the rows have to reach it through open and leave again through
 * close. The tests address cells by field name, turned into a column number by the data set, and
 * one of them follows a tick from the model down to the stored row.
 */
#include "DataSetModel.h"
#include "TestDb.h"

#include <gtest/gtest.h>

using namespace pelm;
using pelm::test::TestDb;

TEST(DataSetModel, ShowsMoneyChecksAndCentredTitlesAndFollowsTheDataSet)
{
    TestDb db;
    db.exec("insert into [摄影增加商品] ([客户编号],[商品名称],[单价],[数量],[出库]) values ('KH1','相框',12.5,2,1)");
    DataSet& ds = db.dm().ADOQ_syzjspkhbh;
    DataSetModel model(&ds);
    // The query has not run yet, so the model must report no rows here and pick up the row after
    // open without being rebuilt.
    EXPECT_EQ(model.rowCount(), 0);
    ds.setParam("khbh", "KH1");
    ds.open();
    ASSERT_EQ(model.rowCount(), 1);
    const int price = ds.fieldIndex("单价"), issued = ds.fieldIndex("出库");
    EXPECT_EQ(model.data(model.index(0, price)).toString(), "12.50");
    EXPECT_EQ(model.data(model.index(0, issued), Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_EQ(model.headerData(price, Qt::Horizontal).toString(), "单价");
    EXPECT_EQ(model.headerData(price, Qt::Horizontal, Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));

    // Only columns made checkable can be ticked, and a tick edits the row.
    EXPECT_FALSE(model.setData(model.index(0, issued), Qt::Unchecked, Qt::CheckStateRole));
    model.setCheckableColumn(issued, true);
    EXPECT_TRUE(model.flags(model.index(0, issued)) & Qt::ItemIsUserCheckable);
    // No post is called after this, yet the stored 1 must read back as 0 straight from the table.
    EXPECT_TRUE(model.setData(model.index(0, issued), Qt::Unchecked, Qt::CheckStateRole));
    EXPECT_EQ(db.number("select [出库] from [摄影增加商品]"), 0);

    ds.close();
    EXPECT_EQ(model.rowCount(), 0);
}

// Money and counts line up on the right, whether stored or computed; text and dates stay on the left.
// A computed money column shows two decimals once it is named as money; any other computed number is a count.
TEST(DataSetModel, MoneyAndCountsAreRightAlignedAndNamedComputedMoneyShowsCents)
{
    TestDb db;
    db.exec("insert into [交款明细] ([客户编号],[交款项目],[金额],[交款时间]) values ('KH1','预约收款',-1100,'2026-06-15')");
    db.exec("insert into [摄影增加商品] ([客户编号],[商品名称],[单价],[数量]) values ('KH1','相框',12.5,3)");
    // Both tables hold one row for KH1, so the join yields one row: count(*) is 1, sum is 3, and
    // 12.5*3 gives the 37.50 expected below.
    DataSet ds(&db.conn(), "kinds",
               "select j.[客户编号],j.[交款项目],j.[金额],j.[交款时间],s.[数量],s.[单价]*s.[数量] as [总金额],"
               "count(*) as [笔数],sum(s.[数量]) as [张数],j.[交款项目]||'(补)' as [项目],s.[出库] "
               "from [交款明细] j,[摄影增加商品] s where j.[客户编号]=s.[客户编号] group by j.[客户编号]");
    DataSetModel model(&ds);
    model.setMoneyFields({"总金额"});
    ds.open();
    ASSERT_EQ(model.rowCount(), 1);

    using Kind = DataSetModel::CellKind;
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    const struct {
        const char* field;
        Kind kind;
        const char* shown;
        bool rightAligned;
    } cases[] = {
        {"客户编号", Kind::Text, "KH1", false},
        {"交款项目", Kind::Text, "预约收款", false},
        {"金额", Kind::Money, "-1100.00", true},
        {"交款时间", Kind::Date, "2026-06-15", false},
        {"数量", Kind::Count, "3", true},
        {"总金额", Kind::Money, "37.50", true},  // computed, named as money
        {"笔数", Kind::Count, "1", true},
        {"张数", Kind::Count, "3", true},
        {"项目", Kind::Text, "预约收款(补)", false},  // computed text
        {"出库", Kind::YesNo, "", false},
    };
    for (const auto& c : cases) {
        const QModelIndex i = model.index(0, ds.fieldIndex(QString::fromUtf8(c.field)));
        ASSERT_TRUE(i.isValid()) << c.field;
        EXPECT_EQ(model.cellKind(i), c.kind) << c.field;
        EXPECT_EQ(model.data(i).toString(), QString::fromUtf8(c.shown)) << c.field;
        // The model may give no alignment at all. An invalid value counts as not right-aligned, so
        // the false cases accept it as well as any other alignment.
        const QVariant align = model.data(i, Qt::TextAlignmentRole);
        EXPECT_EQ(align.isValid() && Qt::Alignment(align.toInt()) == right, c.rightAligned) << c.field;
    }
}
