/*
 * Exercises the operations that treat a password-protected database as one file: checking it,
 * compacting it through a temporary file and copying it. A test typically fills a TestDb, notes
 * its row counts, statistics, schema or raw bytes, runs the operation and compares them
 * afterwards. The compaction tests close the main connection first, while the copy runs beside an
 * open one. Failures are checked from both sides: the error is raised or the problem named, and
 * the file that was there before is left as it was.
 */
#include "DatabaseFile.h"
#include "DbError.h"
#include "TestDb.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace pelm;
using pelm::test::TestDb;

namespace {

// A file that cannot be opened reads as empty, so comparing with bytes read earlier also fails
// when the file has vanished.
QByteArray contents(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// ASSERT_TRUE only leaves this helper, not the calling test, and it needs a function returning
// void. The bytes are on disk when the helper returns, because f is closed as it goes out of
// scope.
void write(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// A database with rows worth keeping: orders with an autoincrement sequence, deleted rows that
// leave free pages behind, and statistics.
void fill(TestDb& db)
{
    // Makes 3000 orders. hex() turns 200 random bytes into 400 characters, which gives the rows
    // enough bulk for the later delete to free whole pages.
    db.exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<3000) "
                           "INSERT INTO [摄影流程] ([客户编号],[男宾姓名],[备注信息]) "
                           "SELECT 'KH'||i, '男宾'||i, substr(hex(randomblob(200)),1,400) FROM n"));
    db.exec(QStringLiteral("INSERT INTO [交款明细] ([客户编号],[金额]) SELECT [客户编号], 100 FROM [摄影流程]"));
    // Keeps every third number, so 1000 of the 3000 orders are left.
    db.exec(QStringLiteral("DELETE FROM [摄影流程] WHERE [编号] % 3 <> 0"));
    // Runs after the delete so that sqlite_stat1 describes the rows that are left.
    db.exec(QStringLiteral("ANALYZE"));
}

// Joins the planner statistics into one text that can be compared. It uses a connection of its
// own, so it works whether or not the test's connection is open. Without any statistics the sum of
// texts is Null and the result empty, which is why a test first asserts that it is not.
QString statistics(const QString& path)
{
    Connection c;
    c.setDatabase(path, TestDb::password());
    c.open();
    // Declared after the connection it points to, and therefore destroyed before it.
    DataSet q(&c, QStringLiteral("stat"), QStringLiteral("select group_concat(tbl||'/'||idx||'/'||stat, ';') from sqlite_stat1"));
    q.open();
    return q.field(0).asString();
}

// Every table, index and trigger with its SQL (the money triggers included).
QString schemaOf(const QString& path)
{
    Connection c;
    c.setDatabase(path, TestDb::password());
    c.open();
    // Sorted by type and name so that the text does not depend on the order in which a rebuilt
    // file lists its objects. SQLite's automatic indexes have no SQL, and without ifnull that Null
    // would swallow the whole entry.
    DataSet q(&c, QStringLiteral("schema"),
              QStringLiteral("select group_concat(type||' '||name||' '||ifnull(sql,''), ';') from "
                             "(select * from sqlite_master order by type, name)"));
    q.open();
    return q.field(0).asString();
}

