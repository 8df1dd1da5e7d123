/*
 * Sets up each intake test: SetUp puts the super user in CurrentOperator, and TearDown destroys
 * the windows and then clears the two session strings, so no test inherits them. The helpers write
 * rows straight through the fixture's own database, and the counting helpers read it back with
 * bound parameters, so a test can check stored data without going through a window. Order matters
 * for packages: goods go in before the package that lists them, because the package lines copy the
 * goods name from the catalogue.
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

// A fresh delivered database, the scripted dialogs and 超级用户 at the counter, with helpers for the
// catalogue rows a booking draws on. Windows a test uses are created through their accessors.
class IntakeTest : public ::testing::Test {
protected:
    void SetUp() override { CurrentOperator = kSuperUser; }
    void TearDown() override
    {
        // Windows go first, while the database and the scripted dialogs still exist; both are
        // members and outlive TearDown.
        destroyWindows();
        CurrentOperator.clear();
        StudioName.clear();
    }

    // Reads the first column of the first row, whatever its name. No row also gives 0, so a zero
    // alone does not prove that a row was found.
    double number(const QString& sql, const Params& params = {})
    {
        const auto row = db.dm().firstOf(sql, params);
        return row ? row->value(row->fieldNames().value(0)).toDouble() : 0;
    }
    int rows(const QString& table, const Params& where = {})
    {
        QString sql = QStringLiteral("select count(*) as n from [%1]").arg(table);
        QStringList terms;
        Params params;
        int i = 0;
        // Values are bound as p0, p1 and so on, while table and column names go into the text in
        // brackets. Two conditions on a and b give "[a]=:p0 and [b]=:p1".
        for (const auto& [column, value] : where) {
            const QString p = QStringLiteral("p%1").arg(i++);
            terms << QStringLiteral("[%1]=:%2").arg(column, p);
            params.push_back({p, value});
        }
        if (!terms.isEmpty())
            sql += QStringLiteral(" where ") + terms.join(QStringLiteral(" and "));
        return static_cast<int>(number(sql, params));
    }
    void addOrder(const QString& no, const QString& card = QString(), bool open = false)
    {
        db.dm().insert(QStringLiteral("摄影流程"), {{QStringLiteral("客户编号"), no}, {QStringLiteral("会员编号"), card},
                                                    {QStringLiteral("预约"), open}, {QStringLiteral("取件"), false}});
    }
    void addGoods(const QString& code, const QString& name, double price, const QString& category = QStringLiteral("相册"))
    {
        db.dm().insert(QStringLiteral("商品信息"), {{QStringLiteral("商品编号"), code}, {QStringLiteral("商品名称"), name},
                                                    {QStringLiteral("卖价"), price}, {QStringLiteral("商品分类"), category},
                                                    {QStringLiteral("商品属性"), QStringLiteral("实物商品")}});
    }
    void addPackage(const QString& name, double price, int photos, const QList<std::pair<QString, int>>& goods = {})
    {
        db.dm().insert(QStringLiteral("套系名称"), {{QStringLiteral("套系名称"), name}, {QStringLiteral("套系价格"), price},
                                                    {QStringLiteral("赠送张数"), photos}});
        for (const auto& [code, quantity] : goods) {
            // The name is looked up by code at this moment; a code not yet in the catalogue still
            // gets its package line, with an empty name.
            const auto item = db.dm().ADOQ_spbhxx.first({{QStringLiteral("spbh"), code}});
            db.dm().insert(QStringLiteral("套系商品"), {{QStringLiteral("套系名称"), name}, {QStringLiteral("商品编号"), code},
                                                        {QStringLiteral("商品名称"), item ? item->text(QStringLiteral("商品名称")) : QString()},
                                                        {QStringLiteral("数量"), quantity}});
        }
    }
    void addStaff(const QString& name, const QString& department, const QString& position = QString())
    {
        // Adds the department only once, so several staff can share it.
        if (!db.dm().firstOf(QStringLiteral("select 1 from [部门名称] where [部门名称]=:d"), {{QStringLiteral("d"), department}}))
            db.dm().insert(QStringLiteral("部门名称"), {{QStringLiteral("部门名称"), department}});
        db.dm().insert(QStringLiteral("员工信息"), {{QStringLiteral("员工姓名"), name}, {QStringLiteral("所在部门"), department},
                                                    {QStringLiteral("岗位级别"), position}});
    }
    void addPosition(const QString& position, double discountRight, bool gifts)
    {
        db.dm().insert(QStringLiteral("职位信息"), {{QStringLiteral("职位"), position}, {QStringLiteral("打折权限"), discountRight},
                                                    {QStringLiteral("赠送商品"), gifts}});
    }
    void addMember(const QString& card)
    {
        db.dm().insert(QStringLiteral("贵宾信息"), {{QStringLiteral("会员卡号"), card}});
    }

    // Declared before ui, so it is built first and destroyed last.
    TestDb db;
    ui::ScriptedUi ui;
};

} // namespace pelm::test
