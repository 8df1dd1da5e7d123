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
    EXPECT_TRUE(model.setData(model.index(0, issued), Qt::Unchecked, Qt::CheckStateRole));
    EXPECT_EQ(db.number("select [出库] from [摄影增加商品]"), 0);

    ds.close();
    EXPECT_EQ(model.rowCount(), 0);
}
