/*
 * Builds the common ground for the order review and flow-status tests: database rows on one side,
 * checks on window contents on the other. The add helpers insert single rows straight into the
 * tables, so a test must itself keep order numbers, cards and goods codes consistent between them.
 * ReviewTest is enough for rules that need no window; ReviewWindowTest adds registered windows, a
 * fixed clock and staff rows. SetUp runs from base to derived and TearDown the other way round.
 */
#pragma once

#include "EntryKit.h"
#include "FulfilmentWindows.h"
#include "Money.h"
#include "PelmarDM.h"
#include "ScriptedUi.h"
#include "Session.h"
#include "ShddForm.h"
#include "TestDb.h"
#include "WindowRegistry.h"
#include "Yuan.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableView>

#include <gtest/gtest.h>

namespace pelm::test {

// A fresh database, the super user at the counter, and the rows the review and the flow-status
// editor read: orders, goods with purchase prices, goods lines, payments, members and staff.
class ReviewTest : public ::testing::Test {
protected:
    // Both settings live outside the fixture, so TearDown clears them again; otherwise the next
    // test would start with the values of this one.
    void SetUp() override
    {
        CurrentOperator = kSuperUser;
        StudioName = QStringLiteral("示例婚纱摄影");
    }
    void TearDown() override
    {
        CurrentOperator.clear();
        StudioName.clear();
    }

    // An order of the card; open (预约 set, 取件 clear) unless said otherwise.
    qint64 addOrder(const QString& no, const QString& card, const QString& bookedOn, bool booked = true,
                    bool pickedUp = false, const Params& more = {})
    {
        // The names are built from the number, so 新郎KH2 in a field proves which order was loaded.
        Params values{{"客户编号", no},
                      {"会员编号", card},
                      {"男宾姓名", QStringLiteral("新郎") + no},
                      {"女宾姓名", QStringLiteral("新娘") + no},
                      {"套系名称", QStringLiteral("韩式婚纱")},
                      {"预约时间", bookedOn},
                      {"预约", booked},
                      {"取件", pickedUp}};
        // Goes after the eight defaults, so `more` is for further columns; one already set above
        // would stand twice in the list given to insert.
        for (const auto& v : more)
            values.push_back(v);
        return db.dm().insert(QStringLiteral("摄影流程"), values);
    }
    // A sale price well apart from the purchase price shows which of the two a cost was worked out
    // from.
    void addGoods(const QString& code, const QString& name, double purchasePrice, double salePrice = 0)
    {
        db.dm().insert(QStringLiteral("商品信息"), {{"商品编号", code},
                                                   {"商品名称", name},
                                                   {"进价", purchasePrice},
                                                   {"卖价", salePrice},
                                                   {"商品属性", QStringLiteral("实物商品")}});
    }
    // Nothing here checks the code against 商品信息, so a test can add a line whose goods have no row
    // there.
    void addPackageLine(const QString& no, const QString& code, const QString& name, int quantity)
    {
        db.dm().insert(QStringLiteral("摄影套系商品"),
                       {{"客户编号", no}, {"商品编号", code}, {"商品名称", name}, {"数量", quantity}});
    }
    void addExtraLine(const QString& no, const QString& code, const QString& name, double price, int quantity,
                      const QString& staff = QStringLiteral("赵敏"))
    {
        db.dm().insert(QStringLiteral("摄影增加商品"), {{"客户编号", no},
                                                       {"商品编号", code},
                                                       {"商品名称", name},
                                                       {"单价", price},
                                                       {"数量", quantity},
                                                       {"服务人员", staff}});
    }
    void addReplacedLine(const QString& no, const QString& code, const QString& name, double price, int quantity)
    {
        // Replaced goods have a table of their own, which lets the cost test show that they are
        // not counted.
        db.dm().insert(QStringLiteral("摄影替换商品"),
                       {{"客户编号", no}, {"商品编号", code}, {"商品名称", name}, {"单价", price}, {"数量", quantity}});
    }
    void addPayment(const QString& no, const QString& kind, double amount, const QString& on,
                    const QString& staff = QStringLiteral("赵敏"))
    {
        db.dm().insert(QStringLiteral("交款明细"), {{"客户编号", no},
                                                   {"交款项目", kind},
                                                   {"金额", amount},
                                                   {"交款时间", on},
                                                   {"门市人员", staff},
                                                   {"业绩项目", QStringLiteral("一次业绩")},
                                                   {"操作人员", kSuperUser}});
    }
    void addMember(const QString& card, double spent, double earned, double left)
    {
        db.dm().insert(QStringLiteral("贵宾信息"),
                       {{"会员卡号", card}, {"消费汇总", spent}, {"会员积分", earned}, {"剩余积分", left}});
    }
    void addStaff(const QString& name) { db.dm().insert(QStringLiteral("员工信息"), {{"员工姓名", name}}); }

