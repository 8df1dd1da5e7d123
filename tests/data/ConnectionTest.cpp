/*
 * Checks when a connection opens or refuses a database file, and what a transaction leaves behind
 * when it fails. Each test gets its own TestDb; those about opening close its connection first.
 * The transaction tests then show that a scope left without commit() takes its inserts back, and
 * that a nested scope shares the fate of the outer one.
 */
#include "DbError.h"
#include "TestDb.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <sqlite3.h>

using namespace pelm;
using pelm::test::TestDb;

TEST(Connection, RefusesEmptyPasswordMissingFileAndWrongPassword)
{
    TestDb db;
    db.conn().close();
    // Read by a lambda called on the spot, after the connection is closed, and compared with the
    // bytes at the end.
    const QByteArray before = [&] { QFile f(db.path()); f.open(QIODevice::ReadOnly); return f.readAll(); }();

    struct Case { QString path; QString password; const char* expect; };
    // The missing file must be reported and not created, which is what SQLite does when it opens a
    // path with its create flag.
    const Case cases[] = {
        {db.path(), QString(), "密码为空"},
        {db.dir() + "/nothere.zpd", TestDb::password(), "找不到数据库文件"},
        {db.path(), QStringLiteral("wrong"), "密码不正确"},
    };
    for (const Case& c : cases) {
        Connection conn;
        conn.setDatabase(c.path, c.password);
        try {
            conn.open();
            // Reached only if open() did not throw; it ends the whole test, not just this case.
            FAIL() << "opened " << c.path.toStdString();
        } catch (const DbError& e) {
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.expect))) << e.message().toStdString();
        }
        EXPECT_FALSE(conn.isOpen());
    }
    // Nothing was created or changed.
    EXPECT_FALSE(QFileInfo::exists(db.dir() + "/nothere.zpd"));
    QFile f(db.path());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), before);
}

TEST(Connection, FileIsUnreadableWithoutTheKey)
{
    TestDb db;
    db.conn().close();
    sqlite3* raw = nullptr;
    // Opening succeeds even without the key, because SQLite does not read the file until the first
    // statement. The error therefore shows only in the next call.
    ASSERT_EQ(sqlite3_open_v2(db.path().toUtf8().constData(), &raw, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(raw, "select count(*) from sqlite_master", nullptr, nullptr, nullptr), SQLITE_NOTADB);
    sqlite3_close(raw);
}

TEST(Connection, QueryOnClosedConnectionOpensItFirst)
{
    TestDb db;
    db.conn().close();
    ASSERT_FALSE(db.conn().isOpen());
    // The parameter is set while the connection is still closed; opening the query is what opens
    // the connection.
    db.dm().ADOQ_findsamery.setParam("czry", QStringLiteral("超级用户"));
    db.dm().ADOQ_findsamery.open();
    EXPECT_TRUE(db.conn().isOpen());
    EXPECT_EQ(db.dm().ADOQ_findsamery.recordCount(), 1);
}

TEST(Transaction, FailedSaveHalfWayLeavesDatabaseAsItWas)
{
    TestDb db;
    auto& dm = db.dm();
    const double before = db.number("select count(*) from [交款明细]");
    try {
        // When the second insert throws, tx is destroyed on the way to the catch without a commit,
        // and that takes back the first insert, which had succeeded.
        Transaction tx(db.conn());
        dm.exec("insert into [交款明细] ([客户编号],[金额]) values (:k,:j)", {{"k", "KH1"}, {"j", 10.0}});
        dm.exec("insert into [没有这个表] values (1)");  // fails half-way
        tx.commit();
        FAIL() << "the bad statement did not raise";
    } catch (const DbError&) {
    }
    EXPECT_EQ(db.number("select count(*) from [交款明细]"), before);
    // A depth above 0 would mean that later statements still ran inside the abandoned transaction.
    EXPECT_EQ(db.conn().transactionDepth(), 0);
}

TEST(Transaction, NestedScopesJoinTheOuterOne)
{
    TestDb db;
    auto& dm = db.dm();
    {
        Transaction outer(db.conn());
        {
            Transaction inner(db.conn());
            dm.exec("insert into [交款明细] ([客户编号]) values ('KH1')");
            // This commit only ends the inner scope. Whether KH1 is kept depends on the outer one,
            // which is left without a commit, so the count is 0.
            inner.commit();
        }
        dm.exec("insert into [交款明细] ([客户编号]) values ('KH2')");
        // left without commit: both inserts go
    }
    EXPECT_EQ(db.number("select count(*) from [交款明细]"), 0);

    // An inner scope left without commit dooms the outer commit.
    Transaction outer(db.conn());
    {
        Transaction inner(db.conn());
        dm.exec("insert into [交款明细] ([客户编号]) values ('KH3')");
    }
    // The outer scope cannot keep half of the work, so its commit fails with an error. It still
    // exists when the rows are counted, so the insert is gone as soon as commit() has thrown and
    // not only once the scope ends.
    EXPECT_THROW(outer.commit(), DbError);
    EXPECT_EQ(db.number("select count(*) from [交款明细]"), 0);
}
