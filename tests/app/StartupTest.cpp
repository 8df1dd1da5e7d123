/*
 * Follows the start of the program from the INI file and the database file to the log-in window.
 * StartUp opens the database and creates the first windows; if either step fails it must show one
 * message, free what it made and close the connection. The splash is shown before StartUp and goes
 * either with a failure or with the first successful log-in. Other windows are made when first
 * opened and then kept. The failure tests compare files byte by byte, because a refused file must
 * not be changed.
 */
#include <algorithm>
#include "AppFixture.h"
#include "DatabaseSetup.h"
#include "DbError.h"
#include "InputMethod.h"
#include "LoginForm.h"
#include "PelmarDM.h"
#include "SplashForm.h"
#include "SrfForm.h"
#include "Startup.h"
#include "TypeText.h"
#include "UserinfoForm.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <sqlite3.h>

namespace pelm::test {
namespace {

// An extension on the program's name is replaced and a missing one is added, so both forms lead to
// the same INI file. The database path is built from the folder, not from the program's name.
TEST(InstallSettingsTest, IniFileSitsBesideTheProgram)
{
    EXPECT_EQ(IniFilePath(QStringLiteral("/opt/studio/pelmar")), QStringLiteral("/opt/studio/pelmar.INI"));
    EXPECT_EQ(IniFilePath(QStringLiteral("/opt/studio/pelmar.exe")), QStringLiteral("/opt/studio/pelmar.INI"));
    EXPECT_EQ(DatabaseFilePath(QStringLiteral("/opt/studio")), QStringLiteral("/opt/studio/data/pelm.zpd"));
}

TEST(InstallSettingsTest, MissingEntriesReadAsTheDefaults)
{
    QTemporaryDir dir;
    // A null ini means that no file is written at all, which differs from a file without the
    // entries; both must give the defaults.
    struct Case { QByteArray ini; QString input, password, initial; };
    const Case cases[] = {
        {QByteArray(), QString(), defaultDatabasePassword(), QStringLiteral("8888")},  // no file at all
        {"[pelmar]\nOther=1\n", QString(), defaultDatabasePassword(), QStringLiteral("8888")},
        {"[pelmar]\nInput=五笔输入法\n[database]\npassword=\"ab,cd\"\nInitialPassword=1234\n",
         QStringLiteral("五笔输入法"), QStringLiteral("ab,cd"), QStringLiteral("1234")},
        {"[database]\npassword=ab,cd\n", QString(), QStringLiteral("ab,cd"), QStringLiteral("8888")},  // unquoted comma
    };
    // Each case gets a file name of its own, so no setting can carry over from the case before.
    int n = 0;
    for (const Case& c : cases) {
        const QString file = dir.filePath(QStringLiteral("p%1.INI").arg(n++));
        // isNull, not isEmpty: only the first case was built without content and skips the file.
        if (!c.ini.isNull()) {
            QFile f(file);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.ini);
        }
        const InstallSettings s = ReadInstallSettings(file);
        EXPECT_EQ(s.inputMethodName, c.input) << c.ini.toStdString();
        // A password with a comma must come back as one text whether or not it is quoted in the
        // file; an INI reader may otherwise split it into a list.
        EXPECT_EQ(s.databasePassword, c.password) << c.ini.toStdString();
        EXPECT_EQ(s.initialPassword, c.initial) << c.ini.toStdString();
    }
}

TEST(StartupTest, OpeningNeverCreatesTheFileAndSaysWhy)
{
    TestDb db;  // a working file with a known password
    QTemporaryDir dir;
    // The folder data does not exist either, so a silent creation of folder or file would show at
    // the end.
    const QString missing = dir.filePath(QStringLiteral("data/pelm.zpd"));
    struct Case { QString file, password; };
    // One missing file, then the real file with two passwords that do not fit it.
    const Case cases[] = {{missing, TestDb::password()}, {db.path(), QStringLiteral("wrong")}, {db.path(), QString()}};
    // The same module serves the failed attempts and the good one after them, so a failure must
    // leave it able to open.
    TpelmarDMForm dm;
    for (const Case& c : cases) {
        const QString why = OpenDatabase(dm, c.file, c.password);
        EXPECT_FALSE(why.isEmpty()) << c.file.toStdString();
        // The reason is shown to the user, so it must not give the password away.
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
    // The first insert is valid and the second names a table that does not exist. The exception
    // leaves the block with the transaction still open, so only the wrapper can end it.
    RunReportingErrors([&] {
        db.conn().begin();
        db.dm().exec(QStringLiteral("insert into [部门名称] ([部门名称]) values('摄影部')"));
        db.dm().exec(QStringLiteral("insert into [没有这张表] values(1)"));
    });
    // Depth 0 alone would also fit a commit; the missing row in the next check shows that it was a
    // rollback.
    EXPECT_EQ(db.conn().transactionDepth(), 0);
    EXPECT_EQ(db.number(QStringLiteral("select count(*) from [部门名称] where [部门名称]='摄影部'")), 0);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, QStringLiteral("提示信息"));
    EXPECT_EQ(ui.messages[0].icon, ui::Icon::Error);
    EXPECT_TRUE(ui.messages[0].text.contains(QStringLiteral("没有这张表"))) << ui.messages[0].text.toStdString();

    // An exception that does not come from the database is caught as well, and its UTF-8 text is
    // shown unchanged.
    RunReportingErrors([] { throw std::runtime_error("内存不足"); });
    EXPECT_EQ(ui.lastText(), QStringLiteral("内存不足"));
}

// Every window of the program, the log-in window first.
const QStringList& ProgramWindows()
{
    // Built at the first call and kept for the run, so returning a reference is valid.
    static const QStringList order = QStringLiteral(
        "TLoginForm TmainForm TmrtxForm ThowtobeginForm TuserinfoForm TbmszForm TyyForm TpzForm TxpForm ThqForm "
        "TqjForm TmsrlForm TzgForm TxjzcForm TdxsrForm TrcwbbForm TsprkForm TkhdcForm TjhznForm TkhsrForm "
        "TcwbbForm TkhcxForm TkhztForm TfwyjForm TygyjForm TmydtjForm TtjryjForm TzgtjForm TsrpbForm TzcpbForm "
        "TtxpbForm TxjpbForm TrdyydcForm TyltjForm TxzbdyyForm TbdgjtjForm TtdyytjForm TkydtjForm TxtjsForm "
        "TbqxxForm TgztcszForm TpsxqszForm TmydszForm TkydszForm TkhdcszForm TtdyyszForm TgbtjForm TsplbszForm "
        "TtxmcszForm TspxxszForm TtxspszForm TygszForm TspxxszsForm TygszsForm TgbzlglForm TjfflForm "
        "TgdfylrForm TgdfyszForm TjrywForm TwqjkhForm TxglcztForm ThykhxgForm TchangemmForm TreloginForm "
        "TBackSelectForm TczszForm TgzrysingleForm TrestoreForm TbackupForm TsjysForm TsjqlForm "
        "TselctdirectoryForm TysgcForm TzwdzszForm TphotoForm TsplbszsForm TtxmcszsForm TtxspslForm TxgspForm "
        "TyyhelpForm TVeskPreview TyyreportForm TkhxxzlForm ThyflForm TdhsptjForm TdhsptjreportForm TtxbkForm "
        "TspbkForm TpzfwryForm TghtxForm TpzhelpForm TtdyyForm TxfljForm TkhxfmxForm TkhlcztForm TxphelpForm "
        "TxpskForm TzcwcqkForm TwwcjcxForm TqjbkForm TqjkhztForm TmyddcForm TshddForm TkhcxreportForm "
        "TdxsrdjreportForm TqjskForm TdxsrreportForm TwqjkhreportForm TgdfyzcForm TxnzForm TxnzbkForm "
        "ThlsxForm ThskszForm ThskszsForm ThsczForm ThszsbkForm TghsszsForm TghsszForm TghscxForm "
        "TghsszreportForm TjhspcxForm TjhspcxreportForm TxsspcxForm TxsspcxreportForm TsrrbbreportForm "
        "TxjzcrbbreportForm TgdfyzcrbbreportForm TcwrlreportForm ThqmdreportForm TkhsrmdreportForm "
        "TtxyjtjreportForm TspfwyjreportForm TyggzreportForm TgzktxForm TxzspForm TqjpzreportForm "
        "TsrbbreportForm TbdzdForm TqkkhreportForm TxssphzreportForm ThyflreportForm TkhtkForm TcwzcmxForm "
        "TygjlForm TygcfForm TygjcjlForm TygcfreportForm TygjlreportForm TpsxqForm TpsxqfxForm "
        "TpsxqfxreportForm TkhdcfxForm TkhdcfxreportForm TsrfForm")
                                          .split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return order;
}

TEST(StartupTest, EveryBuiltWindowIsOneOfTheProgramsWindowsLogInFirst)
{
    const QStringList& order = ProgramWindows();
    // value gives an empty text when the list is too short, so a broken list fails the comparison
    // instead of ending the run.
    EXPECT_EQ(order.value(0), QStringLiteral("TLoginForm"));
    EXPECT_EQ(order.value(1), QStringLiteral("TmainForm"));
    // A set drops duplicates, so equal sizes mean that each name occurs once.
    EXPECT_EQ(order.size(), QSet<QString>(order.begin(), order.end()).size()) << "no window twice";
    // The check goes one way: a registered window must be in the list, but a listed name need not
    // be registered.
    for (const QString& name : BuiltWindows())
        EXPECT_TRUE(order.contains(name)) << name.toStdString() << " is none of the program's windows";
    for (const QString& name : StartUpWindows())
        EXPECT_TRUE(order.contains(name)) << name.toStdString();
}

// Start-up against files that are not a sound database of this system: each is refused with one
// message, nothing aborts, no window stays, and the file is exactly as it was.
class StartupFiles : public AppTest {
protected:
    // The splash is freed before the base class clears up, because a test may stop while it is
    // still shown.
    void TearDown() override
    {
        FreeSplash();
        AppTest::TearDown();
    }

