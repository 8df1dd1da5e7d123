/*
 * Builds an encrypted database file in the first layout with raw SQLite calls, then lets
 * Connection::open() upgrade it or compactDatabaseFile() rewrite it, and compares rows, indexes,
 * page size and schema version. The raw calls matter because opening through Connection would
 * already upgrade the file. Rows are dumped to typed text before and after, so a changed type or
 * last digit shows up. Raw handles are closed before the program's own code opens the file. A
 * separate test asks SQLite for its query plans, to prove that the frequent lists and sums use
 * their intended indexes.
 */
#include "DatabaseFile.h"
#include "DbError.h"
#include "SchemaUpgrade.h"
#include "TestDb.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sqlite3.h>

using namespace pelm;
using pelm::test::TestDb;

namespace {

// PELM_TEST_FIXTURES must be a string literal, as it is joined to "/" at compile time.
QString fixture(const char* name)
{
    return QStringLiteral(PELM_TEST_FIXTURES "/") + QString::fromUtf8(name);
}

// A file that cannot be opened gives an empty array, just as an empty file does.
QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A raw connection, as the first version of the program opened its files: 1024-byte pages.
sqlite3* rawOpen(const QString& path, int pageSize, bool create = false)
{
    sqlite3* db = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0);
    // EXPECT and not ASSERT, because a gtest ASSERT can only be used in a function returning void
    // and this one returns the handle.
    EXPECT_EQ(sqlite3_open_v2(path.toUtf8().constData(), &db, flags, nullptr), SQLITE_OK);
    const QByteArray key = TestDb::password().toUtf8();
    // The key has to be set before anything reads the file. The cipher settings follow it, and the
    // select on sqlite_master comes last because it is the first real read: with a wrong key or
    // page size the decryption fails there and not at the open.
    sqlite3_key(db, key.constData(), key.size());
    const QByteArray pragmas = QStringLiteral("PRAGMA cipher_page_size = %1; PRAGMA kdf_iter = 64000; "
                                              "PRAGMA cipher_use_hmac = ON; SELECT count(*) FROM sqlite_master;")
                                   .arg(pageSize)
                                   .toUtf8();
    EXPECT_EQ(sqlite3_exec(db, pragmas.constData(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    return db;
}

void rawExec(sqlite3* db, const QString& sql)
{
    char* err = nullptr;
    // A failed ASSERT leaves only this helper; the calling function carries on with its next
    // statement.
    ASSERT_EQ(sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &err), SQLITE_OK) << (err ? err : "");
}

// A studio's file as the first version of the program left it: that version's schema and seed, 1024-byte
// pages, and rows of every kind (amounts with binary noise, Nulls, long texts) in the busy tables.
void makeFirstVersionFile(const QString& path)
{
    sqlite3* db = rawOpen(path, 1024, true);
    rawExec(db, QString::fromUtf8(readFile(fixture("schema-v1.sql"))));
    rawExec(db, QString::fromUtf8(readFile(fixture("seed-v1.sql"))));
    // The recursive query counts i from 1 to 300, one order each. Every seventh order owes
    // 0.1+0.2, which is stored as 0.30000000000000004, and every tenth gets a 700-character note,
    // cut from the 800 hex digits of 400 random bytes. The other three inserts derive one row from
    // each order. Since the notes are random, two files made here never serve as a comparison for
    // each other: the rows must be dumped from the same file before it is changed.
    rawExec(db, QStringLiteral(
        "BEGIN;"
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<300) "
        "INSERT INTO [摄影流程] ([客户编号],[会员编号],[男宾姓名],[女宾姓名],[套系价格],[欠款],[预约],[取件],[取件时间],[备注信息]) "
        "SELECT 'KH'||i, 'HY'||(i%50), '男'||i, NULL, 1999+i*0.1, CASE WHEN i%7=0 THEN 0.1+0.2 ELSE 0 END, 1, i%3=0, "
        "date('2020-01-01', '+'||i||' days'), CASE WHEN i%10=0 THEN substr(hex(randomblob(400)),1,700) END FROM n;"
        "INSERT INTO [交款明细] ([会员编号],[客户编号],[金额],[交款时间],[门市人员],[业绩项目]) "
        "SELECT [会员编号],[客户编号],[套系价格]/3,[取件时间],'张丽','一次业绩' FROM [摄影流程];"
        "INSERT INTO [摄影套系商品] ([会员编号],[客户编号],[商品名称],[数量],[制作完成]) "
        "SELECT [会员编号],[客户编号],'相册',1,[编号]%4<>0 FROM [摄影流程];"
        "INSERT INTO [销售单明细] ([销售日期],[商品名称],[数量],[总金额],[门市人员]) "
        "SELECT [取件时间],'相册',1,9.99,'王芳' FROM [摄影流程];"
        "COMMIT;"));
    sqlite3_close(db);
}

// Every row of every table, each value with its type, in row order.
QMap<QString, QStringList> contents(sqlite3* db)
{
    QMap<QString, QStringList> out;
    sqlite3_stmt* tables = nullptr;
    // SQLite's own tables are left out, since the upgrade adds statistics in sqlite_stat1, which
    // would otherwise count as a difference.
    sqlite3_prepare_v2(db, "select name from sqlite_master where type='table' and name not like 'sqlite_%'", -1, &tables,
                       nullptr);
    while (sqlite3_step(tables) == SQLITE_ROW) {
        const QString t = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(tables, 0)));
        sqlite3_stmt* st = nullptr;
        // A select without an order promises none; ordering by rowid makes the dumps of two
        // differently built files comparable.
        const QByteArray sql = QStringLiteral("select * from [%1] order by rowid").arg(t).toUtf8();
        sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr);
        QStringList rows;
        while (sqlite3_step(st) == SQLITE_ROW) {
            QString row;
            for (int i = 0; i < sqlite3_column_count(st); ++i) {
                // The type must be read before the text, because sqlite3_column_text may convert
                // the value and the type is undefined after that.
                const int type = sqlite3_column_type(st, i);
                row += QString::number(type) + QLatin1Char(':');
                // Seventeen significant digits tell any two doubles apart: 0.1+0.2 prints as
                // 0.30000000000000004 and plain 0.3 as 0.29999999999999999. The type prefix
                // separates values with the same text: a Null becomes "5:" and an empty text "3:".
                row += type == SQLITE_FLOAT ? QString::number(sqlite3_column_double(st, i), 'g', 17)
                                            : QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, i)));
                row += QLatin1Char('|');
            }
            rows << row;
        }
        sqlite3_finalize(st);
        out.insert(t, rows);
    }
    sqlite3_finalize(tables);
    return out;
}

