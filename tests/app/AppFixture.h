#pragma once

#include "FunctionRights.h"
#include "InstallSettings.h"
#include "Operators.h"
#include "TestDb.h"
#include "Ui.h"
#include "Windows.h"

#include <gtest/gtest.h>
#include <memory>

namespace pelm::test {

// A fresh database, a scripted dialog driver, and (for window tests) every window created.
class AppTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Installation() = InstallSettings{QString(), TestDb::password(), QStringLiteral("8888"), QString()};
        CurrentOperator = kSuperUser;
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
        ASSERT_EQ(AddOperator(name, password, password), AddOperatorResult::Added);
    }
    void setRight(const QString& name, const QString& function, const QString& value)
    {
        db.exec(QStringLiteral("update [工作人员操作权限] set [操作权限]=%1 where [操作人员]='%2' and [系统功能名称]='%3'")
                    .arg(value, name, function));
    }

    TestDb db;
    ui::ScriptedUi ui;
};

} // namespace pelm::test
