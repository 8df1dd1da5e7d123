/*
 * Checks the reading side of the data layer: one-off lookups, parameter matching, and the
 * conversion of stored values to typed ones. A lookup runs a data set's SQL with the caller's own
 * parameters and returns detached records, so a set that is open in a grid must keep its rows,
 * cursor, filter and signals untouched. The tests set up such a grid, run lookups beside it, and
 * then compare state and signal counts. Later tests cover what a record does with missing fields,
 * nulls, unreadable dates and the many spellings of yes and no.
 */
#include "DataSetModel.h"
#include "DbError.h"
#include "TestDb.h"

#include <QItemSelectionModel>
#include <QSignalSpy>
#include <functional>
#include <gtest/gtest.h>

using namespace pelm;
using pelm::test::TestDb;

namespace {

void addGoods(TestDb& db, const char* code, double price)
{
    db.dm().insert("商品信息", {{"商品编号", QString::fromUtf8(code)}, {"商品名称", QStringLiteral("相册") + code},
                                {"卖价", price}, {"商品属性", "实物商品"}});
}

} // namespace

// Opens one data set with a parameter and another behind a model with a filter, a selection and a
// cursor, then runs lookups on both and checks that nothing visible has moved.
TEST(Reads, LookupsLeaveTheLoadedRowsCursorParametersAndGridAlone)
{
    TestDb db;
    for (const char* code : {"A01", "A02", "A03", "A04", "A05"})
        addGoods(db, code, 100);
    DataSet& ds = db.dm().ADOQ_spbhxx;  // where [商品编号]=:spbh, shown in a grid
    ds.setParam("spbh", "A03");
    ds.open();
    DataSet& list = db.dm().ADODS_xzsp;  // every goods, order by code, in another grid
    list.open();
    // The filter keeps A02 to A05 out of five goods, so row 2 counted from 0 is A04. The
    // unfiltered list would have A03 there, which lets the later checks tell the two apart.
    list.setFilter(Filter::atLeast("商品编号", "A02"));
    list.setFiltered(true);
    DataSetModel model(&list);
    QItemSelectionModel selection(&model);
    selection.setCurrentIndex(model.index(2, 1), QItemSelectionModel::SelectCurrent);
    list.moveTo(2);  // A04
    // The spies are created after the opening, filtering and moving above, so what they count
    // comes from the reads below.
    QSignalSpy resets(&list, &DataSet::reset), moves(&list, &DataSet::currentChanged),
        lookupResets(&ds, &DataSet::reset), modelResets(&model, &QAbstractItemModel::modelReset);

    const std::optional<Record> a05 = ds.first({{"spbh", "A05"}});
    ASSERT_TRUE(a05);
    EXPECT_EQ(a05->text("商品编号"), "A05");
    EXPECT_FALSE(ds.first({{"spbh", "NOPE"}}));
    EXPECT_TRUE(ds.exists({{"spbh", "A01"}}));
    // The name is written with its colon here. It must mean the same parameter, since a name the
    // statement does not know raises a DbError.
    EXPECT_FALSE(ds.exists({{":spbh", "ZZZ"}}));
    EXPECT_EQ(ds.all({{"spbh", "A02"}}).size(), 1u);
    EXPECT_EQ(list.all().size(), 5u);  // the SQL's rows, not the filtered ones
    EXPECT_TRUE(list.first({}));
    const std::vector<Record> shown = list.rows();
    ASSERT_EQ(shown.size(), 4u);  // the loaded, filtered rows
    EXPECT_EQ(shown[0].text("商品编号"), "A02");
    EXPECT_EQ(list.current().text("商品编号"), "A04");

    // The lookup object still holds what it was opened with, and re-reads it so.
    EXPECT_EQ(ds.recordCount(), 1);
    EXPECT_EQ(ds.field("商品编号").asString(), "A03");
    EXPECT_EQ(ds.param("spbh").toString(), "A03");
    // Requery takes the parameters kept in the data set. If a lookup had left its own value
    // behind, this would load that row instead of A03.
    ds.requery();
    EXPECT_EQ(ds.field("商品编号").asString(), "A03");
    // The grid's data set and its selection did not move.
    EXPECT_EQ(list.currentRow(), 2);
    EXPECT_EQ(list.recordCount(), 4);
    EXPECT_EQ(selection.currentIndex().row(), 2);
    EXPECT_EQ(resets.count(), 0);
    EXPECT_EQ(moves.count(), 0);
    EXPECT_EQ(modelResets.count(), 0);
    EXPECT_EQ(lookupResets.count(), 2);  // the requery's close and open only

    // A statement of the caller's own through the data module touches no named object.
    db.dm().ADOQ_change.setSql("select 1");
    // A04 and A05 match at 100 each, which gives the 200 checked below.
    const auto sum = db.dm().firstOf("select sum([卖价]) as [合计] from [商品信息] where [商品编号]>=:a", {{"a", "A04"}});
    ASSERT_TRUE(sum);
    EXPECT_EQ(sum->money("合计"), Money::fromYuan(200.0));
    EXPECT_EQ(db.dm().allOf("select * from [商品信息] order by [商品编号] desc").front().text("商品编号"), "A05");
    EXPECT_EQ(db.dm().ADOQ_change.sql(), "select 1");
}

