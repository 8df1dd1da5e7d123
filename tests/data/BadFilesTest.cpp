/*
 * Damages or ages database files on purpose and checks how Connection::open() treats them. Small
 * helpers work on the raw bytes, or through openForBuilding(), which leaves a file's version as it
 * is. The refusal test builds one bad file per case in a folder of its own and compares bytes and
 * folder contents before and after. The remaining tests cover damage met only by a later query and
 * the upgrade of version 1 and version 2 files. Connections are closed before a file's bytes are
 * read or changed from outside.
 */
#include "DatabaseSetup.h"
#include "DbError.h"
#include "SchemaUpgrade.h"
#include "TestDb.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <random>
#include <sqlite3.h>

using namespace pelm;
using pelm::test::TestDb;

namespace {

// A missing file, an unreadable one and a folder all give an empty array, so equal results alone
// do not prove that a path is still the same kind of thing.
QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    // A failed ASSERT leaves only this helper; the test that called it goes on.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Runs statements on a file through a connection that neither checks nor upgrades it.
void tamper(const QString& path, const QString& sql, const QString& password = TestDb::password())
{
    // The password has to be the one the file was made with, or the statements cannot run.
    Connection c;
    c.setDatabase(path, password);
    c.openForBuilding();
    c.execScript(sql);
}

// A file of this system as the first version of the program left it: no money triggers, version 1.
void makeVersion1(const QString& path)
{
    Connection c;
    c.setDatabase(path, TestDb::password());
    c.openForBuilding();
    // The names are collected first and the drops run afterwards as one script, so the schema
    // table is not changed while it is being read.
    QStringList drops;
    for (const Record& r : TableAccess(c).allOf("select name from sqlite_master where type='trigger'"))
        drops << QStringLiteral("DROP TRIGGER [%1];").arg(r.text("name"));
    c.execScript(drops.join(QString()) + QStringLiteral("PRAGMA user_version = 1;"));
}

int rootPage(const QString& path, const QString& table)
{
    Connection c;
    c.setDatabase(path, TestDb::password());
    c.openForBuilding();
    // SQLite numbers pages from 1, so the 0 returned for an unknown table cannot be mistaken for a
    // real page.
    const auto row = TableAccess(c).firstOf("select rootpage from sqlite_master where name=:t", {{"t", table}});
    EXPECT_TRUE(row) << table.toStdString();
    return row ? static_cast<int>(row->integer("rootpage")) : 0;
}

void flipByte(const QString& path, qint64 offset)
{
    QByteArray b = bytesOf(path);
    // XOR with a value other than zero changes any byte, so the damage is certain, whereas a fixed
    // value might already be there. The offset must lie inside the file.
    b[offset] = static_cast<char>(b[offset] ^ 0x5a);
    writeBytes(path, b);
}

QStringList entries(const QString& dir)
{
    // Hidden files are included so that a stray journal is noticed, and sorting by name makes two
    // listings comparable.
    return QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

bool hasChinese(const QString& s)
{
    // Looks for one character in the range 4e00 to 9fff, which holds the common Chinese
    // characters; the pattern is built once.
    static const QRegularExpression han(QStringLiteral("[\\x{4e00}-\\x{9fff}]"));
    return s.contains(han);
}

} // namespace

TEST(BadFiles, EachIsRefusedInChineseAndLeftAsItWas)
{
    QTemporaryDir root;
    // The good file every damaged one is made from is of the previous version, so that an upgrade run on
    // a file that should have been refused would show as a changed file.
    QString good;
    {
        TestDb db;
        // Closed first, so that the copy is taken from a file no connection is still writing.
        db.conn().close();
        good = root.filePath("good.zpd");
        ASSERT_TRUE(QFile::copy(db.path(), good));
        QFile::setPermissions(good, QFile::ReadOwner | QFile::WriteOwner);
    }
    makeVersion1(good);
    // Taken after the change to version 1, because the truncated cases are cut from these bytes
    // and the last check compares against them.
    const QByteArray goodBytes = bytesOf(good);
    const int operatorsPage = rootPage(good, "操作人员");
    // Page 1 holds the file header and the schema. The flipped byte is meant to hit a table's own
    // page, and a failed lookup, which gives 0, stops here too.
    ASSERT_GT(operatorsPage, 1);

    struct Case {
        const char* name;
        const char* expect;  // a part of the message
        // Creates the bad file at the path it is given; the password below is the one the test
        // then opens it with.
        std::function<void(const QString& path)> make;
        QString password = TestDb::password();
    };
    // QFile::copy() does not replace an existing file, which works here because each case has a
    // new folder.
    const auto copyGood = [&](const QString& p) { QFile::copy(good, p); QFile::setPermissions(p, QFile::ReadOwner | QFile::WriteOwner); };
    // The cut at a page rounds half the size down to whole pages. With pages of 4096 bytes, a file
    // of 102400 gives 51200, then 12 pages, so 49152 bytes are kept. The cut inside a page just
    // drops the last 100 bytes.
    const Case cases[] = {
        {"0 bytes", "不是本系统的数据库文件", [](const QString& p) { writeBytes(p, {}); }},
        {"right key, no tables", "不是本系统的数据库文件",
         [](const QString& p) {
             Connection::createDatabase(p, TestDb::password());
             // Making and dropping a table leaves a file that opens with the key and has a version
             // number but no tables, so the version alone must not be enough.
             tamper(p, "create table t (a); drop table t; PRAGMA user_version = 2;");
         }},
        {"another program's tables", "不是本系统的数据库文件",
         [](const QString& p) {
             Connection::createDatabase(p, TestDb::password());
             // One table bears a name this system uses but has a different column, so a matching
             // name must not be enough either.
             tamper(p, "create table [订单] (a); create table [操作人员] (a);");
         }},
        {"truncated at a page", "已损坏",
         [&](const QString& p) { writeBytes(p, goodBytes.left(goodBytes.size() / 2 / kFilePageSize * kFilePageSize)); }},
        {"truncated inside a page", "已损坏", [&](const QString& p) { writeBytes(p, goodBytes.left(goodBytes.size() - 100)); }},
        {"random bytes", "不是本系统的数据库文件",
         [](const QString& p) {
             // The fixed seed gives the same bytes on each run, so a failure can be repeated.
             std::mt19937 rng(7);
             QByteArray b(64 * 1024, '\0');
             for (char& c : b)
                 c = static_cast<char>(rng());
             writeBytes(p, b);
         }},
        {"wrong key", "密码不正确", copyGood, QStringLiteral("wrong-password")},
        {"plain SQLite", "不是本系统的数据库文件",
         [](const QString& p) {
             sqlite3* raw = nullptr;
             // Opened without a key, this becomes an ordinary SQLite file. It is to be refused
             // even though it holds a table with the operators' name.
             sqlite3_open_v2(p.toUtf8().constData(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
             sqlite3_exec(raw, "create table [操作人员] (a); insert into [操作人员] values (1);", nullptr, nullptr, nullptr);
             sqlite3_close(raw);
         }},
        {"a flipped byte in the operators' page", "已损坏",
         [&](const QString& p) {
             copyGood(p);
             // Page n starts at (n - 1) pages into the file, so page 5 starts after 4 of them; 300
             // bytes further is well inside the page.
             flipByte(p, qint64(operatorsPage - 1) * kFilePageSize + 300);
         }},
        {"read-only file", "只读",
         [&](const QString& p) {
             copyGood(p);
             QFile::setPermissions(p, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
         }},
        {"read-only folder", "只读",
         [&](const QString& p) {
             copyGood(p);
             // The file itself stays writable here, but SQLite needs to create its journal in the
             // folder. The execute right is kept so that the file can still be reached.
             QFile::setPermissions(QFileInfo(p).absolutePath(), QFile::ReadOwner | QFile::ExeOwner);
         }},
        {"a folder", "是一个文件夹", [](const QString& p) { QDir().mkpath(p); }},
        {"a newer layout", "新版本",
         [&](const QString& p) {
             copyGood(p);
             // One above the current version stands for a file written by a later program.
             tamper(p, QStringLiteral("PRAGMA user_version = %1;").arg(kSchemaVersion + 1));
         }},
    };
    int n = 0;
    for (const Case& c : cases) {
        // Adds the case name to any failure reported in this round of the loop.
        SCOPED_TRACE(c.name);
        const QString dir = root.filePath(QStringLiteral("case%1").arg(++n));
        QDir().mkpath(dir);
        const QString path = dir + QStringLiteral("/pelm.zpd");
        c.make(path);
        // The state is recorded after the file is made and before it is opened, so only what
        // open() does can differ.
        const QByteArray before = bytesOf(path);
        const QStringList listed = entries(dir);
        const bool wasDir = QFileInfo(path).isDir();

        Connection conn;
        conn.setDatabase(path, c.password);
        QString message;
        // If open() does not throw, the message stays empty and the checks below fail, while the
        // remaining cases still run.
        try {
            conn.open();
        } catch (const DbError& e) {
            message = e.message();
        }
        EXPECT_FALSE(conn.isOpen());
        EXPECT_TRUE(message.contains(QString::fromUtf8(c.expect))) << message.toStdString();
        EXPECT_TRUE(hasChinese(message));
        // These words come from SQLite's own English errors, which must not reach the user.
        EXPECT_FALSE(message.contains("malformed") || message.contains("encrypted")) << message.toStdString();
        // Nothing was written, not even a journal beside the file.
        EXPECT_EQ(bytesOf(path), before);
        // Needed for the folder case, where both byte arrays are empty.
        EXPECT_EQ(QFileInfo(path).isDir(), wasDir);
        EXPECT_EQ(entries(dir), listed);
        // Gives the folder its write permission back; without it the temporary folder could not be
        // cleared.
        QFile::setPermissions(dir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    EXPECT_EQ(bytesOf(good), goodBytes);
}

TEST(BadFiles, DamageFoundByALaterStatementIsNamedAndTheStatementIsNotShown)
{
    TestDb db;
    db.conn().close();
    // The operators' page is left whole, so opening succeeds and the damage is met only when the
    // payments are summed.
    flipByte(db.path(), qint64(rootPage(db.path(), "交款明细") - 1) * kFilePageSize + 300);
    db.conn().open();  // the payments are not read at start-up
    try {
        db.dm().sum("select sum([金额]) from [交款明细] where [交款项目]=:x", {{"x", "定金"}});
        FAIL();
    } catch (const DbError& e) {
        // The user's message stays general, and the statement with its table name is found only in
        // the detail.
        EXPECT_EQ(e.message(), "数据库文件已损坏，请用备份恢复。");
        EXPECT_TRUE(e.detail().contains("[交款明细]"));
    }
}

// A version-2 file: positions whose discount right defaults to 0 (no limit), one of them stored
// without a value.
TEST(Upgrade, AVersion2FileKeepsItsPositionsAndAPositionWithoutADiscountRightMayNotDiscount)
{
    TestDb db;
    db.conn().close();
    // The inserted rows get the numbers 1 to 4, and deleting number 4 leaves a gap at the end. The
    // version is set last and makes the next open() run the upgrade.
    tamper(db.path(),
           "DROP TABLE [职位信息];"
           "CREATE TABLE [职位信息] ([编号] INTEGER PRIMARY KEY AUTOINCREMENT, [职位] TEXT DEFAULT '', "
           "[打折权限] REAL DEFAULT 0, [赠送商品] BOOL_INT DEFAULT 0);"
           "CREATE INDEX [ix_职位信息_职位] ON [职位信息] ([职位]);"
           "INSERT INTO [职位信息] ([职位],[打折权限],[赠送商品]) VALUES ('店长',0,1),('门市',0.9,0),('摄影师',NULL,1),('临时',0.5,0);"
           "DELETE FROM [职位信息] WHERE [职位]='临时';"
           "PRAGMA user_version = 2;");
    db.conn().open();
    EXPECT_EQ(db.number("pragma user_version"), kSchemaVersion);
    const auto rows = db.dm().allOf("select * from [职位信息] order by [编号]");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].integer("编号"), 1);
    EXPECT_EQ(rows[0].real("打折权限"), 0.0);  // a stored 0 still means no limit
    EXPECT_TRUE(rows[0].boolean("赠送商品"));
    EXPECT_EQ(rows[1].text("职位"), "门市");
    EXPECT_EQ(rows[1].real("打折权限"), 0.9);
    // The row stored with NULL comes out as 1, which allows no discount. Left empty it could be
    // read as 0, which means no limit.
    EXPECT_EQ(rows[2].real("打折权限"), 1.0);
    // The autonumber goes on after the deleted row; a row stored without a discount right holds 1.
    EXPECT_EQ(db.dm().insert("职位信息", {{"职位", "化妆师"}}), 5);
    EXPECT_EQ(db.number("select [打折权限] from [职位信息] where [职位]='化妆师'"), 1.0);
    // The index must still be there after the upgrade, and only once.
    EXPECT_EQ(db.number("select count(*) from sqlite_master where name='ix_职位信息_职位'"), 1);
}

TEST(Upgrade, AVersion1FileGetsTheMoneyTriggersWhenOpened)
{
    TestDb db;
    db.conn().close();
    makeVersion1(db.path());
    db.conn().open();
    EXPECT_EQ(db.number("pragma user_version"), kSchemaVersion);
    EXPECT_GT(db.number("select count(*) from sqlite_master where type='trigger' and name like 'money_cents_%'"), 60);
    // In binary floating point 0.1 + 0.2 is 0.30000000000000004. The exact comparison with 0.3
    // holds only if a trigger has rounded the stored amount.
    db.dm().exec("insert into [交款明细] ([客户编号],[金额]) values ('KH1',:je)", {{"je", 0.1 + 0.2}});
    EXPECT_EQ(db.number("select [金额] from [交款明细]"), 0.3);
    EXPECT_EQ(db.number("select count(*) from [操作人员]"), 1);  // the rows are as they were

    // Opened again, a current file is left alone.
    db.conn().close();
    // Read after closing, so the file is complete. Opening and closing it once more must not
    // change a byte.
    const QByteArray upgraded = bytesOf(db.path());
    db.conn().open();
    db.conn().close();
    EXPECT_EQ(bytesOf(db.path()), upgraded);
}