// Compaction rebuilds the file, so whatever is not a plain row could get lost on the way: the
// schema version, the triggers, the autoincrement sequence, the statistics. Each is noted before
// and compared after, and the file must also have become smaller.
TEST(DatabaseFileTest, CompactionKeepsVersionRowsSequenceSchemaAndStatisticsAndShrinksTheFile)
{
    TestDb db;
    fill(db);
    const QString stats = statistics(db.path());
    ASSERT_FALSE(stats.isEmpty());
    const QString schema = schemaOf(db.path());
    ASSERT_TRUE(schema.contains(QStringLiteral("trigger ")));
    // Closed before the file is replaced; the test opens it again only to add the next order.
    db.conn().close();
    const FileCheck before = checkDatabaseFile(db.path(), TestDb::password(), true);
    ASSERT_TRUE(before.ok());
    ASSERT_EQ(before.schemaVersion, kSchemaVersion);
    const qint64 sizeBefore = QFileInfo(db.path()).size();
    const QString temp = db.dir() + QStringLiteral("/pelm1.zpd");
    // A file already standing at the temporary path must not stop the compaction or end up in the
    // result.
    write(temp, "left over from an earlier attempt");
    ASSERT_TRUE(QFileInfo::exists(temp));

    compactDatabaseFile(db.path(), TestDb::password(), temp);

    EXPECT_FALSE(QFileInfo::exists(temp));
    const FileCheck after = checkDatabaseFile(db.path(), TestDb::password(), true);
    ASSERT_TRUE(after.ok());
    EXPECT_EQ(after.schemaVersion, before.schemaVersion);
    EXPECT_EQ(after.rows, before.rows);
    EXPECT_EQ(statistics(db.path()), stats);
    EXPECT_EQ(schemaOf(db.path()), schema);
    EXPECT_LT(QFileInfo(db.path()).size(), sizeBefore);
    // The next order continues the sequence instead of reusing a number.
    db.conn().open();
    db.exec(QStringLiteral("INSERT INTO [摄影流程] ([客户编号]) VALUES ('KH3001')"));
    EXPECT_EQ(db.number(QStringLiteral("select max([编号]) from [摄影流程]")), 3001);
}

// The two cases fail at different points: the first cannot read the source with its password, the
// second cannot create the temporary file in a folder that does not exist. In both the original
// must stay the same byte for byte.
TEST(DatabaseFileTest, AFailedCompactionLeavesTheFileAsItWasAndNoTemporaryFile)
{
    TestDb db;
    db.conn().close();
    const QByteArray original = contents(db.path());
    struct Case { QString password, temp; };
    const Case cases[] = {
        {QStringLiteral("another password"), db.dir() + QStringLiteral("/pelm1.zpd")},
        {TestDb::password(), db.dir() + QStringLiteral("/no such folder/pelm1.zpd")},
    };
    for (const Case& c : cases) {
        EXPECT_THROW(compactDatabaseFile(db.path(), c.password, c.temp), DbError) << c.temp.toStdString();
        EXPECT_EQ(contents(db.path()), original);
        EXPECT_FALSE(QFileInfo::exists(c.temp));
    }
}

// The cases fit a limit of a quarter of the smaller of the two row counts. Going from 3000 to 2300
// moves 700 rows, more than 575, and is analysed; going to 3700 also moves 700, but less than 750,
// and is not.
TEST(DatabaseFileTest, CompactionAnalysesOnlyTablesWhoseRowsMovedByMoreThanAQuarter)
{
    struct Case {
        int orders;      // of the 3000 analysed, left before the compaction
        bool analysed;   // the orders' statistics gathered anew
    };
    const Case cases[] = {{3000, false}, {2500, false}, {3700, false}, {2300, true}, {3900, true}, {0, true}};
    for (const Case& c : cases) {
        TestDb db;
        // Every order gets a card of its own, so ANALYZE records one row per card and the index's
        // entry ends in " 1".
        db.exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<3000) "
                               "INSERT INTO [摄影流程] ([客户编号],[会员编号]) SELECT 'KH'||i, 'C'||i FROM n"));
        db.exec(QStringLiteral("ANALYZE"));
        // The same number of rows and other cards: only a new analysis would show it.
        db.exec(QStringLiteral("UPDATE [摄影流程] SET [会员编号]='C'||([编号]%10)"));
        // Brings the table to the wanted size by cutting off the highest numbers or by adding
        // orders from 3001 on. ANALYZE is not run again, so the statistics still describe the
        // 3000.
        if (c.orders < 3000)
            db.exec(QStringLiteral("DELETE FROM [摄影流程] WHERE [编号]>%1").arg(c.orders));
        if (c.orders > 3000)
            db.exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 3001 UNION ALL SELECT i+1 FROM n WHERE i<%1) "
                                   "INSERT INTO [摄影流程] ([客户编号],[会员编号]) SELECT 'KH'||i, 'C'||(i%10) FROM n")
                        .arg(c.orders));
        // Tells old statistics from new ones: the old entry ends in " 1", while with only ten
        // different cards a new one would give, for 3900 orders, about 390 rows per card. An
        // emptied table has no such entry either.
        const auto cards = [&] {
            return db.number(QStringLiteral("select count(*) from sqlite_stat1 where idx='ix_摄影流程_会员编号' "
                                            "and stat like '% 1'"));
        };
        ASSERT_EQ(cards(), 1) << "every card once, as analysed";
        const QString before = statistics(db.path());
        db.conn().close();
        compactDatabaseFile(db.path(), TestDb::password(), db.dir() + QStringLiteral("/pelm1.zpd"), refreshStaleStatistics);
        db.conn().open();
        EXPECT_EQ(statistics(db.path()) != before, c.analysed) << c.orders;
        EXPECT_EQ(cards(), c.analysed ? 0 : 1) << c.orders;
    }
}

