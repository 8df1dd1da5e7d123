/*
 * Gives each order test its own database and scripted dialogs, plus helpers that insert rows
 * directly, so that a test states its starting data and then runs the code under test over it. The
 * operator and studio name live outside the fixture and are set before and cleared after each
 * test. The helpers share one convention: a customer number ties an order to its goods lines, step
 * row and shoot staff, and the helpers do not check that the order exists. Reading helpers query
 * the same database, so they see what was stored and not what a window shows.
 */
#pragma once

#include "Money.h"
#include "PelmarDM.h"
#include "ScriptedUi.h"
#include "Session.h"
#include "TestDb.h"
#include "WindowRegistry.h"
#include "Yuan.h"
#include "FulfilmentWindows.h"

#include <gtest/gtest.h>

namespace pelm::test {

// A fresh delivered database, the scripted dialogs and 超级用户 at the counter, with helpers for the
// orders, goods lines, staff and rights a selection works on. The windows of the orders are
// registered, none is created: a test creates what it uses through the accessors.
class SelectionTest : public ::testing::Test {
protected:
    // A derived fixture must call this before adding its own rows or opening a window.
    void SetUp() override
    {
        CurrentOperator = kSuperUser;
        RegisterFulfilmentWindows();
    }
    void TearDown() override
    {
        // Windows go first, while db and ui still exist: gtest destroys the fixture's members only
        // after TearDown has returned.
        destroyWindows();
        CurrentOperator.clear();
        StudioName.clear();
    }

    static QString u8(const char* s) { return QString::fromUtf8(s); }

    // Reads the first column of the first row, whatever it is called. No row also gives 0, so a 0
    // does not tell a missing row from a stored zero.
    double number(const QString& sql, const Params& params = {})
    {
        const auto row = db.dm().firstOf(sql, params);
        return row ? row->value(row->fieldNames().value(0)).toDouble() : 0;
    }
    // Counts the rows that match every given column, or the whole table without conditions. {{单价,
    // 80}} becomes "where [单价]=:p0" with p0 bound to 80. A null cannot be looked for this way,
    // since "=" does not match null in SQL.
    int rows(const char* table, const Params& where = {})
    {
        QString sql = QStringLiteral("select count(*) as n from [%1]").arg(u8(table));
        QStringList terms;
        Params params;
        int i = 0;
        for (const auto& [column, value] : where) {
            const QString p = QStringLiteral("p%1").arg(i++);
            terms << QStringLiteral("[%1]=:%2").arg(column, p);
            params.push_back({p, value});
        }
        if (!terms.isEmpty())
            sql += QStringLiteral(" where ") + terms.join(QStringLiteral(" and "));
        return static_cast<int>(number(sql, params));
    }
    // Ordered by rowid so that tests can address an order's lines by position.
    std::vector<Record> all(const char* table, const char* key)
    {
        return db.dm().allOf(QStringLiteral("select * from [%1] where [客户编号]=:k order by rowid").arg(u8(table)),
                             {{QStringLiteral("k"), u8(key)}});
    }
    // Uses EXPECT because gtest's ASSERT macros cannot be used in a function that returns a value.
    // A missing order is reported with its number and the test goes on with an empty record.
    Record order(const char* no)
    {
        const auto row = db.dm().ADOQ_sylckhbhxx.first({{QStringLiteral("khbh"), u8(no)}});
        EXPECT_TRUE(row.has_value()) << no;
        return row.value_or(Record());
    }

