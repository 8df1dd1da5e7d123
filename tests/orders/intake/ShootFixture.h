/*
 * Gives the shoot tests a real database, row builders for its tables and short helpers to read the
 * result back. GoogleTest makes a new fixture object for each test, so the database and the
 * scripted user interface start afresh, while the operator and the studio name are globals that
 * SetUp() sets and TearDown() clears. The builders insert what they are given, with defaults that
 * describe one customer, KH1 with card C1. The code under test then runs on those rows, and the
 * readers look them up by customer number. Nothing here computes or balances amounts, so a case
 * must supply figures that fit together.
 */
#pragma once

#include "Money.h"
#include "PelmarDM.h"
#include "ScriptedUi.h"
#include "Session.h"
#include "TestDb.h"
#include "WindowRegistry.h"
#include "Yuan.h"

#include <gtest/gtest.h>

// The tests name only the fields a case changes (designated initializers); the rest keep their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace pelm::test {

// A booked photo order as the shoot finds it.
struct OrderRow {
    QString no = QStringLiteral("KH1");
    QString card = QStringLiteral("C1");
    QString groom = QStringLiteral("张三");
    QString bride = QStringLiteral("李四");
    QString package = QStringLiteral("浪漫套系");
    // The default amounts balance: receivable 3000 = received 2000 + owed 1000. A case that
    // changes one of them has to set the others that depend on it.
    double packagePrice = 3000;
    double receivable = 3000;
    double received = 2000;
    double owed = 1000;
    double packageTopUps = 0;  // 套系补款 = 拍照收款
    double goodsTopUps = 0;    // 补款总额
    QString orderTaker = QStringLiteral("王门市");
    // Booked and not picked up makes the order open. Clearing the first or setting the second
    // hides it from the lookup by card.
    bool booked = true;
    bool pickedUp = false;
    int photos = 30;           // 套系张数
    QString address;
};

// A fresh database, the super user at the counter and the clock pinned to 15 June 2026, 10:00.
class ShootTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CurrentOperator = kSuperUser;
        StudioName = QStringLiteral("示例婚纱摄影");
    }
    // GoogleTest calls this before it destroys the fixture object, so db is still alive while the
    // windows let go of it.
    void TearDown() override
    {
        destroyWindows();  // their grids hold this test's data module
        CurrentOperator.clear();
        StudioName.clear();
    }

    TpelmarDMForm& dm() { return db.dm(); }
    // Reads a single number, such as a count or a stored flag, where a flag that is set comes back
    // as 1.
    double number(const QString& sql, const Params& params = {}) { return dm().sum(sql, params); }
    std::optional<Record> row(const QString& sql, const Params& params = {}) { return dm().firstOf(sql, params); }
    Record order(const QString& no = QStringLiteral("KH1"))
    {
        const std::optional<Record> r = row(QStringLiteral("select * from [摄影流程] where [客户编号]=:k"), {{"k", no}});
        // EXPECT and not ASSERT, because ASSERT returns without a value and does not compile in a
        // function that returns one. After a miss the test goes on with an empty Record.
        EXPECT_TRUE(r) << "no order " << no.toStdString();
        return r.value_or(Record());
    }
    int count(const QString& table, const QString& no = QStringLiteral("KH1"))
    {
        // A table name cannot be bound as a parameter, so it goes in through arg(), while the
        // customer number is bound.
        return static_cast<int>(number(QStringLiteral("select count(*) from [%1] where [客户编号]=:k").arg(table), {{"k", no}}));
    }

    void addOrder(const OrderRow& o = {})
    {
        dm().insert(QStringLiteral("摄影流程"), {{"客户编号", o.no},
                                                 {"会员编号", o.card},
                                                 {"男宾姓名", o.groom},
                                                 {"女宾姓名", o.bride},
                                                 {"套系名称", o.package},
                                                 {"套系价格", o.packagePrice},
                                                 {"应收款", o.receivable},
                                                 {"已收款", o.received},
                                                 {"欠款", o.owed},
                                                 {"套系补款", o.packageTopUps},
                                                 {"拍照收款", o.packageTopUps},
                                                 {"补款总额", o.goodsTopUps},
                                                 {"制单人", o.orderTaker},
                                                 {"预约", o.booked},
                                                 {"取件", o.pickedUp},
                                                 {"套系张数", o.photos},
                                                 {"通信地址", o.address}});
        // Booking an order takes two rows. This one lets the cancellation tests see that the
        // status goes along with the order's other rows.
        dm().insert(QStringLiteral("客户状态"), {{"会员编号", o.card}, {"客户编号", o.no}});
    }
    void addGoods(const QString& code, const QString& name, double price)
    {
        dm().insert(QStringLiteral("商品信息"), {{"商品编号", code}, {"商品名称", name}, {"卖价", price}});
    }
    // Returns the new line's 编号, with which a test can tell a kept line from one written anew. The
    // card is C1 even when another customer number is given.
    qint64 addPackageLine(const QString& name, int qty, const QString& code, bool issued = false,
                          const QString& no = QStringLiteral("KH1"))
    {
        return dm().insert(QStringLiteral("摄影套系商品"), {{"会员编号", "C1"},
                                                            {"客户编号", no},
                                                            {"商品名称", name},
                                                            {"数量", qty},
                                                            {"商品编号", code},
                                                            {"制作完成", issued},
                                                            {"完成日期", issued ? QVariant("2026-06-01") : QVariant()},
                                                            {"负责人", issued ? "赵后期" : ""},
                                                            {"出库", issued}});
    }
    qint64 addExtraLine(const QString& name, double price, int qty, const QString& code, bool issued = false,
                        const QString& no = QStringLiteral("KH1"))
    {
        return dm().insert(QStringLiteral("摄影增加商品"), {{"会员编号", "C1"},
                                                            {"客户编号", no},
                                                            {"商品名称", name},
                                                            {"单价", price},
                                                            {"数量", qty},
                                                            {"服务人员", "王门市"},
                                                            {"商品编号", code},
                                                            {"制作完成", issued},
                                                            {"负责人", issued ? "赵后期" : ""},
                                                            {"出库", issued}});
    }
    void addReplacedLine(const QString& name, double price, int qty, const QString& code,
                         const QString& no = QStringLiteral("KH1"))
    {
        dm().insert(QStringLiteral("摄影替换商品"),
                    {{"会员编号", "C1"}, {"客户编号", no}, {"商品名称", name}, {"单价", price}, {"数量", qty}, {"商品编号", code}});
    }
    void addPackage(const QString& name, double price, int photos, const std::vector<std::pair<QString, int>>& goods = {})
    {
        dm().insert(QStringLiteral("套系名称"), {{"套系名称", name}, {"套系价格", price}, {"赠送张数", photos}});
        for (const auto& [code, qty] : goods)
            dm().insert(QStringLiteral("套系商品"),
                        {{"套系名称", name}, {"商品编号", code}, {"商品名称", code + QStringLiteral("名")}, {"数量", qty}});
    }
    void addStaff(const QString& name)
    {
        dm().insert(QStringLiteral("员工信息"), {{"员工姓名", name}});
    }
    std::vector<Record> payments(const QString& no = QStringLiteral("KH1"))
    {
        // The rowid order puts the latest posting last, so payments().back() is the row just
        // written.
        return dm().allOf(QStringLiteral("select * from [交款明细] where [客户编号]=:k order by rowid"), {{"k", no}});
    }

    TestDb db;
    ui::ScriptedUi ui;
};

} // namespace pelm::test
