/*
 * Exercises the care of the studio's database file: compaction with a dated copy at exit, pruning
 * of old copies, backup by hand, restore and the emptying of business tables. Tests call these
 * functions on the fixture's database, then judge the outcome from outside by opening the
 * resulting files, comparing raw bytes or listing folders. The installation settings (copy folder
 * and password), the creation date source and the one open connection are shared state that the
 * tests change. The connection is closed before the file's bytes are taken for a comparison, and a
 * later data access opens it again.
 */
#include "AppFixture.h"
#include "DatabaseFile.h"
#include "Maintenance.h"
#include "Startup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <map>

namespace pelm::test {
namespace {

// A file that cannot be opened reads as empty, the same as a file without content. Two unreadable
// files would therefore compare equal, so a comparison needs one side known to hold bytes.
QByteArray contents(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// An ASSERT may stand only in a function returning void, and it leaves just this helper: the
// calling test runs on with the failure recorded. The file is closed when f goes out of scope, so
// the bytes are on disk for the next reader.
void write(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    f.write(bytes);
}

// Points the automatic copies at a folder inside a temporary directory and replaces the clock of
// file creation with a table of days. The folder itself is not made here: tests that need it make
// it, and others take its absence as proof that no copy was attempted.
class MaintenanceTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        folder = QDir(work.path()).filePath(QStringLiteral("qvbak"));
        Installation().autoBackupFolder = folder;
        // Birth times cannot be set: the test names the creation day of the files it puts there.
        setCreationDateSource([this](const QFileInfo& f) {
            // Looked up by bare name, without the folder. A file the test did not register, such
            // as a copy just written, falls through to its real creation date.
            const auto it = created.find(f.fileName());
            return it == created.end() ? FileCreationDate(f) : it->second;
        });
    }
    void TearDown() override
    {
        // The installed function captures this fixture, so it has to go before the fixture does; a
        // later call would reach a destroyed object.
        setCreationDateSource(nullptr);
        AppTest::TearDown();
    }
    // The folder must exist already, as writing does not create it. The content is plain text and
    // no database, so a valid database found later under the same name proves that the file was
    // replaced.
    void putOldCopy(const QString& name, const QDate& day)
    {
        write(QDir(folder).filePath(name), "an old copy");
        created[name] = day;
    }
    qint64 orders() { return qint64(count(QStringLiteral("select count(*) from [摄影流程]"))); }
    void addOrder(const QString& no)
    {
        db.dm().exec(QStringLiteral("insert into [摄影流程] ([客户编号]) values (:no)"), {{"no", no}});
    }

