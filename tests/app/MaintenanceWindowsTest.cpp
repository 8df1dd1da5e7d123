/*
 * Drives the maintenance dialogs and the closing of the main window as an operator would, with
 * clicks and scripted answers, and then checks the messages, the visible windows and the database
 * file. Modal dialogs and message boxes go through the fixture's ui object: it records what was
 * shown, and the tests feed it hooks, file names and answers in advance. The dialogs are reached
 * through accessor functions, so text and visibility set in one step carry over to the next.
 * Messages pile up as well, which is why tests clear them before counting again.
 */
#include "AppFixture.h"
#include "BackupForm.h"
#include "DatabaseFile.h"
#include "LoginForm.h"
#include "MainForm.h"
#include "Maintenance.h"
#include "RestoreForm.h"
#include "SelctdirectoryForm.h"
#include "SjqlForm.h"
#include "SjysForm.h"
#include "YsgcForm.h"

#include <QDir>
#include <QFile>
#include <QApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

namespace pelm::test {
namespace {

// Gives an empty result for a file that cannot be opened, so an unchanged file is shown by
// comparing with bytes taken earlier from one that exists.
QByteArray contents(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class MaintenanceWindows : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        // Closing the main window writes a copy, and without this setting it would land in the
        // folder under the user's home.
        Installation().autoBackupFolder = QDir(work.path()).filePath(QStringLiteral("qvbak"));
    }
    void addOrder(const QString& no)
    {
        db.dm().exec(QStringLiteral("insert into [摄影流程] ([客户编号]) values (:no)"), {{"no", no}});
    }
    // An operator whose rights rows all hold false, as a new operator's do.
    void logInWithoutRights()
    {
        // The rights rows have to exist before the update can set them to 0. Naming the operator
        // comes last, because the rights checks go by CurrentOperator.
        addOperator(QStringLiteral("小李"), QStringLiteral("pw"));
        db.dm().exec(QStringLiteral("update [工作人员操作权限] set [操作权限]=0 where [操作人员]=:n"), {{"n", QStringLiteral("小李")}});
        CurrentOperator = QStringLiteral("小李");
    }
    QTemporaryDir work;
};

TEST_F(MaintenanceWindows, EachItemChecksItsRightBeforeItsDialogOpens)
{
    struct Case { const char* key; const char* refusal; const char* dialog; };
    const Case cases[] = {
        {"TbackupForm", "对不起，您无权进行数据备份！", "TbackupForm"},
        {"TrestoreForm", "对不起，您无权进行数据恢复！", "TrestoreForm"},
        {"TsjysForm", "对不起，您无权进行数据压缩！", "TsjysForm"},
        {"TsjqlForm", "对不起，您无权进行数据清理！", "TsjqlForm"},
    };
    // The first round runs as the fixture's own operator, for whom all four dialogs open without a
    // message. The second round, after the change of operator, expects the reverse: one refusal
    // and no dialog.
    for (const Case& c : cases) {
        ui.modalsShown.clear();
        openTarget(QString::fromLatin1(c.key), nullptr);
        // Exactly one entry is expected, written as the class name with its namespace, so a second
        // dialog opened on the way would fail the comparison too.
        EXPECT_EQ(ui.modalsShown, std::vector<QString>{QStringLiteral("pelm::") + c.dialog}) << c.key;
    }
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(backupForm()->Edit1->text(), DefaultBackupFolder());
    EXPECT_EQ(restoreForm()->Edit1->text(), DefaultBackupFolder());

    logInWithoutRights();
    for (const Case& c : cases) {
        ui.modalsShown.clear();
        ui.messages.clear();
        openTarget(QString::fromLatin1(c.key), nullptr);
        EXPECT_TRUE(ui.modalsShown.empty()) << c.key;
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].text, QString::fromUtf8(c.refusal));
        EXPECT_EQ(ui.messages[0].icon, Icon::Error);
    }
}

