/*
 * Checks how windows come into being and that a failing handler leaves its window usable. The
 * fixture registers the windows without creating them, so createdWindows lists what a test itself
 * has made. The last test makes a save fail by renaming a table, then restores the name and
 * repeats the same entry in the same window.
 */
#include "AppFixture.h"
#include "CzszForm.h"
#include "GzrysingleForm.h"
#include "LoginForm.h"
#include "TypeText.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace pelm::test {
namespace {

class AppWindows : public AppTest {};

TEST_F(AppWindows, ATestThatNamesTwoWindowsCreatesTwo)
{
    EXPECT_TRUE(createdWindows().isEmpty());
    TczszForm* editor = czszForm();
    TgzrysingleForm* add = gzrysingleForm();
    EXPECT_EQ(createdWindows(), (QStringList{QStringLiteral("TczszForm"), QStringLiteral("TgzrysingleForm")}));
    // A second call to an accessor returns the window already made, which is why the count below
    // stays at two.
    EXPECT_EQ(czszForm(), editor);
    EXPECT_EQ(gzrysingleForm(), add);
    EXPECT_EQ(createdWindows().size(), 2);
}

TEST_F(AppWindows, StartUpCreatesTheLogInAndMainWindowsAndEveryOtherIsMadeOnceWhenFirstNeeded)
{
    CreateWindows();
    EXPECT_EQ(createdWindows(), (QStringList{QStringLiteral("TLoginForm"), QStringLiteral("TmainForm")}));
    for (const QString& name : BuiltWindows()) {
        QWidget* made = createWindow(name);
        // Stops the test here on a null window, since the checks below dereference it.
        ASSERT_NE(made, nullptr) << name.toStdString();
        EXPECT_EQ(createWindow(name), made) << name.toStdString() << " made twice";
        const QString cls = QString::fromLatin1(made->metaObject()->className());
        // The class name carries its namespace, so pelm::TczszForm is cut to TczszForm before
        // comparing.
        EXPECT_EQ(cls.section(QStringLiteral("::"), -1), name) << "registered under another class's name";
        EXPECT_FALSE(made->isVisible()) << name.toStdString() << " shows itself when made";
    }
    // Equal sizes also show that the two start-up windows are among BuiltWindows; otherwise the
    // created list would be longer.
    EXPECT_EQ(createdWindows().size(), BuiltWindows().size());
    EXPECT_EQ(createdWindows().value(0), QStringLiteral("TLoginForm"));
    // The menus of the main window open the shell's windows by key.
    for (const char* key : {"TreloginForm", "TchangemmForm", "TczszForm"})
        EXPECT_TRUE(hasOpener(QString::fromLatin1(key))) << key;
}

// A window opens a window of another subsystem by its key; in the whole program every such key
// has its opener (a subsystem's own tests stand in for the ones above it).
TEST_F(AppWindows, TheKeysWindowsOpenOtherWindowsByAreRegistered)
{
    for (const char* key : {"TkhdcForm", "TmyddcForm", "TxfljForm", "TkhlcztForm", "TwwcjcxForm", "TmsrlForm", "TghscxForm"})
        EXPECT_TRUE(hasOpener(QString::fromLatin1(key))) << key;
}

TEST_F(AppWindows, AHandlerWhoseStatementFailsShowsTheMessageAndTheWindowGoesOn)
{
    TgzrysingleForm* f = gzrysingleForm();
    // Without this table under its own name, the new operator's rights cannot be stored, so the
    // save has to fail.
    db.exec(QStringLiteral("alter table [工作人员操作权限] rename to [权限备份]"));
    auto add = [&](const QString& name) {
        f->Clear();
        typeText(f->Edit1, name);
        typeText(f->Edit2, QStringLiteral("pw"));
        typeText(f->Edit3, QStringLiteral("pw"));
        QTest::mouseClick(f->BitBtn1, Qt::LeftButton);  // an exception through Qt would end the test here
    };
    add(QStringLiteral("小王"));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, QStringLiteral("提示信息"));
    EXPECT_EQ(ui.messages[0].icon, Icon::Error);
    EXPECT_FALSE(ui.messages[0].text.isEmpty());
    // Together with the next check, this shows the failure left neither an open transaction nor an
    // operator without rights.
    EXPECT_EQ(db.conn().transactionDepth(), 0);
    EXPECT_EQ(count(QStringLiteral("select count(*) from [操作人员] where [操作人员]='小王'")), 0);

    db.exec(QStringLiteral("alter table [权限备份] rename to [工作人员操作权限]"));
    add(QStringLiteral("小王"));
    // Still the one message from the first attempt: the second showed none.
    EXPECT_EQ(ui.messages.size(), 1u) << ui.lastText().toStdString();
    EXPECT_EQ(count(QStringLiteral("select count(*) from [操作人员] where [操作人员]='小王'")), 1);
    EXPECT_GT(count(QStringLiteral("select count(*) from [工作人员操作权限] where [操作人员]='小王'")), 0);
}

} // namespace
} // namespace pelm::test
