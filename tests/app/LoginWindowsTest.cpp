/*
 * Drives the log-in window and what follows from it: the main window's caption and status panels,
 * the change of shift, the change of password and the exit. Input goes in as typed text and
 * clicks, and results are read from the windows, the recorded messages, the stored password and
 * the global CurrentOperator. Windows are kept once created and read some data at creation, so a
 * test prepares its rows before first touching a window, or calls DestroyWindows() to get a fresh
 * one. Modal dialogs are played by handlers in ui.onModal, which must be set before the command
 * that opens them.
 */
#include "AppFixture.h"
#include "ChangemmForm.h"
#include "LoginForm.h"
#include "MainForm.h"
#include "OperatorPasswords.h"
#include "ReloginForm.h"
#include "TypeText.h"

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace pelm::test {
namespace {

// Ends with the studio's name, the same text that a log-in puts into StudioName and the third
// status panel.
const QString kCaption = QStringLiteral("Quorvane婚纱影楼管理系统5.0版     用户名称：示例婚纱摄影");

class LoginWindows : public AppTest {
protected:
    // Logs in whoever the list has selected, which is the first operator unless the test changed
    // it. It checks nothing itself, because some callers expect a refusal.
    void logIn(const QString& password)
    {
        typeText(LoginForm()->Edit1, password);
        QTest::mouseClick(LoginForm()->BitBtn1, Qt::LeftButton);
    }
};

// The operator is added before LoginForm() is first called, so that the list contains him.
// Preselecting the first entry already sets CurrentOperator, before any password has been given.
TEST_F(LoginWindows, ListInTableOrderFirstPreselected)
{
    addOperator(QStringLiteral("小王"), QStringLiteral("pw"));
    ASSERT_EQ(LoginForm()->ComboBox1->count(), 2);
    EXPECT_EQ(LoginForm()->ComboBox1->itemText(0), kSuperUser);
    EXPECT_EQ(LoginForm()->ComboBox1->itemText(1), QStringLiteral("小王"));
    EXPECT_EQ(LoginForm()->ComboBox1->currentIndex(), 0);
    EXPECT_EQ(CurrentOperator, kSuperUser);
    EXPECT_FALSE(LoginForm()->ComboBox1->isEditable());
    EXPECT_EQ(LoginForm()->Edit1->echoMode(), QLineEdit::Password);
    EXPECT_EQ(LoginForm()->windowTitle(), QStringLiteral("欢迎使用Quorvane婚纱影楼管理系统"));
}

TEST_F(LoginWindows, InitialPasswordLogsInAndSetsCaptionAndStatus)
{
    LoginForm()->show();
    logIn(QStringLiteral("8888"));
    EXPECT_TRUE(ui.messages.empty()) << ui.lastText().toStdString();
    // The log-in window is only hidden at this point; it stays in existence behind the main
    // window, and its closing is what later ends the program's session.
    EXPECT_FALSE(LoginForm()->isVisible());
    EXPECT_TRUE(mainForm()->isVisible());
    EXPECT_TRUE(mainForm()->windowState() & Qt::WindowMaximized);
    EXPECT_EQ(mainForm()->windowTitle(), kCaption);
    EXPECT_EQ(mainForm()->statusPanel(1)->text(), QStringLiteral(" 操作人员：超级用户"));
    EXPECT_EQ(mainForm()->statusPanel(2)->text(), QStringLiteral(" 本软件使用单位：示例婚纱摄影"));
    EXPECT_EQ(StudioName, QStringLiteral("示例婚纱摄影"));
    // The log-in itself leaves the stored password in hashed form, with no separate step by the
    // operator.
    EXPECT_TRUE(IsHashedOperatorPassword(storedPassword(kSuperUser)));
}

// The two refusals clear different things. A wrong password empties the password field and keeps
// the chosen name; an operator who no longer exists loses the selection in the list, yet
// CurrentOperator keeps his name.
TEST_F(LoginWindows, RefusalsKeepTheWindowAndEmptyOnlyWhatTheySay)
{
    addOperator(QStringLiteral("小王"), QStringLiteral("pw"));
    LoginForm()->show();
    LoginForm()->ComboBox1->setCurrentIndex(1);
    EXPECT_EQ(CurrentOperator, QStringLiteral("小王"));

    // This is the super user's password, so it would be accepted if the log-in ignored which
    // operator is selected.
    logIn(QStringLiteral("8888"));
    EXPECT_EQ(ui.lastText(), QStringLiteral("您输入的密码不对，不能登陆！"));
    EXPECT_EQ(ui.messages.back().icon, ui::Icon::Error);
    EXPECT_TRUE(LoginForm()->Edit1->text().isEmpty());
    EXPECT_EQ(LoginForm()->ComboBox1->currentText(), QStringLiteral("小王"));
    EXPECT_TRUE(LoginForm()->isVisible());
    EXPECT_FALSE(mainForm()->isVisible());

    // Deleted after the list was filled.
    db.exec(QStringLiteral("delete from [操作人员] where [操作人员]='小王'"));
    // The password is the right one, but the row has gone: the log-in looks the operator up again
    // and does not rely on the list filled earlier.
    logIn(QStringLiteral("pw"));
    EXPECT_EQ(ui.lastText(), QStringLiteral("查无此人！"));
    EXPECT_EQ(LoginForm()->ComboBox1->currentIndex(), -1);
    EXPECT_EQ(CurrentOperator, QStringLiteral("小王"));
    EXPECT_FALSE(mainForm()->isVisible());
}

TEST_F(LoginWindows, EnterLogsInFromTheFieldsAndClosesOnCloseSystem)
{
    TLoginForm* f = LoginForm();
    f->show();
    QSignalSpy ended(f, &TLoginForm::closed);
    // The newline at the end is the Enter key, so no button is clicked here.
    typeText(f->Edit1, QStringLiteral("nope\n"));  // Enter in the password presses "用户登陆"
    EXPECT_EQ(ui.lastText(), QStringLiteral("您输入的密码不对，不能登陆！"));

    ui.messages.clear();
    // Enter must act on the focused button. If it went to the log-in button instead, the wrong
    // password would bring a message, and the list of messages was emptied just above to show
    // that.
    pressEnter(f->BitBtn2);  // "关闭系统" with the focus does what it says
    EXPECT_TRUE(ui.messages.empty()) << ui.lastText().toStdString();
    EXPECT_EQ(ended.count(), 1);
    EXPECT_FALSE(f->isVisible());
    // Closing the log-in window closes the database connection too.
    EXPECT_FALSE(db.conn().isOpen());
}

TEST_F(LoginWindows, HintShowsWhileTheSuperUserKeepsTheInitialPassword)
{
    struct Case { const char* what; std::function<void()> before; bool shown; };
    // The cases build on one another in the same database: the second hashes the initial password,
    // and the third needs that password still valid as the old one. The hint therefore depends on
    // what the password is, not on whether it is stored hashed.
    const Case cases[] = {
        {"delivered", [] {}, true},
        {"hashed by a log-in", [] { LogInOperator(kSuperUser, QStringLiteral("8888")); }, true},
        {"changed", [] { ChangeOperatorPassword(kSuperUser, QStringLiteral("8888"), QStringLiteral("9999")); }, false},
    };
    for (const Case& c : cases) {
        c.before();
        DestroyWindows();  // a fresh window for each case
        // isHidden() is used because the window is never shown here; isVisible() would be false
        // for the panel in every case.
        EXPECT_EQ(!LoginForm()->hintPanel->isHidden(), c.shown) << c.what;
        EXPECT_EQ(LoginForm()->hintPanel->text(), QStringLiteral("系统超级用户初始密码为\"8888\"，请更改此密码。"));
    }
}

TEST_F(LoginWindows, BackgroundPictureComesFromTheStudioRecordWhenItLoads)
{
    QTemporaryDir dir;
    const QString good = dir.filePath(QStringLiteral("背景.png"));
    // An 8 by 6 picture, a size by which the loaded one can be told from the built-in one.
    QImage img(8, 6, QImage::Format_RGB32);
    img.fill(Qt::blue);
    ASSERT_TRUE(img.save(good));
    const QString broken = dir.filePath(QStringLiteral("broken.jpg"));
    // Creates an empty file, so the path exists but holds no image. Together with the missing path
    // this covers both ways in which loading can fail.
    QFile(broken).open(QIODevice::WriteOnly);

    struct Case { QString path; bool replaced; };
    const Case cases[] = {{dir.filePath(QStringLiteral("missing.jpg")), false}, {broken, false}, {good, true}};
    for (const Case& c : cases) {
        db.dm().exec(QStringLiteral("update [用户信息] set [图片路径]=:p"), {{"p", c.path}});
        DestroyWindows();  // a fresh window for each case
        // Taken before the log-in, which is the step that applies the studio's picture; afterwards
        // there would be nothing to compare with.
        const QSize builtIn = mainForm()->Image1->picture().size();
        logIn(QStringLiteral("8888"));
        EXPECT_EQ(mainForm()->Image1->picture().size() == QSize(8, 6), c.replaced) << c.path.toStdString();
        if (!c.replaced) {
            EXPECT_EQ(mainForm()->Image1->picture().size(), builtIn);
        }
    }
}

TEST_F(LoginWindows, ShiftChangeUpdatesOnlyTheOperatorPanel)
{
    addOperator(QStringLiteral("小王"), QStringLiteral("pw"));
    logIn(QStringLiteral("8888"));
    const QString panel2 = mainForm()->statusPanel(2)->text();

    // The handler captures this by reference, so changing it between the two openings changes what
    // is typed without a new handler.
    QString typed = QStringLiteral("nope");
    ui.onModal["TreloginForm"] = [&](QDialog* d) {
        auto* f = static_cast<TreloginForm*>(d);
        // Checked at both openings: the second must not start with the name or password left by
        // the refused first one.
        EXPECT_EQ(f->ComboBox1->currentIndex(), 0);
        EXPECT_TRUE(f->Edit1->text().isEmpty());
        f->ComboBox1->setCurrentIndex(f->ComboBox1->findText(QStringLiteral("小王")));
        typeText(f->Edit1, typed);
        QTest::mouseClick(f->BitBtn1, Qt::LeftButton);
        // Returns what the dialog itself decided, so the caller sees a refusal or an acceptance
        // just as it would from a user.
        return d->result();
    };
    mainForm()->N82Click();
    EXPECT_EQ(ui.lastText(), QStringLiteral("输入的密码不正确不能登陆！"));
    EXPECT_EQ(CurrentOperator, kSuperUser);

    typed = QStringLiteral("pw");
    mainForm()->N82Click();
    EXPECT_EQ(CurrentOperator, QStringLiteral("小王"));
    EXPECT_EQ(reloginForm()->result(), QDialog::Accepted);
    // A change of shift touches the operator panel alone; the studio panel and the caption must
    // stay as the first log-in set them.
    EXPECT_EQ(mainForm()->statusPanel(1)->text(), QStringLiteral(" 操作人员：小王"));
    EXPECT_EQ(mainForm()->statusPanel(2)->text(), panel2);
    EXPECT_EQ(mainForm()->windowTitle(), kCaption);
}

TEST_F(LoginWindows, PasswordChangeStoresAHashOfTheTrimmedNewPassword)
{
    logIn(QStringLiteral("8888"));
    QString oldTyped;
    ui.onModal["TchangemmForm"] = [&](QDialog* d) {
        auto* f = static_cast<TchangemmForm*>(d);
        EXPECT_EQ(f->TargetOperator, kSuperUser);
        typeText(f->Edit1, oldTyped);
        // The spaces around the new password are dropped before hashing, so "  新的 " is stored as
        // the hash of "新的".
        typeText(f->Edit2, QStringLiteral("  新的 "));
        QTest::mouseClick(f->BitBtn1, Qt::LeftButton);
        return d->result();
    };
    // The old password is compared as typed: one trailing space is enough for a refusal. That
    // refusal empties the old password only and leaves the new one standing.
    oldTyped = QStringLiteral("8888 ");
    mainForm()->N31Click();
    EXPECT_EQ(ui.lastText(), QStringLiteral("原密码不正确无法更改！"));
    EXPECT_TRUE(changemmForm()->Edit1->text().isEmpty());
    EXPECT_EQ(changemmForm()->Edit2->text(), QStringLiteral("  新的 "));

    oldTyped = QStringLiteral("8888");
    const size_t before = ui.messages.size();
    mainForm()->N31Click();
    EXPECT_EQ(ui.messages.size(), before) << "no confirmation message";
    EXPECT_EQ(changemmForm()->result(), QDialog::Accepted);
    const QString stored = storedPassword(kSuperUser);
    // The stored text is an Argon2id string, which includes a salt, so the test verifies the
    // password against it and does not compare it with a fixed value.
    EXPECT_TRUE(stored.startsWith(QLatin1String("$argon2id$")));
    EXPECT_TRUE(VerifyOperatorPassword(stored, QStringLiteral("新的")));
}

// The tool button and the close box both lead to the same question, and one spy counts the
// closings over all three attempts: 0, 0 and then 1.
TEST_F(LoginWindows, ExitAsksAndOnlyOkClosesTheLogInWindow)
{
    logIn(QStringLiteral("8888"));
    QSignalSpy ended(LoginForm(), &TLoginForm::closed);

    // The scripted answer has to be in place before the click, because the question is asked and
    // answered during it.
    ui.answers = {false};
    QTest::mouseClick(mainForm()->ToolButton8, Qt::LeftButton);
    EXPECT_EQ(ui.lastText(), QStringLiteral("您确定退出本系统吗？"));
    EXPECT_TRUE(mainForm()->isVisible());
    EXPECT_EQ(ended.count(), 0);

    ui.answers = {false};
    mainForm()->close();  // the close box
    EXPECT_TRUE(mainForm()->isVisible());
    EXPECT_EQ(ended.count(), 0);

    ui.answers = {true};
    mainForm()->close();
    EXPECT_FALSE(mainForm()->isVisible());
    // Accepting closes the hidden log-in window as well, once, and with it the database
    // connection.
    EXPECT_EQ(ended.count(), 1);
    EXPECT_FALSE(db.conn().isOpen());
}

} // namespace
} // namespace pelm::test