    // Gives an empty array for what cannot be opened as a file. The folder case relies on this: it
    // reads as empty before and after.
    QByteArray bytes(const QString& file)
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Replaces the whole content. The assertion leaves only this helper, so the calling test goes
    // on after a failure.
    void write(const QString& file, const QByteArray& data)
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(data);
    }
    // A copy of the delivered database with one byte changed inside the page of a table.
    QString damagedCopy(const QString& table)
    {
        const QString file = dir.filePath(QStringLiteral("damaged.zpd"));
        // The root page is the page where the table's data begins. It is looked up because its
        // number depends on how the database was built.
        const qint64 page = qint64(db.dm().sum(QStringLiteral("select rootpage from sqlite_master where name=:t"), {{"t", table}}));
        QByteArray data = bytes(db.path());
        // Pages are counted from 1, so page 2 starts one page size into the file. Adding 500 lands
        // inside the page, past its header.
        const qint64 at = (page - 1) * pelm::kFilePageSize + 500;
        // 0 would mean that the table was not found, and page 1 holds the file header and the
        // schema. The damage must lie in the table itself.
        EXPECT_GT(page, 1);
        EXPECT_LT(at, data.size());
        // XOR with a value other than 0 changes the byte whatever it was; writing a fixed value
        // might leave it the same.
        data[at] = char(data[at] ^ 0x5a);
        write(file, data);
        return file;
    }