    QTemporaryDir work;
    QString folder;
    std::map<QString, QDate> created;
};

TEST_F(MaintenanceTest, TheAutomaticCopiesGoToASettingWithAFolderInTheHomeAsDefault)
{
    const QString ini = QDir(work.path()).filePath(QStringLiteral("pelmar.INI"));
    write(ini, "[backup]\nAutoBackupFolder=/srv/影楼备份\n");
    EXPECT_EQ(ReadInstallSettings(ini).autoBackupFolder, QStringLiteral("/srv/影楼备份"));
    // With the key absent the reader returns an empty setting and no default. The default is
    // chosen later, in AutoBackupFolder(), which is why the setting is cleared before that call.
    write(ini, "[pelmar]\nInput=\n");
    EXPECT_EQ(ReadInstallSettings(ini).autoBackupFolder, QString());
    Installation().autoBackupFolder.clear();
    EXPECT_EQ(AutoBackupFolder(), QDir::home().filePath(QStringLiteral("qvbak")));
    // The name carries the day as two digits each of year, month and day: 31 December 2025 gives
    // 251231, and 5 June 2026 is padded to 260605.
    EXPECT_EQ(AutoBackupFileName(QDate(2025, 12, 31)), QStringLiteral("pelm251231.zpb"));
    EXPECT_EQ(AutoBackupFileName(QDate(2026, 6, 5)), QStringLiteral("pelm260605.zpb"));

    // A file made now was created today in universal time, by its birth time where there is one.
    const QDate before = QDateTime::currentDateTimeUtc().date();
    write(ini, "x");
    const QDate after = QDateTime::currentDateTimeUtc().date();
    // This local hides the fixture's map of the same name, and the direct call passes by the
    // replaced date source. Either day is accepted because midnight in universal time may fall
    // between the two readings.
    const QDate created = FileCreationDate(QFileInfo(ini));
    EXPECT_TRUE(created == before || created == after) << created.toString().toStdString();
}

TEST_F(MaintenanceTest, ExitOnFifteenJuneKeepsTodaysCheckedCopyAndTheLastThreeDays)
{
    ASSERT_TRUE(QDir().mkpath(folder));
    // The days surround the limit. Seen from 15 June, 12 June lies exactly three days back and
    // stays, while 11 June lies four days back and goes.
    putOldCopy(QStringLiteral("pelm260610.zpb"), QDate(2026, 6, 10));
    putOldCopy(QStringLiteral("pelm260611.zpb"), QDate(2026, 6, 11));
    putOldCopy(QStringLiteral("pelm260612.zpb"), QDate(2026, 6, 12));
    putOldCopy(QStringLiteral("pelm260615.zpb"), QDate(2026, 6, 15));  // an earlier exit today
    putOldCopy(QStringLiteral("notes.txt"), QDate(2026, 1, 1));
    putOldCopy(QStringLiteral("OLD.ZPB"), QDate(2026, 6, 1));  // the extension in any case, as Windows matches it
    // A folder with a matching name and a very old day: pruning has to pass over it, since it
    // removes files and not folders.
    ASSERT_TRUE(QDir(folder).mkdir(QStringLiteral("kept.zpb")));
    created[QStringLiteral("kept.zpb")] = QDate(2020, 1, 1);
    addOrder(QStringLiteral("KH1"));
    // The names and limits below are worked out for this day, so a different fixture clock should
    // stop the test here and not further down.
    ASSERT_EQ(ui::today(), QDate(2026, 6, 15));

    ASSERT_TRUE(CompactAndBackupOnExit());

    EXPECT_TRUE(ui.messages.empty());
    EXPECT_FALSE(db.conn().isOpen());
    const QString today = QDir(folder).filePath(QStringLiteral("pelm260615.zpb"));
    const FileCheck copy = checkDatabaseFile(today, TestDb::password(), true);
    ASSERT_TRUE(copy.ok()) << describeProblem(copy.problem, today).toStdString();
    EXPECT_EQ(copy.rows.at(QStringLiteral("摄影流程")), 1);
    // Compares the row counts of all tables, so the copy must match the compacted file as a whole
    // and not just in the orders checked above.
    EXPECT_EQ(copy.rows, checkDatabaseFile(db.path(), TestDb::password(), false).rows);
    QStringList left = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
    // notes.txt is as old as January but has another extension, so it stays. OLD.ZPB from 1 June
    // is gone although its name follows no date pattern: extension and creation day decide.
    EXPECT_EQ(left, QStringList({"kept.zpb", "notes.txt", "pelm260612.zpb", "pelm260615.zpb"}));
    EXPECT_FALSE(QFileInfo::exists(CompactionTempPath(db.path())));
}

TEST_F(MaintenanceTest, AnExitGivesAFileFilledAfterDeliveryStatisticsForItsBusinessTables)
{
    // The delivered file has statistics only for the few tables that ship with rows.
    const auto statistics = [&](const QString& table) {
        // ANALYZE stores its results in sqlite_stat1, one row per index, so a count above zero
        // means the table has been analysed.
        return count(QStringLiteral("select count(*) from sqlite_stat1 where tbl='%1'").arg(table));
    };
    ASSERT_EQ(statistics(QStringLiteral("摄影流程")), 0);
    // Makes 400 orders whose columns differ in how well they select: 150 member numbers, 90 days,
    // two values of 取件 and four debts from 0 to 30. The starting count of zero above shows that
    // any statistics found later come from the exit.
    db.exec(QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<400) "
        "INSERT INTO [摄影流程] ([客户编号],[会员编号],[拍照时间],[取件],[欠款]) SELECT 'KH'||i, 'C'||(i%150), "
        "date('2026-01-01', '+'||(i%90)||' days'), i%2, (i%4)*10 FROM n"));
    db.exec(QStringLiteral("INSERT INTO [交款明细] ([客户编号],[金额],[交款时间]) SELECT [客户编号], 100, [拍照时间] FROM [摄影流程]"));
    // The remainder by 30 yields at most 30 product codes, and the DISTINCT in the next statement
    // turns these into one product row each.
    db.exec(QStringLiteral("INSERT INTO [摄影套系商品] ([客户编号],[商品编号]) SELECT [客户编号], 'SP'||([编号]%30) FROM [摄影流程]"));
    db.exec(QStringLiteral("INSERT INTO [商品信息] ([商品编号],[商品名称]) SELECT DISTINCT [商品编号], [商品编号] FROM [摄影套系商品]"));

    ASSERT_TRUE(CompactAndBackupOnExit());

    EXPECT_TRUE(ui.messages.empty());
    db.conn().open();
    for (const char* table : {"摄影流程", "交款明细", "摄影套系商品", "商品信息"})
        EXPECT_GT(statistics(QString::fromUtf8(table)), 0) << table;
    // Each index of the orders is described with the rows the file holds.
    EXPECT_EQ(count(QStringLiteral("select count(*) from sqlite_stat1 where tbl='摄影流程' and idx is not null and "
                                   "cast(stat as integer)<>400 and idx not like '%欠款'")),
              0);
    // As many statistics rows as indexes: none of the table's indexes was passed over.
    EXPECT_EQ(count(QStringLiteral("select count(*) from sqlite_stat1 where tbl='摄影流程'")),
              count(QStringLiteral("select count(*) from sqlite_master where type='index' and tbl_name='摄影流程'")));
    // The day's copy is the compacted file, statistics and all.
    EXPECT_EQ(checkDatabaseFile(QDir(folder).filePath(QStringLiteral("pelm260615.zpb")), TestDb::password(), false).rows,
              checkDatabaseFile(db.path(), TestDb::password(), false).rows);
}

