/*
 * Gives the post-production and pickup tests their common ground: a database of its own for each
 * test, scripted replies to dialogs, and the global operator and studio name. The seeding helpers
 * write rows straight into the tables and the reading helpers fetch them back, so a test can
 * compare what was stored with what the called code reports. Reads end in number() or row(), on
 * which rows(), order(), line() and member() are built. An order has to be added before its goods
 * lines.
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

namespace pelm::test {

// A fresh delivered database (rate 10 yuan a point, five satisfaction grades), the scripted
// dialogs, 超级用户 at the counter, and helpers for the orders, goods lines, goods, staff and members
// that post-production and pickup work on.
class PickupTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Both names are globals that outlive a single test, so they are set here and cleared in
        // TearDown(). The vouchers print the studio name in front of their title, as in
        // 示例婚纱摄影收款凭证.
        CurrentOperator = kSuperUser;
        StudioName = QStringLiteral("示例婚纱摄影");
    }
    void TearDown() override
    {
        // The windows go first, while db and ui still exist; those two are members and are
        // destroyed after TearDown() has run.
        destroyWindows();
        CurrentOperator.clear();
        StudioName.clear();
    }

    static QString s(const char* utf8) { return QString::fromUtf8(utf8); }

    // Takes the first column of the first row. A missing row, a Null and a stored 0 come back
    // alike as 0, so a test that must tell them apart needs row() or rows().
    double number(const QString& sql, const Params& params = {})
    {
        const auto row = db.dm().firstOf(sql, params);
        return row ? row->value(row->fieldNames().value(0)).toDouble() : 0;
    }
    // Joins one equality term per pair with "and": {交款项目, 取件补款} becomes where [交款项目]=:p0. An empty
    // list counts the whole table, and a Null value matches no row, as SQL equality with Null is
    // not true.
    int rows(const QString& table, const Params& where = {})
    {
        QString sql = QStringLiteral("select count(*) as n from [%1]").arg(table);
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
    Record row(const QString& sql, const Params& params = {})
    {
        const auto r = db.dm().firstOf(sql, params);
        // A missing row is a non-fatal failure that prints the SQL; the test then runs on with an
        // empty Record.
        EXPECT_TRUE(r.has_value()) << sql.toStdString();
        return r.value_or(Record());
    }
    Record order(const QString& no)
    {
        return row(QStringLiteral("select * from [摄影流程] where [客户编号]=:k"), {{QStringLiteral("k"), no}});
    }
    Record line(const QString& table, qint64 id)
    {
        return row(QStringLiteral("select * from [%1] where [编号]=:b").arg(table), {{QStringLiteral("b"), id}});
    }
    Record member(const QString& card)
    {
        return row(QStringLiteral("select * from [贵宾信息] where [会员卡号]=:c"), {{QStringLiteral("c"), card}});
    }

    // An open photo order (booked, not picked up); `values` add to or override the defaults.
    void addOrder(const QString& no, const QString& card, const Params& values = {})
    {
        Params v = {{QStringLiteral("客户编号"), no}, {QStringLiteral("会员编号"), card}, {QStringLiteral("预约"), true},
                    {QStringLiteral("取件"), false}};
        for (const auto& pair : values) {
            // A default is replaced in place so that the insert does not name a column twice: {取件,
            // true} overwrites the false above, while {选片, false} is appended.
            auto it = std::find_if(v.begin(), v.end(), [&](const auto& p) { return p.first == pair.first; });
            if (it != v.end())
                it->second = pair.second;
            else
                v.push_back(pair);
        }
        db.dm().insert(QStringLiteral("摄影流程"), v);
    }
    // A goods line of an order (摄影套系商品 or 摄影增加商品); returns its 编号.
    qint64 addLine(const QString& table, const QString& no, const QString& name, int quantity, const QString& code,
                   const Params& values = {})
    {
        // The card is copied from the order. Without that order the line is still inserted, with
        // an empty card.
        const auto owner = db.dm().firstOf(QStringLiteral("select [会员编号] from [摄影流程] where [客户编号]=:k"),
                                           {{QStringLiteral("k"), no}});
        Params v = {{QStringLiteral("会员编号"), owner ? owner->text(QStringLiteral("会员编号")) : QString()},
                    {QStringLiteral("客户编号"), no}, {QStringLiteral("商品名称"), name}, {QStringLiteral("数量"), quantity},
                    {QStringLiteral("商品编号"), code}};
        // Appended without the replacement addOrder() does, so `values` is for columns other than
        // the five above.
        v.insert(v.end(), values.begin(), values.end());
        return db.dm().insert(table, v);
    }
    qint64 addPackageLine(const QString& no, const QString& name, int quantity = 1, const QString& code = {},
                          const Params& values = {})
    {
        return addLine(QStringLiteral("摄影套系商品"), no, name, quantity, code, values);
    }
    qint64 addExtraLine(const QString& no, const QString& name, int quantity = 1, const QString& code = {},
                        const Params& values = {})
    {
        return addLine(QStringLiteral("摄影增加商品"), no, name, quantity, code, values);
    }
    void addGoods(const QString& code, const QString& name, double price, bool physical, int stock)
    {
        db.dm().insert(QStringLiteral("商品信息"), {{QStringLiteral("商品编号"), code}, {QStringLiteral("商品名称"), name},
                                                    {QStringLiteral("卖价"), price},
                                                    {QStringLiteral("商品属性"), physical ? s("实物商品") : s("虚拟商品")},
                                                    {QStringLiteral("数量"), stock}});
    }
    void addStaff(const QString& name)
    {
        db.dm().insert(QStringLiteral("员工信息"), {{QStringLiteral("员工姓名"), name}});
    }
    void addShootStaff(const QString& no, const QString& photographer = s("赵摄影"), const QString& assistant = s("钱助理"),
                       const QString& makeup = s("孙化妆"))
    {
        db.dm().insert(QStringLiteral("拍照服务人员"), {{QStringLiteral("客户编号"), no}, {QStringLiteral("摄影师"), photographer},
                                                        {QStringLiteral("摄影助理"), assistant}, {QStringLiteral("化妆师"), makeup}});
    }
    void addMember(const QString& card, double total = 0, double points = 0, double left = 0)
    {
        db.dm().insert(QStringLiteral("贵宾信息"), {{QStringLiteral("会员卡号"), card}, {QStringLiteral("消费汇总"), total},
                                                    {QStringLiteral("会员积分"), points}, {QStringLiteral("剩余积分"), left}});
    }
    // A refund is a negative amount. No card is written, so a test that needs 会员编号 on a payment
    // inserts the row itself.
    void addPayment(const QString& no, double amount, const QString& item = s("预约收款"))
    {
        db.dm().insert(QStringLiteral("交款明细"), {{QStringLiteral("客户编号"), no}, {QStringLiteral("金额"), amount},
                                                    {QStringLiteral("交款项目"), item}, {QStringLiteral("交款时间"), QStringLiteral("2026-05-01")}});
    }
    // The rate divides the money paid: at 10, payments of 1700 yuan give 170 points; at 0 they
    // give none.
    void setRate(double yuanPerPoint)
    {
        db.dm().update(QStringLiteral("贵宾条件"), {{QStringLiteral("消费积分"), yuanPerPoint}}, {});
    }

    std::vector<QString> texts() const { return ui.texts(); }

    TestDb db;
    ui::ScriptedUi ui;
};

} // namespace pelm::test