TEST_F(MaintenanceWindows, ABackupGoesIntoTheFolderPickedInTheTree)
{
    const QString folder = QDir(work.path()).filePath(QStringLiteral("备份"));
    ASSERT_TRUE(QDir().mkpath(folder));
    TbackupForm* f = backupForm();
    f->Edit1->setText(DefaultBackupFolder());

    // The default folder does not exist yet: nothing is written and the dialog stays.
    QTest::mouseClick(f->BitBtn2, Qt::LeftButton);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].icon, Icon::Error);
    EXPECT_FALSE(QFileInfo::exists(ManualBackupFile(DefaultBackupFolder())));

    // The hook takes the place of the dialog's modal loop: it receives the dialog, acts on it and
    // returns its result. Its key is the class name without the namespace, unlike the entries in
    // modalsShown.
    ui.onModal[QStringLiteral("TselctdirectoryForm")] = [&](QDialog* d) {
        auto* picker = static_cast<TselctdirectoryForm*>(d);
        picker->selectFolder(folder);
        QTest::mouseClick(picker->BitBtn1, Qt::LeftButton);
        return picker->result();
    };
    QTest::mouseClick(f->BitBtn1, Qt::LeftButton);
    // Compared as QDir and not as text, so a different spelling of the same folder, such as a
    // trailing slash, does not matter.
    EXPECT_EQ(QDir(f->Edit1->text()), QDir(folder));

    addOrder(QStringLiteral("KH1"));
    ui.messages.clear();
    QTest::mouseClick(f->BitBtn2, Qt::LeftButton);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, QStringLiteral("恭喜，您已经备份数据成功！"));
    EXPECT_EQ(ui.messages[0].icon, Icon::Exclamation);
    const FileCheck copy = checkDatabaseFile(folder + QStringLiteral("/pelm.zpb"), TestDb::password(), true);
    ASSERT_TRUE(copy.ok());
    EXPECT_EQ(copy.rows.at(QStringLiteral("摄影流程")), 1);

    // 取消 in the tree leaves the path as it was.
    ui.onModal[QStringLiteral("TselctdirectoryForm")] = [](QDialog* d) {
        QTest::mouseClick(static_cast<TselctdirectoryForm*>(d)->BitBtn2, Qt::LeftButton);
        return d->result();
    };
    const QString before = f->Edit1->text();
    QTest::mouseClick(f->BitBtn1, Qt::LeftButton);
    EXPECT_EQ(f->Edit1->text(), before);
}

TEST_F(MaintenanceWindows, ARestoreNeedsAFileNameAndRefusesAFileThatIsNoCopy)
{
    TrestoreForm* f = restoreForm();
    f->show();
    f->activateWindow();
    // A widget has keyboard focus only in the active window, so without this wait the focus check
    // below could find none.
    ASSERT_TRUE(QTest::qWaitForWindowActive(f));
    // Blanks alone count as no name, so the text has to be trimmed before it is tested.
    f->Edit1->setText(QStringLiteral("  "));
    QTest::mouseClick(f->BitBtn2, Qt::LeftButton);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, QStringLiteral("还原文件名称不能为空！"));
    EXPECT_EQ(ui.messages[0].icon, Icon::Error);
    EXPECT_EQ(QApplication::focusWidget(), f->Edit1);

    const QString text = QDir(work.path()).filePath(QStringLiteral("说明.zpb"));
    {
        QFile t(text);
        ASSERT_TRUE(t.open(QIODevice::WriteOnly));
        t.write("这是一个文本文件\n");
    }
    // The list serves one file to one request. The first click uses it up, and the second finds
    // the list empty, which acts as a cancelled file dialog.
    ui.files.push_back(text);
    QTest::mouseClick(f->BitBtn1, Qt::LeftButton);
    EXPECT_EQ(f->Edit1->text(), text);
    QTest::mouseClick(f->BitBtn1, Qt::LeftButton);  // cancelled: the edit keeps the file
    EXPECT_EQ(f->Edit1->text(), text);

    // Closed before the bytes are read, so that the snapshot shows the file at rest.
    db.conn().close();
    const QByteArray before = contents(db.path());
    ui.messages.clear();
    QTest::mouseClick(f->BitBtn2, Qt::LeftButton);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_TRUE(ui.messages[0].text.contains(QStringLiteral("数据库没有改动"))) << ui.messages[0].text.toStdString();
    EXPECT_EQ(contents(db.path()), before);
    EXPECT_TRUE(f->isVisible());

    const QString copy = QDir(work.path()).filePath(QStringLiteral("pelm.zpb"));
    // The copy is taken while the database has no orders. KH9 comes afterwards, so the final count
    // of 0 shows that the restore replaced the data and did not merge it.
    ASSERT_EQ(BackupDatabaseTo(copy), QString());
    addOrder(QStringLiteral("KH9"));
    f->Edit1->setText(copy);
    ui.messages.clear();
    QTest::mouseClick(f->BitBtn2, Qt::LeftButton);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, QStringLiteral("恭喜，您已经恢复数据成功！"));
    EXPECT_EQ(ui.messages[0].icon, Icon::Exclamation);
    EXPECT_EQ(count(QStringLiteral("select count(*) from [摄影流程]")), 0);
}