TEST_F(MaintenanceTest, ASecondExitTheSameDayReplacesThatDaysCopy)
{
    // This first copy holds no orders and the second holds one. The single order found at the end
    // therefore proves that the second exit replaced the file and did not keep the earlier one.
    ASSERT_TRUE(CompactAndBackupOnExit());
    addOrder(QStringLiteral("KH1"));  // the next data access opens the connection again
    ASSERT_TRUE(CompactAndBackupOnExit());
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList({"pelm260615.zpb"}));
    EXPECT_EQ(checkDatabaseFile(QDir(folder).filePath("pelm260615.zpb"), TestDb::password(), false)
                  .rows.at(QStringLiteral("摄影流程")),
              1);
}

TEST_F(MaintenanceTest, NoCopyNoFolderNoPruning)
{
    // A copy that cannot be put in place (a folder holds today's name) leaves every old copy.
    ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("/pelm260615.zpb")));
    // Fourteen days old, so pruning would remove it if it ran. Its survival shows that pruning
    // depends on a successful copy.
    putOldCopy(QStringLiteral("pelm260601.zpb"), QDate(2026, 6, 1));
    db.conn().close();
    EXPECT_EQ(WriteAutomaticBackup(db.path(), TestDb::password(), folder, QDate(2026, 6, 15)),
              AutoBackupResult::CopyFailed);
    EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("/pelm260601.zpb")));

    // A folder that cannot be made (a file is in the way): nothing is written, the exit goes on.
    const QString blocked = QDir(work.path()).filePath(QStringLiteral("blocked"));
    write(blocked, "a file, not a folder");
    // No folder can be made beneath a plain file. The exit still reports success and shows no
    // message, because a missing copy must not keep the operator from leaving.
    Installation().autoBackupFolder = blocked + QStringLiteral("/qvbak");
    EXPECT_TRUE(CompactAndBackupOnExit());
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(contents(blocked), QByteArray("a file, not a folder"));
}

TEST_F(MaintenanceTest, AFailedCompactionIsReportedKeepsTheFileAndWritesNoCopy)
{
    addOrder(QStringLiteral("KH1"));
    db.conn().close();
    const QByteArray before = contents(db.path());
    // Compaction opens the file with the password from the settings, so a wrong one makes it fail
    // without damaging the file.
    Installation().databasePassword = QStringLiteral("not the file's password");

    EXPECT_FALSE(CompactAndBackupOnExit());

    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, QStringLiteral("压缩失败,可能是其它程序也打开了此数据库，请退出其它程序后再试。"));
    EXPECT_EQ(ui.messages[0].icon, ui::Icon::Exclamation);
    EXPECT_EQ(contents(db.path()), before);
    // The folder was never made in this test, so its absence shows that the exit stopped before
    // the copying step.
    EXPECT_FALSE(QFileInfo::exists(folder));
    EXPECT_FALSE(QFileInfo::exists(CompactionTempPath(db.path())));

    Installation().databasePassword = TestDb::password();  // a retry succeeds
    EXPECT_TRUE(CompactAndBackupOnExit());
}

