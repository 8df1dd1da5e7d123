/*
 * Gives tests a database and a scripted UI, plus short helpers for seeding and reading rows. The
 * base fixture sets the global operator and studio name before each test and clears them
 * afterwards. The derived one adds staff and dresses on top, and tears down in reverse order.
 */
#pragma once

#include "PelmarDM.h"
#include "Session.h"
#include "TestDb.h"
#include "ScriptedUi.h"
#include "Yuan.h"
#include "WindowRegistry.h"

#include <gtest/gtest.h>

namespace pelm::test {

// A fresh database, the super user at the counter and the clock pinned to 15 June 2026, 10:00.
class SideTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CurrentOperator = kSuperUser;
        StudioName = QStringLiteral("示例婚纱摄影");  // as the log-in reads it from 用户信息
    }
    void TearDown() override
    {
        // These globals outlive the fixture object, so values left here would carry into the next
        // test.
        CurrentOperator.clear();
        StudioName.clear();
    }

    double number(const QString& sql, const Params& params = {}) { return db.dm().sum(sql, params); }
    QString text(const QString& sql, const Params& params = {})
    {
        const auto row = db.dm().firstOf(sql, params);
        // Only the first selected column is read; no matching row gives a null string.
        return row ? row->field(row->fieldNames().value(0)).asString() : QString();
    }
    void addDress(const QString& code, double rent, double sale, bool sold = false, const QString& name = {})
    {
        // An empty name falls back to the code plus a suffix, so A01 is stored as A01婚纱.
        db.dm().exec("insert into [婚纱库] ([婚纱编号],[婚纱名称],[租价],[售价],[已售]) values (:c,:n,:r,:s,:y)",
                     {{"c", code}, {"n", name.isEmpty() ? code + QStringLiteral("婚纱") : name}, {"r", rent}, {"s", sale}, {"y", sold ? 1 : 0}});
    }
    void addStaff(const QString& name, const QString& phone)
    {
        db.dm().exec("insert into [员工信息] ([员工姓名],[联系电话]) values (:n,:p)", {{"n", name}, {"p", phone}});
    }
    bool sold(const QString& code)
    {
        return number(QStringLiteral("select [已售] from [婚纱库] where [婚纱编号]=:c"), {{"c", code}}) != 0;
    }

    // Declared before ui, so it is built first and destroyed last.
    TestDb db;
    ui::ScriptedUi ui;
};

// The dress windows on that database: two staff and three dresses, S09 of them sold.
class DressWindowTest : public SideTest {
protected:
    void SetUp() override
    {
        SideTest::SetUp();
        addStaff(QStringLiteral("王芳"), QStringLiteral("13900000001"));
        addStaff(QStringLiteral("赵敏"), QStringLiteral("13900000002"));
        addDress(QStringLiteral("A01"), 300, 3000);
        addDress(QStringLiteral("A02"), 260, 2600);
        addDress(QStringLiteral("S09"), 500, 5000, true);
    }
    void TearDown() override
    {
        // Windows go first, while the operator, studio name, db and ui still exist.
        destroyWindows();
        SideTest::TearDown();
    }
};

} // namespace pelm::test