TEST_F(MaintenanceWindows, CompactionKeepsTheVersionAndEveryRowAndReopens)
{
    for (int i = 1; i <= 200; ++i)
        addOrder(QStringLiteral("KH%1").arg(i));
    // Removes the upper half of the 200 orders, which leaves free pages for the compaction to
    // reclaim and a row count that it must preserve.
    db.exec(QStringLiteral("delete from [摄影流程] where [编号] > 100"));
    db.conn().close();
    const FileCheck before = checkDatabaseFile(db.path(), TestDb::password(), false);
    ASSERT_TRUE(before.ok());

    TsjysForm* f = sjysForm();
    f->show();
    QTest::mouseClick(f->BitBtn1, Qt::LeftButton);

    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, QStringLiteral("恭喜，您已经压缩数据成功！"));
    EXPECT_EQ(ui.messages[0].icon, Icon::Exclamation);
    EXPECT_TRUE(db.conn().isOpen());
    EXPECT_FALSE(f->isVisible());
    EXPECT_FALSE(ysgcForm()->isVisible());
    // The wait window is hidden again by now, but the title it keeps shows which task used it
    // last.
    EXPECT_EQ(ysgcForm()->windowTitle(), QStringLiteral("压缩数据"));
    // The successful compaction reopened the connection, so it is closed again before the file is
    // inspected from outside.
    db.conn().close();
    const FileCheck after = checkDatabaseFile(db.path(), TestDb::password(), false);
    EXPECT_EQ(after.schemaVersion, before.schemaVersion);
    EXPECT_EQ(after.rows, before.rows);

    // A failed compaction says so, keeps the dialog open and the file as it was.
    const QByteArray bytes = contents(db.path());
    Installation().databasePassword = QStringLiteral("another password");
    ui.messages.clear();
    f->show();
    QTest::mouseClick(f->BitBtn1, Qt::LeftButton);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, CompactionFailedMessage());
    EXPECT_TRUE(f->isVisible());
    EXPECT_FALSE(ysgcForm()->isVisible());
    // After the failure the connection stays closed, so the bytes can be compared at once with the
    // snapshot.
    EXPECT_FALSE(db.conn().isOpen());
    EXPECT_EQ(contents(db.path()), bytes);
}

TEST_F(MaintenanceWindows, CleaningEmptiesTheBusinessTablesAndSaysSo)
{
    addOrder(QStringLiteral("KH1"));
    TsjqlForm* f = sjqlForm();
    f->show();
    // A failure is shown by the handler's wiring; nothing is deleted and the wait window goes.
    db.exec(QStringLiteral("alter table [值柜] rename to [值柜旧]"));
    QTest::mouseClick(f->BitBtn1, Qt::LeftButton);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].icon, Icon::Error);
    EXPECT_FALSE(ysgcForm()->isVisible());
    EXPECT_EQ(count(QStringLiteral("select count(*) from [摄影流程]")), 1);
    db.exec(QStringLiteral("alter table [值柜旧] rename to [值柜]"));

    ui.messages.clear();
    QTest::mouseClick(f->BitBtn1, Qt::LeftButton);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, QStringLiteral("数据清理完毕！"));
    EXPECT_EQ(ui.messages[0].icon, Icon::Exclamation);
    // The title proves that the wait window was used for this run, and the next line that it did
    // not stay on the screen.
    EXPECT_EQ(ysgcForm()->windowTitle(), QStringLiteral("清理数据"));
    EXPECT_FALSE(ysgcForm()->isVisible());
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(count(QStringLiteral("select count(*) from [摄影流程]")), 0);
}