    // An open order (booked, not picked up) with its money, as a booking and a shoot leave it.
    void addOrder(const char* no, const char* card, double receivable, double received, Params more = {})
    {
        // The debt is worked out here from the two arguments, 3000 and 1300 giving 1700. An
        // override of 应收款 or 已收款 through more does not adjust it.
        Params values{{u8("客户编号"), u8(no)},       {u8("会员编号"), u8(card)},        {u8("男宾姓名"), u8("张伟")},
                      {u8("女宾姓名"), u8("李娜")},   {u8("套系名称"), u8("浪漫套系")},  {u8("套系价格"), 1200},
                      {u8("预约"), true},             {u8("拍照"), true},                {u8("取件"), false},
                      {u8("应收款"), receivable},     {u8("已收款"), received},          {u8("欠款"), receivable - received},
                      {u8("制单人"), u8("王芳")},     {u8("套系张数"), 30}};
        // An override replaces the default in place, so that no column is named twice in the
        // insert; other columns are appended. With {套系张数, 0} the 30 above becomes 0, while 选片收款 is
        // added.
        for (auto& v : more) {
            bool replaced = false;
            for (auto& existing : values)
                if (existing.first == v.first) {
                    existing.second = v.second;
                    replaced = true;
                }
            if (!replaced)
                values.push_back(v);
        }
        db.dm().insert(u8("摄影流程"), values);
    }
    // Starts all eight steps as not done: an empty employee and a null date each. The list order
    // is the step index the rules use, 导入片 being 0 and 验收 being 7.
    void addStepRow(const char* no, const char* card)
    {
        Params steps{{u8("会员编号"), u8(card)}, {u8("客户编号"), u8(no)}};
        for (const char* step : {"导入片", "粗选", "调色", "核对", "选片", "美工", "装裱", "验收"}) {
            steps.push_back({u8(step), QString()});
            steps.push_back({u8(step) + u8("时间"), QVariant()});
        }
        db.dm().insert(u8("客户状态"), steps);
    }
    // The price given here is what a replaced package line is credited with, per piece.
    void addGoods(const char* code, const char* name, double price)
    {
        db.dm().insert(u8("商品信息"), {{u8("商品编号"), u8(code)}, {u8("商品名称"), u8(name)}, {u8("卖价"), price},
                                        {u8("商品分类"), u8("相册")}, {u8("商品属性"), u8("实物商品")}});
    }
    // A package line; an issued one carries its production marks.
    qint64 addPackageLine(const char* no, const char* card, const char* code, const char* name, int quantity, bool issued = false)
    {
        Params v{{u8("会员编号"), u8(card)}, {u8("客户编号"), u8(no)}, {u8("商品编号"), u8(code)}, {u8("商品名称"), u8(name)},
                 {u8("数量"), quantity},     {u8("出库"), issued}};
        // An open line leaves these columns out of the insert altogether, so tests can tell kept
        // marks from absent ones.
        if (issued) {
            v.push_back({u8("制作完成"), true});
            v.push_back({u8("完成日期"), u8("2026-06-01")});
            v.push_back({u8("负责人"), u8("赵美工")});
            v.push_back({u8("取件日期"), u8("2026-07-01")});
        }
        return db.dm().insert(u8("摄影套系商品"), v);
    }
    // Issued sets only the 出库 flag here; unlike a package line, no production marks are added.
    qint64 addExtraLine(const char* no, const char* card, const char* code, const char* name, double price, int quantity,
                        bool issued = false)
    {
        return db.dm().insert(u8("摄影增加商品"), {{u8("会员编号"), u8(card)}, {u8("客户编号"), u8(no)}, {u8("商品编号"), u8(code)},
                                                   {u8("商品名称"), u8(name)}, {u8("单价"), price}, {u8("数量"), quantity},
                                                   {u8("服务人员"), u8("王芳")}, {u8("出库"), issued}});
    }
    void addReplacedLine(const char* no, const char* card, const char* code, const char* name, double price, int quantity)
    {
        db.dm().insert(u8("摄影替换商品"), {{u8("会员编号"), u8(card)}, {u8("客户编号"), u8(no)}, {u8("商品编号"), u8(code)},
                                            {u8("商品名称"), u8(name)}, {u8("单价"), price}, {u8("数量"), quantity}});
    }
    // Each call adds another row, so one order can have several; the selection goes by the first.
    void addShootStaff(const char* no, const char* photographer)
    {
        db.dm().insert(u8("拍照服务人员"), {{u8("客户编号"), u8(no)}, {u8("摄影师"), u8(photographer)},
                                            {u8("摄影助理"), u8("小周")}, {u8("化妆师"), u8("小吴")}});
    }
    void addStaff(const char* name)
    {
        db.dm().insert(u8("员工信息"), {{u8("员工姓名"), u8(name)}, {u8("所在部门"), u8("门市部")}});
    }
    // One right of an operator (the operator need not exist for the check).
    void grant(const char* operatorName, const char* function, bool granted)
    {
        // Removing the old row first keeps one row for each operator and function, so a later
        // grant replaces an earlier one.
        db.dm().remove(u8("工作人员操作权限"), {{u8("操作人员"), u8(operatorName)}, {u8("系统功能名称"), u8(function)}});
        db.dm().insert(u8("工作人员操作权限"), {{u8("操作人员"), u8(operatorName)}, {u8("系统功能名称"), u8(function)},
                                                {u8("操作权限"), granted}});
    }
    // Leaves a single row of conditions. The rate is the money that earns one point: at 10, an
    // amount of 1234.56 earns 123.46 points, and at 0 none.
    void setMoneyPerPoint(double rate)
    {
        db.dm().remove(u8("贵宾条件"), {});
        db.dm().insert(u8("贵宾条件"), {{u8("消费金额"), 5000}, {u8("消费积分"), rate}, {u8("提成方式"), 0}});
    }

    std::vector<QString> texts() const { return ui.texts(); }

    TestDb db;
    ui::ScriptedUi ui;
};

// The selection window's studio and its three staff.
class SelectionWindowTest : public SelectionTest {
protected:
    void SetUp() override
    {
        SelectionTest::SetUp();
        // The studio name opens the headings of the printed vouchers, so the expected headings in
        // the window tests depend on it. The base TearDown clears it again.
        StudioName = u8("示例婚纱摄影");
        for (const char* name : {"王芳", "小李", "赵摄影"})
            addStaff(name);
    }
};

} // namespace pelm::test
