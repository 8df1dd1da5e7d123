#pragma once

#include "FunctionRights.h"
#include "InstallSettings.h"
#include "Operators.h"
#include "PelmarDM.h"
#include "ScriptedUi.h"
#include "TestDb.h"
#include "TestHome.h"
#include "WindowRegistry.h"
#include "Windows.h"

#include <gtest/gtest.h>
#include <memory>

namespace pelm::test {

// The message of a rule's refusal, or an empty text when it lets the action go on.
inline QString refusalText(const Check& check)
{
    return check ? check->message : QString();
}

// A fresh database, a scripted dialog driver and the test's own automatic-backup folder. The windows
// are registered, none is created: a test creates the windows it uses through their accessors.
class AppTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Installation() = InstallSettings{QString(), TestDb::password(), QStringLiteral("8888"), TestBackupFolder()};
        CurrentOperator = kSuperUser;
        RegisterAllWindows();
    }
    void TearDown() override
    {
        DestroyWindows();
        CurrentOperator.clear();
        StudioName.clear();
    }

    double count(const QString& sql) { return db.number(sql); }
    QString storedPassword(const QString& name)
    {
        DataSet q(&db.conn(), QStringLiteral("probe"), QStringLiteral("select [操作密码] from [操作人员] where [操作人员]=:n"));
        q.setParam(QStringLiteral("n"), name);
        q.open();
        return q.eof() ? QString() : q.field(0).asString();
    }
    void addOperator(const QString& name, const QString& password)
    {
        ASSERT_EQ(refusalText(AddOperator(name, password, password)), QString());
    }
    // Sets one right of an operator: true, false, or Null (an invalid QVariant).
    void setRight(const QString& name, const QString& function, const QVariant& value)
    {
        db.dm().exec(QStringLiteral("update [工作人员操作权限] set [操作权限]=:v where [操作人员]=:n and [系统功能名称]=:f"),
                     {{"v", value}, {"n", name}, {"f", function}});
    }

    TestDb db;
    ui::ScriptedUi ui;
};

} // namespace pelm::test