TEST_F(MaintenanceWindows, LeavingThroughTheMainWindowBacksUpButTheLogInWindowNeverCompacts)
{
    addOrder(QStringLiteral("KH1"));
    const QString folder = Installation().autoBackupFolder;

    // The log-in window's own close: no compaction, no copy.
    TLoginForm* login = LoginForm();
    login->show();
    db.conn().close();
    const QByteArray before = contents(db.path());
    QTest::mouseClick(login->BitBtn2, Qt::LeftButton);
    EXPECT_FALSE(login->isVisible());
    EXPECT_EQ(contents(db.path()), before);
    EXPECT_FALSE(QFileInfo::exists(folder));

    // The main window: Cancel changes nothing; OK compacts, copies and closes the log-in window.
    login->show();
    TmainForm* main = mainForm();
    main->show();
    // Answers the closing question in advance: false stands for Cancel and true for OK. After
    // Cancel the window must stay and no copy folder may appear.
    ui.answers = {false};
    main->close();
    EXPECT_TRUE(main->isVisible());
    EXPECT_FALSE(QFileInfo::exists(folder));
    ui.answers = {true};
    main->close();
    EXPECT_FALSE(main->isVisible());
    EXPECT_FALSE(login->isVisible());
    // Finding a sound database under today's name shows that the exit both made the folder and
    // finished the copy.
    EXPECT_TRUE(checkDatabaseFile(QDir(folder).filePath(AutoBackupFileName(ui::today())), TestDb::password(), true).ok());
}

// Counts the paint events a widget receives.
class PaintCount : public QObject {
public:
    // The counter watches from construction on, so paints that came earlier are not included. Qt
    // drops the filter when this object is destroyed.
    explicit PaintCount(QWidget* w) { w->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* e) override
    {
        paints += e->type() == QEvent::Paint ? 1 : 0;
        // False passes the event on, so the watched widget still paints as usual; true would
        // swallow it.
        return false;
    }
    int paints = 0;
};

TEST_F(MaintenanceWindows, TheExitDrawsTheMainWindowAgainThenWorksUnderTheHourglass)
{
    TmainForm* main = mainForm();
    main->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main));
    // Handles the paint events still waiting from the first showing, so that the counter created
    // next starts with a drawn window.
    QCoreApplication::processEvents();
    PaintCount painted(main);

    // Pruning the copies is the last of the work: what the screen shows at that moment.
    int paintsByThen = -1;
    std::optional<Qt::CursorShape> cursorThen;
    // Pruning asks for the creation date of the copies it weighs, and today's fresh copy is
    // already among them. That makes this function a probe into the exit's last step; after
    // several calls the values of the last one remain.
    setCreationDateSource([&](const QFileInfo& f) {
        paintsByThen = painted.paints;
        // A null pointer means that no override cursor is set; cursorThen then stays empty and
        // does not equal the wait cursor.
        if (const QCursor* c = QGuiApplication::overrideCursor())
            cursorThen = c->shape();
        return FileCreationDate(f);
    });
    ui.answers = {true};
    main->close();
    // The function holds references to locals of this test, so it is removed before they go out of
    // scope.
    setCreationDateSource(nullptr);

    EXPECT_FALSE(main->isVisible());
    EXPECT_GE(paintsByThen, 1) << "the main window is drawn again once the question is answered";
    EXPECT_EQ(cursorThen, Qt::WaitCursor);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "the usual cursor is back";
    EXPECT_EQ(ui.messages.size(), 1u) << "the question is the only box: no wait window";
}

} // namespace
} // namespace pelm::test