TEST_F(MaintenanceTest, ARestoreRefusesFilesThatAreNotAWholeCopyWithOurPassword)
{
    addOrder(QStringLiteral("KH1"));
    const QString dir = work.path();
    write(dir + "/text.zpb", "备份\n");
    db.conn().close();
    const QByteArray whole = contents(db.path());
    // Two thirds of a real database: it begins like a proper copy, but the pages at the end are
    // missing.
    write(dir + "/truncated.zpb", whole.left(whole.size() * 2 / 3));
    {
        // The inner block ends the life of the second connection before the file is used as a
        // candidate for the restore.
        const QString other = dir + "/other.zpb";
        ASSERT_TRUE(QFile::copy(db.path(), other));
        Connection c;
        c.setDatabase(other, TestDb::password());
        c.openForBuilding();
        // Still a sound database, but encrypted under a different password, so ours cannot read
        // it.
        c.execScript(QStringLiteral("PRAGMA rekey = 'another password'"));
    }
    db.conn().open();

    {
        const QString newer = dir + "/newer.zpb";
        ASSERT_TRUE(QFile::copy(db.path(), newer));
        Connection c;
        c.setDatabase(newer, TestDb::password());
        c.openForBuilding();
        // One version above what this program knows. Such a file opens with our password, yet has
        // to be refused.
        c.execScript(QStringLiteral("PRAGMA user_version = %1").arg(kSchemaVersion + 1));
    }
    // The last two names stand for no file at all: one does not exist, and the empty one leaves
    // just the directory path with a slash.
    for (const char* name : {"text.zpb", "truncated.zpb", "other.zpb", "newer.zpb", "missing.zpb", ""}) {
        // An empty string means success; otherwise the result is the text for the operator. That
        // text must say the database is unchanged, and it must not give away the password.
        const QString why = RestoreDatabaseFrom(dir + "/" + name);
        EXPECT_TRUE(why.contains(QStringLiteral("数据库没有改动"))) << name << ": " << why.toStdString();
        EXPECT_FALSE(why.contains(TestDb::password()));
        EXPECT_EQ(contents(db.path()), whole) << name;
    }
    EXPECT_EQ(orders(), 1);
}

TEST_F(MaintenanceTest, ARestorePutsTheCopyInPlaceAndReconnects)
{
    addOrder(QStringLiteral("KH1"));
    const QString copy = QDir(work.path()).filePath(QStringLiteral("pelm.zpb"));
    ASSERT_EQ(BackupDatabaseTo(copy), QString());
    // Added after the backup, so the count falls from two to one if the restore really brings back
    // the earlier state.
    addOrder(QStringLiteral("KH2"));
    ASSERT_EQ(orders(), 2);

    EXPECT_EQ(RestoreDatabaseFrom(copy), QString());

    EXPECT_TRUE(db.conn().isOpen());
    EXPECT_EQ(orders(), 1);
    EXPECT_TRUE(QFileInfo::exists(copy));  // the copy itself is left as it was
    // The scratch file beside the database must not remain once the restore is done.
    EXPECT_FALSE(QFileInfo::exists(db.path() + QStringLiteral(".restore")));
}

TEST_F(MaintenanceTest, ARestoredCopyOfAnOlderLayoutIsBroughtUpToDate)
{
    addOrder(QStringLiteral("KH1"));
    const QString old = QDir(work.path()).filePath(QStringLiteral("old.zpb"));
    ASSERT_EQ(BackupDatabaseTo(old), QString());
    {
        // The layout before the money triggers.
        Connection c;
        c.setDatabase(old, TestDb::password());
        c.openForBuilding();
        DataSet triggers(&c, QStringLiteral("t"), QStringLiteral("select name from sqlite_master where type='trigger'"));
        // The names are gathered in full before the first DROP, so the list being read does not
        // change underneath the loop.
        QStringList names;
        for (const Record& r : triggers.all())
            names << r.text(QStringLiteral("name"));
        // Without triggers to drop, the copy would not differ from the current layout and the
        // checks at the end would prove nothing.
        ASSERT_FALSE(names.isEmpty());
        for (const QString& n : names)
            c.execScript(QStringLiteral("DROP TRIGGER [%1]").arg(n));
        c.execScript(QStringLiteral("PRAGMA user_version = 1"));
    }
    ASSERT_EQ(checkDatabaseFile(old, TestDb::password(), true).schemaVersion, 1);

    EXPECT_EQ(RestoreDatabaseFrom(old), QString());

    EXPECT_EQ(count(QStringLiteral("pragma user_version")), kSchemaVersion);
    EXPECT_GT(count(QStringLiteral("select count(*) from sqlite_master where type='trigger'")), 0);
    EXPECT_EQ(orders(), 1);
    // The upgrade runs on the restored database and not on the source, so the same backup can be
    // restored again later.
    EXPECT_EQ(checkDatabaseFile(old, TestDb::password(), false).schemaVersion, 1) << "the backup itself stays as it was";
}

