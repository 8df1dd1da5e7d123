#pragma once

#include "PelmarDM.h"
#include "Session.h"
#include "TestDb.h"
#include "Ui.h"

#include <gtest/gtest.h>

namespace pelm::test {

// A fresh database, the super user at the counter and a clock pinned to 15 June 2026.
class SideTest : public ::testing::Test {
protected:
    void SetUp() override { CurrentOperator = kSuperUser; }
    void TearDown() override { CurrentOperator.clear(); }

    double number(const QString& sql) { return db.number(sql); }
    QString text(const QString& sql)
    {
        DataSet q(&db.conn(), QStringLiteral("probe"), sql);
        q.open();
        return q.eof() ? QString() : q.field(0).asString();
    }
    void addDress(const QString& code, double rent, double sale, bool sold = false, const QString& name = {})
    {
        db.dm().exec("insert into [婚纱库] ([婚纱编号],[婚纱名称],[租价],[售价],[已售]) values (:c,:n,:r,:s,:y)",
                     {{"c", code}, {"n", name.isEmpty() ? code + QStringLiteral("婚纱") : name}, {"r", rent}, {"s", sale}, {"y", sold ? 1 : 0}});
    }
    void addStaff(const QString& name, const QString& phone)
    {
        db.dm().exec("insert into [员工信息] ([员工姓名],[联系电话]) values (:n,:p)", {{"n", name}, {"p", phone}});
    }
    bool sold(const QString& code)
    {
        return number(QStringLiteral("select [已售] from [婚纱库] where [婚纱编号]='%1'").arg(code)) != 0;
    }

    TestDb db;
    ui::ScriptedUi ui;
};

} // namespace pelm::test