    QTemporaryDir dir;
};

// Makes eight bad inputs and runs the whole start on each. The files are made before the loop, so
// the comparison of the folder at the end sees only what the starts left.
TEST_F(StartupFiles, EveryBadFileIsRefusedWithAMessageAndLeftAsItWas)
{
    const QString empty = dir.filePath(QStringLiteral("empty.zpd"));
    write(empty, {});
    const QString random = dir.filePath(QStringLiteral("random.zpd"));
    QByteArray noise(64 * 1024, Qt::Uninitialized);
    // A fixed seed gives the same noise in every run, so a failure can be repeated.
    QRandomGenerator gen(6);
    for (char& c : noise)
        c = char(gen.bounded(256));
    write(random, noise);
    const QString truncated = dir.filePath(QStringLiteral("truncated.zpd"));
    write(truncated, bytes(db.path()).left(5000));
    const QString noTables = dir.filePath(QStringLiteral("notables.zpd"));
    // Has the right password but no tables, so it opens and must be refused for what it lacks.
    Connection::createDatabase(noTables, TestDb::password());
    const QString plain = dir.filePath(QStringLiteral("plain.zpd"));
    {
        // Made with the SQLite library directly and without a key, so it has a fitting table but
        // is not encrypted.
        sqlite3* handle = nullptr;
        ASSERT_EQ(sqlite3_open_v2(plain.toUtf8().constData(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr), SQLITE_OK);
        sqlite3_exec(handle, "create table [操作人员] ([操作人员] text, [操作密码] text)", nullptr, nullptr, nullptr);
        sqlite3_close(handle);
    }
    const QString damaged = damagedCopy(QStringLiteral("操作人员"));
    const QString folder = dir.filePath(QStringLiteral("folder.zpd"));
    ASSERT_TRUE(QDir().mkpath(folder));
    // A sound file with a wrong password. A copy is used so that the file of the fixture stays out
    // of it.
    const QString copy = dir.filePath(QStringLiteral("copy.zpd"));
    ASSERT_TRUE(QFile::copy(db.path(), copy));

    struct Case { QString file, password; };
    const Case cases[] = {
        {empty, TestDb::password()},  {random, TestDb::password()},  {truncated, TestDb::password()},
        {noTables, TestDb::password()}, {plain, TestDb::password()}, {damaged, TestDb::password()},
        {folder, TestDb::password()}, {copy, QStringLiteral("not-the-key")},
    };
    // Hidden entries are included, so a journal or lock file left by a failed opening would be
    // noticed.
    const QStringList entries = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const Case& c : cases) {
        const QByteArray before = bytes(c.file);
        ui.messages.clear();
        // Shown anew for each case, since the failed start before it has removed the splash.
        ShowSplash();
        EXPECT_FALSE(StartUp(db.dm(), c.file, c.password)) << c.file.toStdString();
        // Exactly one: no message would leave the user without a reason, and a second would repeat
        // the failure. It also guards the index below.
        ASSERT_EQ(ui.messages.size(), 1u) << c.file.toStdString();
        EXPECT_EQ(ui.messages[0].icon, Icon::Error);
        const QString& text = ui.messages[0].text;
        // Looks for at least one character from U+4E00 to U+9FFF, the main block of Chinese
        // characters. Together with the word list below it makes sure that the database engine's
        // English text is not passed on.
        EXPECT_TRUE(std::any_of(text.begin(), text.end(), [](QChar ch) { return ch.unicode() >= 0x4e00 && ch.unicode() <= 0x9fff; }))
            << "said in Chinese: " << text.toStdString();
        for (const char* engineWords : {"select", "SELECT", "no such table", "malformed", "not a database", "encrypted"})
            EXPECT_FALSE(text.contains(QLatin1String(engineWords))) << text.toStdString();
        EXPECT_FALSE(text.contains(TestDb::password()));
        EXPECT_EQ(splashForm(), nullptr) << "the splash would cover the message";
        EXPECT_TRUE(createdWindows().isEmpty()) << c.file.toStdString();
        EXPECT_FALSE(db.conn().isOpen());
        EXPECT_EQ(bytes(c.file), before) << c.file.toStdString();
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), entries)
        << "nothing is left beside the files";
}