// Indexes and triggers by name, with their SQL.
QMap<QString, QString> schemaObjects(Connection& c)
{
    QMap<QString, QString> out;
    // Indexes that SQLite makes itself for unique and primary key constraints have no SQL and are
    // skipped.
    for (const Record& r : TableAccess(c).allOf("select name, sql from sqlite_master where type in ('index','trigger') "
                                                "and sql is not null"))
        out.insert(r.text("name"), r.text("sql"));
    return out;
}

} // namespace

TEST(Upgrade, AFileOfTheFirstVersionIsUpgradedWithItsRowsUnchanged)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("pelm.zpd");
    makeFirstVersionFile(path);
    sqlite3* raw = rawOpen(path, 1024);
    const QMap<QString, QStringList> before = contents(raw);
    sqlite3_close(raw);
    // Stops here if the old file was not filled; otherwise two empty dumps could agree further
    // down and prove nothing.
    ASSERT_EQ(before.value("摄影流程").size(), 300);

    Connection c;
    c.setDatabase(path, TestDb::password());
    c.open();
    // The open() above did the whole upgrade; the schema version is its visible mark.
    EXPECT_EQ(TableAccess(c).firstOf("pragma user_version")->integer("user_version"), kSchemaVersion);
    // Written anew with the pages of the files made now, and nothing left beside it.
    EXPECT_EQ(c.pageSize(), kFilePageSize);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"pelm.zpd"});
    // The indexes, triggers and statistics of a file made now.
    TestDb delivered;
    // Compares the SQL text as well as the names, so an index with the right name over other
    // columns would fail.
    EXPECT_EQ(schemaObjects(c), schemaObjects(delivered.conn()));
    // ANALYZE writes a row per index of a table, so more than five rows mean that the statistics
    // cover the indexes of 摄影流程.
    EXPECT_GT(TableAccess(c).firstOf("select count(*) as n from sqlite_stat1 where tbl='摄影流程'")->integer("n"), 5);
    c.close();

    // The file is now read with the new page size; the old 1024 would no longer decrypt it.
    raw = rawOpen(path, kFilePageSize);
    const QMap<QString, QStringList> after = contents(raw);
    sqlite3_close(raw);
    // The table names are compared first, so that a table gained or lost is noticed; the loop then
    // reports which table differs.
    EXPECT_EQ(after.keys(), before.keys());
    for (const QString& t : before.keys())
        EXPECT_EQ(after.value(t), before.value(t)) << t.toStdString();

    // Opened again, a current file is left alone.
    const QByteArray upgraded = readFile(path);
    c.open();
    c.close();
    // A byte-for-byte comparison, so even a rewritten header or a renewed statistic would fail.
    // The file is read after close(), when nothing is pending.
    EXPECT_EQ(readFile(path), upgraded);
}