TEST(Reads, ParametersMustMatchTheStatement)
{
    TestDb db;
    DataSet& ds = db.dm().ADOQ_spbhxx;
    // The expect text is the parameter name that the error message must contain, so a typo can be
    // found from the message alone.
    struct Case { Params params; const char* expect; };
    const Case cases[] = {
        {{}, "spbh"},                                   // no value for a parameter
        {{{"spbh", "A"}, {"spxx", "B"}}, "spxx"},       // a value for no parameter (a typo)
    };
    for (const Case& c : cases) {
        try {
            ds.first(c.params);
            FAIL() << c.expect;
        } catch (const DbError& e) {
            EXPECT_TRUE(e.message().contains(c.expect)) << e.message().toStdString();
        }
        // The same SQL and parameters go through the data module as well, which must refuse them
        // just as the data set does.
        EXPECT_THROW(db.dm().firstOf(ds.sql(), c.params), DbError);
    }
    // A value that looks like SQL is only ever a value.
    EXPECT_FALSE(ds.exists({{"spbh", "' or '1'='1"}}));
}

TEST(Reads, RecordReadsEachKindAndNamesAMissingField)
{
    TestDb db;
    // Mixes native values with text on purpose: one yes/no column gets a bool and another the text
    // "no", and one column is set to Null explicitly.
    db.dm().insert("摄影流程", {{"客户编号", "KH1"}, {"套系价格", 3999.5}, {"选片张数", 40}, {"结婚日期", QDate(2026, 5, 1)},
                                {"预约", true}, {"拍照", "no"}, {"备注信息", QVariant()}});
    const std::optional<Record> r = db.dm().ADOQ_sylckhbhxx.first({{"khbh", "KH1"}});
    ASSERT_TRUE(r);
    EXPECT_EQ(r->text("客户编号"), "KH1");
    // Text from a money column carries two decimals, although the stored number is 3999.5.
    EXPECT_EQ(r->text("套系价格"), "3999.50");
    EXPECT_EQ(r->money("套系价格"), Money::fromYuan(3999.5));
    // This column was left out of the insert and must still read as zero money, not raise an
    // error.
    EXPECT_EQ(r->money("欠款"), Money::fromYuan(0.0));
    EXPECT_EQ(r->integer("选片张数"), 40);
    EXPECT_EQ(r->real("套系价格"), 3999.5);
    EXPECT_EQ(r->date("结婚日期"), QDate(2026, 5, 1));
    EXPECT_FALSE(r->date("拍照时间").isValid());  // Null
    EXPECT_TRUE(r->boolean("预约"));
    EXPECT_FALSE(r->boolean("拍照"));
    EXPECT_TRUE(r->isNull("备注信息"));
    EXPECT_EQ(r->text("备注信息"), "");
    EXPECT_EQ(r->value("选片张数").toInt(), 40);
    // Has asks whether the result contains the column, not whether it holds a value: this field
    // was never filled in.
    EXPECT_TRUE(r->has("会员编号"));
    EXPECT_FALSE(r->has("会员卡号"));
    // Each reader is wrapped in a function so that one loop can show that they all raise an error
    // naming the field, rather than returning an empty value.
    for (const auto& read : std::initializer_list<std::function<void()>>{
             [&] { r->text("会员卡号"); }, [&] { r->money("会员卡号"); }, [&] { r->date("会员卡号"); },
             [&] { r->boolean("会员卡号"); }, [&] { r->isNull("会员卡号"); }}) {
        try {
            read();
            FAIL();
        } catch (const DbError& e) {
            EXPECT_TRUE(e.message().contains("会员卡号")) << e.message().toStdString();
        }
    }
    // An unreadable date text reads as no date, never as a wrong day.
    db.exec("update [摄影流程] set [取件时间]='下周'");
    // The record r was read before the update, so the row is looked up again to see the new text.
    const auto order = db.dm().ADOQ_sylckhbhxx.first({{"khbh", "KH1"}});
    ASSERT_TRUE(order);
    EXPECT_FALSE(order->date("取件时间").isValid());
    // With no row to stand on, current must raise an error instead of handing back an empty
    // record.
    EXPECT_THROW(DataSet(&db.conn(), "empty", "select 1 where 0").current(), DbError);
}

TEST(Reads, OnlyTrueValuesReadAsYes)
{
    struct Case { QVariant v; bool yes; };
    // Numbers count as yes when they are not zero, and so does text holding such a number. Words
    // are compared without regard to case or surrounding blanks; other text, "nan", Null and a
    // byte array all read as no.
    const Case cases[] = {
        {QVariant(), false}, {0, false}, {1, true}, {-1, true}, {2.5, true}, {0.0, false}, {true, true}, {false, false},
        {"1", true}, {"-1", true}, {"true", true}, {"TRUE", true}, {"Yes", true}, {" yes ", true}, {"2", true},
        {"no", false}, {"NO", false}, {"false", false}, {"", false}, {"0", false}, {"0.0", false}, {"nan", false},
        {"abc", false}, {"是", false}, {QByteArray("1"), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Field(c.v, ColumnKind::Boolean).asBoolean(), c.yes) << c.v.toString().toStdString();

    // A rights row holding 'no' grants nothing.
    TestDb db;
    db.exec("insert into [工作人员操作权限] ([操作人员],[系统功能名称],[操作权限]) values ('小王','预约','no'),('小李','预约','yes')");
    const auto right = [&](const char* who) {
        const auto row = db.dm().ADOQ_findgzqx.first({{"czry", QString::fromUtf8(who)}, {"gnmc", "预约"}});
        EXPECT_TRUE(row) << who;
        // A missing rights row gives false as well, but the expectation above reports it, so a
        // failed lookup cannot pass for a refused right.
        return row && row->boolean("操作权限");
    };
    EXPECT_FALSE(right("小王"));
    EXPECT_TRUE(right("小李"));
}