TEST_F(StartupFiles, AWindowFailingToBeCreatedEndsTheStartWithItsMessage)
{
    // The second window of the start fails as a damaged page would while its lists are read.
    const QString second = StartUpWindows().value(1);
    // Replaces the window's factory in the registry with one that throws.
    registerWindow(second, []() -> QWidget* { throw DbError(QStringLiteral("数据库文件已损坏。")); });
    // The result is kept and checked later, so the real factories are back in the registry before
    // an expectation is evaluated.
    const bool started = StartUp(db.dm(), db.path(), TestDb::password());
    RegisterAllWindows();  // the real one again
    EXPECT_FALSE(started);
    EXPECT_EQ(ui.lastText(), QStringLiteral("数据库文件已损坏。"));
    EXPECT_TRUE(createdWindows().isEmpty()) << "the log-in window made before it is freed";
    EXPECT_FALSE(db.conn().isOpen());
}

TEST_F(StartupFiles, TheSplashStaysBesideTheLogInWindowUntilALogInSucceeds)
{
    // Same order as the program's own start: splash, windows, then the log-in window. The splash
    // has to outlive the first two steps.
    ShowSplash();
    ASSERT_TRUE(StartUp(db.dm(), db.path(), TestDb::password()));
    ASSERT_NE(splashForm(), nullptr) << "creating the windows keeps the splash";
    ShowLogInWindow();
    TLoginForm* login = LoginForm();
    EXPECT_TRUE(login->isVisible());
    EXPECT_TRUE(splashForm()->isVisible());
    EXPECT_FALSE(splashForm()->frameGeometry().intersects(login->frameGeometry()))
        << "the splash never covers the log-in fields";

    typeText(login->Edit1, QStringLiteral("nope"));
    // A refused log-in leaves the user at the log-in window, so the splash beside it stays too.
    // Only the accepted one below removes it.
    QTest::mouseClick(login->BitBtn1, Qt::LeftButton);
    EXPECT_NE(splashForm(), nullptr) << "a refused log-in keeps it";
    typeText(login->Edit1, QStringLiteral("8888"));
    QTest::mouseClick(login->BitBtn1, Qt::LeftButton);
    EXPECT_EQ(splashForm(), nullptr);
}