TEST(Upgrade, WhereTheFileCannotBeWrittenAnewItIsUpgradedInPlace)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("pelm.zpd");
    makeFirstVersionFile(path);
    // Something in the way of the new file (as a full disk would be).
    QDir().mkpath(path + ".upgrade/x");
    Connection c;
    c.setDatabase(path, TestDb::password());
    c.open();
    // The old page size proves that no new file was written, while the version, the index and the
    // 300 orders below prove that the upgrade still took place.
    EXPECT_EQ(c.pageSize(), 1024);
    EXPECT_EQ(TableAccess(c).firstOf("pragma user_version")->integer("user_version"), kSchemaVersion);
    EXPECT_TRUE(TableAccess(c).firstOf("select name from sqlite_master where name='ix_摄影套系商品_制作完成'"));
    EXPECT_EQ(TableAccess(c).firstOf("select count(*) as n from [摄影流程]")->integer("n"), 300);
    c.close();
    c.open();  // and opens at its own page size from then on
    EXPECT_EQ(c.pageSize(), 1024);
}

TEST(Upgrade, TheListsAndSumsOfATenYearFileSearchTheirIndexes)
{
    TestDb db;
    // A null sql means that the query text comes from the data module, so that the plan is checked
    // for the statement the program really runs.
    struct Case {
        const char* sql;
        const char* index;
        bool wholePartialIndex = false;  // the list is every row of a partial index, walked in order
    };
    const Case cases[] = {
        {"select [摄影套系商品].[会员编号],[摄影套系商品].[客户编号],[取件时间],[商品名称],[数量],[男宾姓名],[女宾姓名] "
         "from [摄影套系商品],[摄影流程] where [摄影套系商品].[客户编号]=[摄影流程].[客户编号] and [选片]<>0 "
         "and [制作完成]=0 order by [取件时间]",
         "ix_摄影套系商品_制作完成"},
        {"select [摄影增加商品].[会员编号],[摄影增加商品].[客户编号],[取件时间],[商品名称],[数量],[男宾姓名],[女宾姓名] "
         "from [摄影增加商品],[摄影流程] where [摄影增加商品].[客户编号]=[摄影流程].[客户编号] and [选片]<>0 "
         "and [制作完成]=0 order by [取件时间]",
         "ix_摄影增加商品_制作完成"},
        {"select sum([金额]) from [交款明细] where [交款时间]>=:time1 and [交款时间]<=:time2 and [门市人员]=:msry "
         "and [业绩项目]=:yjxm",
         "ix_交款明细_门市人员_业绩项目_交款时间"},
        {nullptr, "ix_摄影流程_取件_会员编号"},  // ADODS_wqjkh
        {nullptr, "ix_摄影流程_取件_取件时间"},  // ADOQ_yqwqkh
        {nullptr, "ix_销售单明细_商品名称_门市人员_销售日期"},  // ADOQ_xsspmx
        {nullptr, "ix_销售单明细_商品名称_销售日期"},  // ADOQ_xsspygmx
        {nullptr, "ix_销售单明细_门市人员_销售日期"},  // ADOQ_spfwyjmx
        {nullptr, "ix_单项收入_是否已经取走"},  // ADODS_dxsrwqjkh
        {"select [客户编号],[男宾姓名],[欠款] from [摄影流程] where [欠款]<>0 order by [会员编号]",
         "ix_摄影流程_会员编号_欠款", true},  // the customer query's owing orders
    };
    // Runs parallel to cases by position: entries 3 to 8 supply the text where cases has a null,
    // and the rest are empty. A case added or moved needs the same change here.
    const QString named[] = {{}, {}, {}, db.dm().ADODS_wqjkh.sql(), db.dm().ADOQ_yqwqkh.sql(), db.dm().ADOQ_xsspmx.sql(),
                             db.dm().ADOQ_xsspygmx.sql(), db.dm().ADOQ_spfwyjmx.sql(), db.dm().ADODS_dxsrwqjkh.sql(), {}};
    for (size_t i = 0; i < std::size(cases); ++i) {
        const QString sql = cases[i].sql ? QString::fromUtf8(cases[i].sql) : named[i];
        sqlite3_stmt* st = nullptr;
        // EXPLAIN QUERY PLAN only describes the query, so the parameters can stay unbound and the
        // tables need no rows. The readable description is column 3 of its result.
        const QByteArray text = ("EXPLAIN QUERY PLAN " + sql).toUtf8();
        ASSERT_EQ(sqlite3_prepare_v2(db.conn().handle(), text.constData(), -1, &st, nullptr), SQLITE_OK) << sql.toStdString();
        QString plan;
        while (sqlite3_step(st) == SQLITE_ROW)
            plan += QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 3))) + "\n";
        sqlite3_finalize(st);
        // A walk over a whole partial index has no search condition, so its plan line ends right
        // after the index name, which the newline checks; no TEMP B-TREE means the index also
        // delivers the order. The other cases need a SEARCH step and the index name somewhere in
        // the plan. Both tests rely on the wording of the linked SQLite and must follow it if it
        // changes.
        const bool found = cases[i].wholePartialIndex
            ? plan.contains(QStringLiteral("USING INDEX %1\n").arg(QString::fromUtf8(cases[i].index))) && !plan.contains("TEMP B-TREE")
            : plan.contains("SEARCH TABLE") && plan.contains(QString::fromUtf8(cases[i].index));
        EXPECT_TRUE(found) << cases[i].index << "\n" << plan.toStdString();
    }
}