    // Counts come back as double too, so a `count(*)` is compared with a plain 0 or 1.
    double number(const QString& sql, const Params& params = {}) { return db.dm().sum(sql, params); }
    Record order(const QString& no)
    {
        auto row = db.dm().firstOf(QStringLiteral("select * from [摄影流程] where [客户编号]=:n"), {{"n", no}});
        // ASSERT needs a void function, so this is an EXPECT: a missing order fails the test, and
        // the caller goes on with an empty Record.
        EXPECT_TRUE(row.has_value()) << no.toStdString();
        return row.value_or(Record());
    }

    // Declared before ui, so it is constructed first and destroyed last.
    TestDb db;
    ui::ScriptedUi ui;
};

// The review's and the flow-status editor's windows on that database, "today" pinned to 31 March
// 2024 and two staff to choose from.
class ReviewWindowTest : public ReviewTest {
protected:
    void SetUp() override
    {
        ReviewTest::SetUp();
        RegisterFulfilmentWindows();
        // With this clock the review window opens on a period that starts on 1 March and takes in
        // the 31st, so a test can search without typing dates.
        ui.pinClock(QDateTime(QDate(2024, 3, 31), QTime(10, 0)));
        addStaff(QStringLiteral("王芳"));
        addStaff(QStringLiteral("赵敏"));
    }
    void TearDown() override
    {
        // Runs while db and ui still exist, because members are destroyed after TearDown.
        destroyWindows();
        ReviewTest::TearDown();
    }
    static QStringList costs(const TshddForm* w)
    {
        // Package, extra, total: tests index the list in this order, so [2] is the total.
        return {w->Label35->text(), w->Label36->text(), w->Label37->text()};
    }
    static QStringList zeroCosts()
    {
        return {QStringLiteral("套系成本：0.00"), QStringLiteral("二次成本：0.00"), QStringLiteral("成本合计：0.00")};
    }
    // Nothing of an order is shown.
    static void expectEmpty(const TshddForm* w)
    {
        // Edit1 is left out because a failed card search keeps the typed card while the rest is
        // emptied.
        for (const QLineEdit* e : {w->Edit2, w->Edit3, w->Edit4, w->Edit5, w->Edit6, w->Edit7, w->Edit8, w->Edit9,
                                   w->Edit10, w->Edit11, w->Edit12})
            EXPECT_TRUE(e->text().isEmpty()) << e->objectName().toStdString();
        // An amount field without an order reads 0.00, unlike the text fields above, which are
        // blank.
        for (const CurrencyEdit* e : {w->CurrencyEdit1, w->CurrencyEdit2, w->CurrencyEdit3, w->CurrencyEdit4, w->CurrencyEdit10})
            EXPECT_EQ(e->text(), QStringLiteral("0.00")) << e->objectName().toStdString();
        for (const DateEdit* e : {w->DateEdit3, w->DateEdit4, w->DateEdit5, w->DateEdit6})
            EXPECT_TRUE(e->isEmpty()) << e->objectName().toStdString();
        for (const QCheckBox* c : {w->CheckBox1, w->CheckBox2, w->CheckBox3, w->CheckBox4})
            EXPECT_FALSE(c->isChecked());
        EXPECT_TRUE(w->Label7->text().isEmpty());
        EXPECT_TRUE(w->Memo1->toPlainText().isEmpty());
        // -1 is Qt's index for no selection, so no reviewer may be left over from the order shown
        // before.
        EXPECT_EQ(w->ComboBox2->currentIndex(), -1);
        EXPECT_EQ(costs(w), zeroCosts());
        for (const QTableView* g : {w->DBGrid1, w->DBGrid2, w->DBGrid3, w->DBGrid4})
            EXPECT_EQ(g->model()->rowCount(), 0) << g->objectName().toStdString();
    }
};

} // namespace pelm::test