// The other windows come when first opened: made then, once, with the input method the start
// applied, and kept with their state for the next opening.
TEST_F(StartupFiles, AWindowIsMadeAtItsFirstOpeningAndKeptWithTheStartsInputMethod)
{
    ASSERT_TRUE(StartUp(db.dm(), db.path(), TestDb::password()));
    // Comes before the other windows exist. A window made later has to pick the name up when it is
    // created, which is what the handler below reads.
    ApplyInputMethod(QStringLiteral("智能拼音"));  // as the start does, once its windows are made
    EXPECT_EQ(createdWindows(), (QStringList{QStringLiteral("TLoginForm"), QStringLiteral("TmainForm")}));

    QStringList shown;
    ui.onModal["TuserinfoForm"] = [&](QDialog* d) {
        shown << static_cast<TuserinfoForm*>(d)->Edit1->property("inputMethodName").toString();
        return 0;
    };
    openTarget(QStringLiteral("TuserinfoForm"), nullptr);
    EXPECT_EQ(shown, QStringList{QStringLiteral("智能拼音")}) << "made at its opening, with the start's name";

    // The input-method list is filled when the dialog is made; a later opening finds it as it was left.
    openTarget(QStringLiteral("TsrfForm"), nullptr);
    TsrfForm* srf = srfForm();
    // Filled by hand, because the names offered depend on the machine. Were the list filled again
    // at the next opening, the selection made here would be lost.
    srf->FillList({QStringLiteral("智能拼音"), QStringLiteral("五笔")});
    srf->ComboBox1->setCurrentIndex(1);
    // A combo box without a selection also gives -1, so the expected 1 can come only from the kept
    // choice.
    int kept = -1;
    ui.onModal["TsrfForm"] = [&](QDialog* d) { return kept = static_cast<TsrfForm*>(d)->ComboBox1->currentIndex(); };
    openTarget(QStringLiteral("TsrfForm"), nullptr);
    EXPECT_EQ(kept, 1);
    // The names stand in the order of creation. TsrfForm was opened twice and appears once, so the
    // second opening used the same window.
    EXPECT_EQ(createdWindows(), (QStringList{QStringLiteral("TLoginForm"), QStringLiteral("TmainForm"),
                                             QStringLiteral("TuserinfoForm"), QStringLiteral("TsrfForm")}));
    // Clears the global input method for the tests that follow.
    ApplyInputMethod(QString());
}

} // namespace
} // namespace pelm::test
