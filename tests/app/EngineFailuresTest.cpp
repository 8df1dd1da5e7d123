#include "AppFixture.h"
#include "Connection.h"
#include "DatabaseFile.h"
#include "DbError.h"
#include "FaultyFiles.h"
#include "Maintenance.h"
#include "Operators.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <sqlite3.h>

namespace pelm::test {
namespace {

// The disk or the file failing under a save, a manual backup and a compaction. Every file the engine
// opens here goes through the faulty layer.
class EngineFailures : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        db.conn().close();  // opened again through the faulty layer
    }
    void TearDown() override
    {
        faults.disarm();
        AppTest::TearDown();
        db.dm().closeAll();
        db.conn().close();  // before the faulty layer goes
    }
    double operators(const QString& name)
    {
        return db.dm().sum(QStringLiteral("select count(*) from [操作人员] where [操作人员]=:n"), {{"n", name}});
    }

    FaultyFiles faults;
    QTemporaryDir backups;
};

// Every failure a clerk can meet in a save or a manual backup reaches him in Chinese, saying what to do;
// the engine's words stay in the detail. The compaction says its one message whatever failed, and
// nothing is left half-written.
TEST_F(EngineFailures, EachReachesTheClerkInChineseSayingWhatToDo)
{
    const QString file = db.path();
    const QString moved = file + QStringLiteral(".moved");
    sqlite3* other = nullptr;  // another program holding the file
    struct Case {
        const char* name;
        std::function<void()> inject, undo;
        QString says;
        const char* engine;
    };
    const Case cases[] = {
        {"disk full", [&] { faults.arm(FaultyFiles::Call::Write, SQLITE_FULL); }, [&] { faults.disarm(); },
         QStringLiteral("磁盘已满，这次操作没有完成。请删除磁盘上不用的文件，腾出空间后再试。"), "database or disk is full"},
        {"write error", [&] { faults.arm(FaultyFiles::Call::Write, SQLITE_IOERR_WRITE); }, [&] { faults.disarm(); },
         QStringLiteral("读写磁盘时出错，这次操作没有完成。请检查磁盘（或网络连接）是否正常，然后重新启动程序。"), "disk I/O error"},
        {"read error", [&] { faults.arm(FaultyFiles::Call::Read, SQLITE_IOERR_READ); }, [&] { faults.disarm(); },
         QStringLiteral("读写磁盘时出错，这次操作没有完成。请检查磁盘（或网络连接）是否正常，然后重新启动程序。"), "disk I/O error"},
        {"file busy",
         [&] {
             other = Connection::openKeyedHandle(file, TestDb::password(), false);
             ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
         },
         [&] { sqlite3_close_v2(other); },
         QStringLiteral("数据库文件正被其它程序占用，这次操作没有完成。请稍后再试；如果总是这样，请关闭其它使用这个数据库文件的程序。"),
         "database is locked"},
        {"file gone", [&] { ASSERT_TRUE(QFile::rename(file, moved)); }, [&] { ASSERT_TRUE(QFile::rename(moved, file)); },
         QStringLiteral("数据库文件已经不在原来的位置（被移走、改名或者删除了），这次操作没有完成。"
                        "请退出程序，把数据库文件放回原处或者用备份恢复，然后重新启动程序。"),
         "readonly database"},
    };
    const QString name = QStringLiteral("收银员");
    const QString target = ManualBackupFile(backups.path());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        db.conn().handle();  // the program has its file open, as it has all day
        c.inject();
        try {
            AddOperator(name, QStringLiteral("1234"), QStringLiteral("1234"));
            ADD_FAILURE() << "the save went through";
        } catch (const DbError& e) {
            EXPECT_EQ(e.message().toStdString(), c.says.toStdString());
            EXPECT_TRUE(e.detail().contains(QLatin1String(c.engine))) << e.detail().toStdString();
        }
        EXPECT_EQ(db.conn().transactionDepth(), 0);

        const QString backup = BackupDatabaseTo(target);
        EXPECT_EQ(backup.toStdString(), (QStringLiteral("备份失败：") + c.says).toStdString());
        EXPECT_FALSE(QFileInfo::exists(target));

        ui.messages.clear();
        EXPECT_FALSE(CompactDatabaseFile(nullptr));
        EXPECT_EQ(ui.lastText().toStdString(), CompactionFailedMessage().toStdString());
        c.undo();

        EXPECT_EQ(operators(name), 0) << "a failed save left a row";
        EXPECT_EQ(checkDatabaseFile(file, TestDb::password(), true).problem, FileProblem::None);
        EXPECT_EQ(QDir(QFileInfo(file).absolutePath()).entryList({QStringLiteral("*.tmp"), QStringLiteral("pelm1.zpd")}),
                  QStringList());
    }
    // With the cause gone, all three work.
    EXPECT_EQ(refusalText(AddOperator(name, QStringLiteral("1234"), QStringLiteral("1234"))), QString());
    EXPECT_EQ(BackupDatabaseTo(target), QString());
    EXPECT_TRUE(CompactDatabaseFile(nullptr));
    EXPECT_EQ(operators(name), 1);
}

} // namespace
} // namespace pelm::test