TEST(Upgrade, CompactionWritesAFileOfTheFirstLayoutsWithThePagesOfFilesMadeNow)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("pelm.zpd");
    makeFirstVersionFile(path);
    sqlite3* raw = rawOpen(path, 1024);
    const QMap<QString, QStringList> before = contents(raw);
    sqlite3_close(raw);

    const FileCheck old = checkDatabaseFile(path, TestDb::password(), true);
    ASSERT_TRUE(old.ok());
    EXPECT_EQ(old.schemaVersion, 1);
    // The third argument is the path of the working file, here in the same folder as the database.
    compactDatabaseFile(path, TestDb::password(), dir.filePath("pelm.zpd.tmp"));
    // A file of whole pages has a size that divides evenly. The raw open that follows is the
    // stronger proof, as it must decrypt the first page.
    EXPECT_EQ(QFileInfo(path).size() % kFilePageSize, 0);
    raw = rawOpen(path, kFilePageSize);  // opens only at the new page size
    // Both maps are compared whole, tables and rows at once: compaction may change the layout but
    // no value.
    EXPECT_EQ(contents(raw), before);
    sqlite3_close(raw);
    EXPECT_EQ(checkDatabaseFile(path, TestDb::password(), true).schemaVersion, 1);  // upgraded when opened
}
