/*
 * Fills the test database with direct row inserts, so a pay test can set up staff, rates, orders
 * and shoots without the program's own save code. Rows refer to one another by plain text, the
 * staff name and the order number, and the helpers check neither; a test can therefore credit
 * somebody who has no staff row. The usual path is to write the rows, let the test compute the
 * wage sheet, then read the result back with wageRow() and count(). A second fixture builds on the
 * first for tests that open windows.
 */
#pragma once

#include "FinanceFixture.h"
#include "Record.h"

#include <QString>

namespace pelm::test {

// The finance fixture with the rows staff pay reads: staff, rewards and penalties, commission
// settings, photo orders, shoot staff and sales lines.
// The wages and deductions of a staff row.
struct Wages {
    // Tests fill these by position, so the order of the fields matters. {2000, 100, 300, 150, 50}
    // adds the first three and takes off the last two: 2400 - 200 = 2200 gross. Swapping two
    // fields would change those tests without a compile error.
    double basic = 0;
    double seniority = 0;
    double position = 0;
    double pension = 0;
    double medical = 0;
};

class StaffPayTest : public FinanceTest {
protected:
    // Without wages the five amounts are stored as 0, not Null; a test that needs Null has to
    // update the row afterwards.
    void staff(const QString& name, const QString& department = QStringLiteral("门市部"), const Wages& w = {})
    {
        db.dm().insert(QStringLiteral("员工信息"), {{QStringLiteral("员工姓名"), name},
                                                   {QStringLiteral("所在部门"), department},
                                                   {QStringLiteral("基本工资"), w.basic},
                                                   {QStringLiteral("工龄工资"), w.seniority},
                                                   {QStringLiteral("岗位工资"), w.position},
                                                   {QStringLiteral("养老保险"), w.pension},
                                                   {QStringLiteral("医疗保险"), w.medical}});
    }
    // Hands back what the insert returns, as penalty() does.
    qint64 reward(const QString& name, double amount, const QDate& day, const QString& reason = QStringLiteral("全勤"))
    {
        return db.dm().insert(QStringLiteral("员工奖励"), {{QStringLiteral("员工姓名"), name},
                                                          {QStringLiteral("奖励原因"), reason},
                                                          {QStringLiteral("奖励金额"), amount},
                                                          {QStringLiteral("奖励日期"), day},
                                                          {QStringLiteral("经理签字"), QStringLiteral("王经理")}});
    }
    // Unlike a reward, the row is stored with an empty manager's signature.
    qint64 penalty(const QString& name, double amount, const QDate& day, const QString& reason = QStringLiteral("迟到"))
    {
        return db.dm().insert(QStringLiteral("员工处罚"), {{QStringLiteral("员工姓名"), name},
                                                          {QStringLiteral("处罚原因"), reason},
                                                          {QStringLiteral("处罚金额"), amount},
                                                          {QStringLiteral("处罚日期"), day},
                                                          {QStringLiteral("经理签字"), QString()}});
    }
    void mode(int stored)
    {
        // The update has no where clause and inserts nothing, so it needs the settings row to
        // exist already. The pay tests use 0 for commission by amount and other values for
        // commission by employee.
        db.dm().exec(QStringLiteral("update [贵宾条件] set [提成方式]=:m"), {{QStringLiteral("m"), stored}});
    }
    // The threshold is the total from which the two rates apply: with rows 0, 5000 and 10000, a
    // total of 5000.00 takes the row 5000 and 4999.99 the row 0.
    void bracket(double threshold, const QVariant& r1, const QVariant& r2)
    {
        db.dm().exec(QStringLiteral("insert into [金额业绩提成] ([满以下金额],[一次业绩提成],[二次业绩提成]) values (:t,:a,:b)"),
                     {{QStringLiteral("t"), threshold}, {QStringLiteral("a"), r1}, {QStringLiteral("b"), r2}});
    }
    // The rates are QVariant so that a test can store text such as "0..1", which a double could
    // not carry. Calling it twice for one name inserts two rows.
    void personal(const QString& name, const QVariant& r1, const QVariant& r2)
    {
        db.dm().exec(QStringLiteral("insert into [员工业绩提成] ([员工姓名],[一次业绩提成],[二次业绩提成]) values (:n,:a,:b)"),
                     {{QStringLiteral("n"), name}, {QStringLiteral("a"), r1}, {QStringLiteral("b"), r2}});
    }
    void order(const QString& no, const QDate& booked, const QString& maker = {}, double price = 0, double discount = 0,
               double selectionPaid = 0, int packagePhotos = 0, int selectedPhotos = 0, int givenPhotos = 0,
               const QString& package = QStringLiteral("浪漫经典"))
    {
        // The membership number is "V" plus the order number, the same value shoot() writes, so an
        // order and its shoots agree on both keys.
        db.dm().insert(QStringLiteral("摄影流程"), {{QStringLiteral("客户编号"), no},
                                                   {QStringLiteral("会员编号"), QStringLiteral("V") + no},
                                                   {QStringLiteral("套系名称"), package},
                                                   {QStringLiteral("套系价格"), price},
                                                   {QStringLiteral("套系打折"), discount},
                                                   {QStringLiteral("预约时间"), booked},
                                                   {QStringLiteral("制单人"), maker},
                                                   {QStringLiteral("选片收款"), selectionPaid},
                                                   {QStringLiteral("套系张数"), packagePhotos},
                                                   {QStringLiteral("选片张数"), selectedPhotos},
                                                   {QStringLiteral("赠送张数"), givenPhotos},
                                                   {QStringLiteral("预约"), true}});
    }
    // A shoot-staff row as the shoot window writes it (empty text for a role nobody took).
    void shoot(const QString& no, const QDate& day, const QString& photographer, const QString& makeup = {},
               const QString& assistant = {}, const QString& retoucher = {})
    {
        db.dm().insert(QStringLiteral("拍照服务人员"), {{QStringLiteral("会员卡号"), QStringLiteral("V") + no},
                                                       {QStringLiteral("客户编号"), no},
                                                       {QStringLiteral("拍照日期"), day},
                                                       {QStringLiteral("摄影师"), photographer},
                                                       {QStringLiteral("摄影助理"), assistant},
                                                       {QStringLiteral("化妆师"), makeup},
                                                       {QStringLiteral("化妆助理"), QString()},
                                                       {QStringLiteral("数码美工"), retoucher},
                                                       {QStringLiteral("美工助理"), QString()}});
    }
    void sale(const QDate& day, const QString& goods, int quantity, double price, const QString& seller,
              const QString& route = QStringLiteral("摄影增加商品"))
    {
        // The total is worked out here from quantity and price, so a row cannot be given a total
        // that disagrees with them.
        db.dm().insert(QStringLiteral("销售单明细"), {{QStringLiteral("销售日期"), day},
                                                     {QStringLiteral("商品名称"), goods},
                                                     {QStringLiteral("数量"), quantity},
                                                     {QStringLiteral("单价"), price},
                                                     {QStringLiteral("总金额"), quantity * price},
                                                     {QStringLiteral("门市人员"), seller},
                                                     {QStringLiteral("销售途径"), route}});
    }
    // The row of 员工工资 of one employee.
    Record wageRow(const QString& name)
    {
        const auto r = db.dm().firstOf(QStringLiteral("select * from [员工工资] where [员工姓名]=:n"), {{QStringLiteral("n"), name}});
        // Throwing ends the test at once with a clear reason, where an empty record could let a
        // check for a zero amount pass.
        if (!r)
            throw std::runtime_error("no wage row");
        return *r;
    }
    qint64 count(const QString& table)
    {
        // A table name cannot be a bound parameter in SQL, so it is put into the text; the
        // brackets keep it one identifier.
        return static_cast<qint64>(db.number(QStringLiteral("select count(*) from [%1]").arg(table)));
    }
};

// The windows offscreen with "today" pinned to 20 March 2024.
class StaffPayWindowTest : public StaffPayTest {
protected:
    void SetUp() override
    {
        // The clock is pinned before the windows are registered, so code that reads the pinned
        // time sees 20 March from the start.
        ui.pinClock(QDateTime(d(2024, 3, 20), QTime(17, 30)));
        RegisterFinanceWindows();
    }
    void TearDown() override
    {
        // The windows go first, while the current operator is still set; clearing it afterwards
        // keeps one test's operator out of the next.
        destroyWindows();
        CurrentOperator.clear();
    }

    // As a member it is destroyed after TearDown(), so it outlives the windows closed there.
    ui::ScriptedUi ui;
};

} // namespace pelm::test
