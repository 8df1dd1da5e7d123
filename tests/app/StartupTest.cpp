#include "AppFixture.h"
#include "DatabaseSetup.h"
#include "PelmarDM.h"
#include "Startup.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>

namespace pelm::test {
namespace {

TEST(InstallSettingsTest, IniFileSitsBesideTheProgram)
{
    EXPECT_EQ(IniFilePath(QStringLiteral("/opt/studio/pelmar")), QStringLiteral("/opt/studio/pelmar.INI"));
    EXPECT_EQ(IniFilePath(QStringLiteral("/opt/studio/pelmar.exe")), QStringLiteral("/opt/studio/pelmar.INI"));
    EXPECT_EQ(DatabaseFilePath(QStringLiteral("/opt/studio")), QStringLiteral("/opt/studio/data/pelm.zpd"));
}

TEST(InstallSettingsTest, MissingEntriesReadAsTheDefaults)
{
    QTemporaryDir dir;
    struct Case { QByteArray ini; QString input, password, initial; };
    const Case cases[] = {
        {QByteArray(), QString(), defaultDatabasePassword(), QStringLiteral("8888")},  // no file at all
        {"[pelmar]\nOther=1\n", QString(), defaultDatabasePassword(), QStringLiteral("8888")},
        {"[pelmar]\nInput=五笔输入法\n[database]\npassword=\"ab,cd\"\nInitialPassword=1234\n",
         QStringLiteral("五笔输入法"), QStringLiteral("ab,cd"), QStringLiteral("1234")},
        {"[database]\npassword=ab,cd\n", QString(), QStringLiteral("ab,cd"), QStringLiteral("8888")},  // unquoted comma
    };
    int n = 0;
    for (const Case& c : cases) {
        const QString file = dir.filePath(QStringLiteral("p%1.INI").arg(n++));
        if (!c.ini.isNull()) {
            QFile f(file);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.ini);
        }
        const InstallSettings s = ReadInstallSettings(file);
        EXPECT_EQ(s.inputMethodName, c.input) << c.ini.toStdString();
        EXPECT_EQ(s.databasePassword, c.password) << c.ini.toStdString();
        EXPECT_EQ(s.initialPassword, c.initial) << c.ini.toStdString();
    }
}

TEST(StartupTest, OpeningNeverCreatesTheFileAndSaysWhy)
{
    TestDb db;  // a working file with a known password
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("data/pelm.zpd"));
    struct Case { QString file, password; };
    const Case cases[] = {{missing, TestDb::password()}, {db.path(), QStringLiteral("wrong")}, {db.path(), QString()}};
    TpelmarDMForm dm;
    for (const Case& c : cases) {
        const QString why = OpenDatabase(dm, c.file, c.password);
        EXPECT_FALSE(why.isEmpty()) << c.file.toStdString();
        EXPECT_FALSE(why.contains(TestDb::password()));
        EXPECT_FALSE(dm.mainADOC.isOpen());
    }
    EXPECT_FALSE(QFileInfo::exists(missing));
    EXPECT_TRUE(OpenDatabase(dm, db.path(), TestDb::password()).isEmpty());
    EXPECT_TRUE(dm.mainADOC.isOpen());
}

TEST(StartupTest, AnEscapedErrorRollsBackAndIsShown)
{
    TestDb db;
    ui::ScriptedUi ui;
    RunReportingErrors([&] {
        db.conn().begin();
        db.dm().exec(QStringLiteral("insert into [部门名称] ([部门名称]) values('摄影部')"));
        db.dm().exec(QStringLiteral("insert into [没有这张表] values(1)"));
    });
    EXPECT_EQ(db.conn().transactionDepth(), 0);
    EXPECT_EQ(db.number(QStringLiteral("select count(*) from [部门名称] where [部门名称]='摄影部'")), 0);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, QStringLiteral("提示信息"));
    EXPECT_EQ(ui.messages[0].icon, ui::Icon::Error);
    EXPECT_TRUE(ui.messages[0].text.contains(QStringLiteral("没有这张表"))) << ui.messages[0].text.toStdString();

    RunReportingErrors([] { throw std::runtime_error("内存不足"); });
    EXPECT_EQ(ui.lastText(), QStringLiteral("内存不足"));
}

TEST(StartupTest, WindowsAreCreatedInTheProgramsOrderLogInFirst)
{
    const QStringList& order = WindowCreationOrder();
    EXPECT_EQ(order.value(0), QStringLiteral("TLoginForm"));
    EXPECT_EQ(order.value(1), QStringLiteral("TmainForm"));
    EXPECT_EQ(order.size(), QSet<QString>(order.begin(), order.end()).size()) << "no window twice";
    for (const QString& name : BuiltWindows())
        EXPECT_TRUE(order.contains(name)) << name.toStdString() << " has no place in the creation order";
}

} // namespace
} // namespace pelm::test