// Fresh statistics are a bonus of the compaction, not a condition for it. When that step throws,
// the caller sees no exception, the compacted copy still replaces the file, and the statistics are
// the ones it had before.
TEST(DatabaseFileTest, StatisticsThatCannotBeWrittenLeaveTheCopyToGoInAsChecked)
{
    TestDb db;
    fill(db);
    // Leaves statistics for one table only, so the step really has something to write before it
    // fails.
    db.exec(QStringLiteral("DELETE FROM sqlite_stat1 WHERE tbl<>'操作人员'"));
    const QString stats = statistics(db.path());
    db.conn().close();
    const FileCheck before = checkDatabaseFile(db.path(), TestDb::password(), true);
    const qint64 sizeBefore = QFileInfo(db.path()).size();
    const QString temp = db.dir() + QStringLiteral("/pelm1.zpd");
    // SQLite takes a file of this name as the journal of the database beside it, so one left
    // behind must not be applied to the new copy.
    write(temp + QStringLiteral("-journal"), "left by an attempt cut short");

    // The step fails after writing part of the statistics: what it wrote is rolled back.
    int calls = 0;
    compactDatabaseFile(db.path(), TestDb::password(), temp, [&](sqlite3* copy, const TableCounts& rows) {
        ++calls;
        EXPECT_EQ(rows, before.rows);
        // Does the real work first and then throws, so that there are written statistics to roll
        // back; throwing at once would prove less.
        refreshStaleStatistics(copy, rows);
        throw DbError(QStringLiteral("磁盘已满"));
    });

    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(QFileInfo::exists(temp));
    EXPECT_FALSE(QFileInfo::exists(temp + QStringLiteral("-journal")));
    const FileCheck after = checkDatabaseFile(db.path(), TestDb::password(), true);
    ASSERT_TRUE(after.ok());
    EXPECT_EQ(after.rows, before.rows);
    EXPECT_EQ(statistics(db.path()), stats);
    EXPECT_LT(QFileInfo(db.path()).size(), sizeBefore) << "compacted all the same";

    // The next compaction writes them.
    compactDatabaseFile(db.path(), TestDb::password(), temp, refreshStaleStatistics);
    // With a step that succeeds, the tables whose entries were deleted have statistics again.
    EXPECT_TRUE(statistics(db.path()).contains(QStringLiteral("摄影流程/")));
    EXPECT_TRUE(statistics(db.path()).contains(QStringLiteral("交款明细/")));
}