TEST_F(MaintenanceTest, AManualBackupNeedsAnExistingFolderAndReplacesTheOlderCopy)
{
    const QString missing = QDir(work.path()).filePath(QStringLiteral("backup"));
    // A non-empty result is the error text. Unlike the automatic copy, a backup by hand does not
    // create its folder, so a mistyped path leaves nothing behind.
    EXPECT_FALSE(BackupDatabaseTo(ManualBackupFile(missing)).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(missing));

    ASSERT_TRUE(QDir().mkpath(missing));
    write(ManualBackupFile(missing), "an older copy");
    addOrder(QStringLiteral("KH1"));
    EXPECT_EQ(BackupDatabaseTo(ManualBackupFile(missing)), QString());
    // The name is fixed and carries no date, which is why a new backup replaces the previous one
    // in the same folder.
    EXPECT_EQ(ManualBackupFile(missing), missing + QStringLiteral("/pelm.zpb"));
    const FileCheck c = checkDatabaseFile(ManualBackupFile(missing), TestDb::password(), true);
    ASSERT_TRUE(c.ok());
    EXPECT_EQ(c.rows.at(QStringLiteral("摄影流程")), 1);
    EXPECT_TRUE(db.conn().isOpen());
}

TEST_F(MaintenanceTest, CleaningEmptiesTheBusinessTablesOnlyAndAllOrNothing)
{
    addOrder(QStringLiteral("KH1"));
    db.exec(QStringLiteral("insert into [交款明细] ([客户编号],[金额]) values ('KH1', 100)"));
    db.exec(QStringLiteral("insert into [客户调查满意度] ([员工姓名]) values ('整体')"));
    db.exec(QStringLiteral("insert into [贵宾信息] ([会员卡号]) values ('V1')"));
    db.exec(QStringLiteral("insert into [客户调查] ([客户编号]) values ('KH1')"));
    db.exec(QStringLiteral("insert into [拍摄需求] ([客户编号]) values ('KH1')"));
    db.conn().close();
    // Counted after the inserts, so the loop below compares against tables that really hold rows.
    const TableCounts before = checkDatabaseFile(db.path(), TestDb::password(), false).rows;
    db.conn().open();

    // A table that cannot be emptied (here: gone) stops the cleaning with nothing deleted.
    db.exec(QStringLiteral("alter table [值柜] rename to [值柜旧]"));
    EXPECT_THROW(CleanBusinessData(), DbError);
    // Both tables keep their row although the cleaning began, so deletions made before the failing
    // table must have been rolled back.
    EXPECT_EQ(orders(), 1);
    EXPECT_EQ(count(QStringLiteral("select count(*) from [交款明细]")), 1);
    db.exec(QStringLiteral("alter table [值柜旧] rename to [值柜]"));

    CleanBusinessData();
    CleanBusinessData();  // a second run does no harm
    db.conn().close();
    const TableCounts after = checkDatabaseFile(db.path(), TestDb::password(), false).rows;
    // Pins the number of tables, so that adding one to the list or dropping one has to be a
    // deliberate change here too.
    ASSERT_EQ(CleanedTables().size(), 22);
    for (const auto& [table, rows] : before) {
        if (CleanedTables().contains(table))
            EXPECT_EQ(after.at(table), 0) << table.toStdString();
        else
            EXPECT_EQ(after.at(table), rows) << table.toStdString();
    }
    // The loop compares only before with after and would also pass on empty tables. These lines
    // name three tables whose rows must survive and confirm that the row is there.
    EXPECT_EQ(after.at(QStringLiteral("贵宾信息")), 1);
    EXPECT_EQ(after.at(QStringLiteral("客户调查")), 1);
    EXPECT_EQ(after.at(QStringLiteral("拍摄需求")), 1);
}

} // namespace
} // namespace pelm::test