// Builds one file for each kind of problem and checks the name it gets. A file that is no database
// cannot be told from one with another password, so both count as WrongKey, while an empty file
// and a database with version 0 count as NotOurs.
TEST(DatabaseFileTest, TheCheckNamesWhatIsWrongWithAFile)
{
    TestDb db;
    db.conn().close();
    // Copies the closed database and changes only its user_version, so the version alone decides
    // the result. The connection ends with the lambda, before the file is checked.
    const auto copyWithVersion = [&](const QString& name, int version) {
        const QString path = db.dir() + name;
        EXPECT_TRUE(QFile::copy(db.path(), path));
        Connection c;
        c.setDatabase(path, TestDb::password());
        c.openForBuilding();
        c.execScript(QStringLiteral("PRAGMA user_version = %1").arg(version));
        return path;
    };
    const QString newer = copyWithVersion(QStringLiteral("/newer.zpd"), kSchemaVersion + 1);
    const QString unversioned = copyWithVersion(QStringLiteral("/unversioned.zpd"), 0);

    const QString dir = db.dir();
    write(dir + "/text.zpb", "这不是数据库\n");
    write(dir + "/empty.zpb", "");
    const QByteArray whole = contents(db.path());
    // Integer division rounds down to whole pages: of 101 pages half is 50.5, and 50 are kept. The
    // size alone then looks plausible, and the case asks for the thorough check.
    write(dir + "/truncated.zpb", whole.left(whole.size() / 2 / kFilePageSize * kFilePageSize));  // whole pages, some missing
    // The last page is now incomplete, which the quick check already reports as Damaged.
    write(dir + "/cut.zpb", whole.left(whole.size() - 100));
    // Opens with the right password but has none of the program's tables, so it is a database and
    // still NotOurs.
    Connection::createDatabase(dir + "/foreign.zpb", TestDb::password());
    QDir(dir).mkdir(QStringLiteral("folder.zpb"));

    struct Case { QString file; QString password; bool thorough; FileProblem expect; };
    const Case cases[] = {
        {db.path(), TestDb::password(), true, FileProblem::None},
        {dir + "/missing.zpb", TestDb::password(), false, FileProblem::Missing},
        {dir + "/folder.zpb", TestDb::password(), false, FileProblem::NotAFile},
        {dir + "/text.zpb", TestDb::password(), false, FileProblem::WrongKey},
        {db.path(), QStringLiteral("another password"), false, FileProblem::WrongKey},
        {dir + "/empty.zpb", TestDb::password(), false, FileProblem::NotOurs},
        {dir + "/foreign.zpb", TestDb::password(), false, FileProblem::NotOurs},
        {dir + "/truncated.zpb", TestDb::password(), true, FileProblem::Damaged},
        {dir + "/cut.zpb", TestDb::password(), false, FileProblem::Damaged},
        {newer, TestDb::password(), false, FileProblem::Newer},
        {unversioned, TestDb::password(), false, FileProblem::NotOurs},
    };
    for (const Case& c : cases) {
        const FileCheck r = checkDatabaseFile(c.file, c.password, c.thorough);
        EXPECT_EQ(r.problem, c.expect) << c.file.toStdString();
        if (c.expect != FileProblem::None) {
            EXPECT_FALSE(describeProblem(r.problem, c.file).isEmpty());
        }
    }
    // After all the checks, wrong passwords included, the database has the same bytes as before.
    EXPECT_EQ(contents(db.path()), whole);
}

// The copy grows under a name ending in .tmp and takes the target's place only when complete, so a
// failure part of the way leaves the older copy usable.
TEST(DatabaseFileTest, ACopyHoldsEveryRowAndReplacesAnOlderCopyOnlyWhenComplete)
{
    TestDb db;
    fill(db);
    const QString target = db.dir() + QStringLiteral("/pelm.zpb");
    write(target, "an older copy");

    copyDatabaseFile(db.path(), TestDb::password(), target);  // the connection stays open
    EXPECT_TRUE(db.conn().isOpen());
    const FileCheck copy = checkDatabaseFile(target, TestDb::password(), true);
    ASSERT_TRUE(copy.ok());
    // Compares the row counts of the copy with those of the source, which is checked while its
    // connection is still open.
    EXPECT_EQ(copy.rows, checkDatabaseFile(db.path(), TestDb::password(), false).rows);
    EXPECT_FALSE(QFileInfo::exists(target + ".tmp"));

    // A source that does not open leaves the older copy in place.
    const QByteArray kept = contents(target);
    // The target holds a good copy by now, and a failed attempt must neither empty it nor replace
    // it.
    EXPECT_THROW(copyDatabaseFile(db.path(), QStringLiteral("another password"), target), DbError);
    EXPECT_EQ(contents(target), kept);
    EXPECT_THROW(copyDatabaseFile(db.path(), TestDb::password(), db.dir() + "/no such folder/pelm.zpb"), DbError);
}

} // namespace
