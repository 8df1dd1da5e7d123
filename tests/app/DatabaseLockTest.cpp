#include "DatabaseLock.h"
#include "TestDb.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace pelm::test {
namespace {

QByteArray contents(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// One copy of the program's start on a file (tests/app/CopyOfTheProgram.cpp), driven line by line.
class Copy {
public:
    explicit Copy(const QString& file)
    {
        process_.setProgram(QStringLiteral(PELM_COPY_OF_THE_PROGRAM));
        process_.setArguments({file});
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start();
    }
    ~Copy()
    {
        if (process_.state() != QProcess::NotRunning) {
            process_.closeWriteChannel();
            if (!process_.waitForFinished(10000))
                process_.kill();
            process_.waitForFinished();
        }
    }
    // The next line it says (empty when it ended or said nothing for 20 s).
    QString next()
    {
        while (!process_.canReadLine()) {
            if (process_.state() == QProcess::NotRunning || !process_.waitForReadyRead(20000))
                return process_.canReadLine() ? next() : QString();
        }
        return QString::fromUtf8(process_.readLine()).trimmed();
    }
    QString ask(const char* command)
    {
        process_.write(QByteArray(command) + '\n');
        return next();
    }
    // Ends the start-up of a copy that was refused: its exit code, or -1 when it keeps running.
    int exitCode()
    {
        if (!process_.waitForFinished(20000))
            return -1;
        return process_.exitStatus() == QProcess::NormalExit ? process_.exitCode() : -1;
    }
    void killHard()
    {
        process_.kill();  // SIGKILL: nothing of the program runs on the way out
        process_.waitForFinished();
    }

private:
    QProcess process_;
};

// While one copy of the program runs on a file, a second copy started on it says so and ends
// without touching the file, also after the first compacted or restored it; once the first dies,
// however it dies, a new start opens the file.
TEST(DatabaseLock, ASecondCopyOnTheFileIsRefusedUntilTheFirstEndsEvenByAKill)
{
    TestDb db;
    db.conn().close();
    const QString file = db.path();
    const QString backup = QDir(db.dir()).filePath(QStringLiteral("pelm.zpb"));
    ASSERT_TRUE(QFile::copy(file, backup));

    Copy first(file);
    ASSERT_EQ(first.next(), QStringLiteral("open"));
    const QString inUse = QStringLiteral("message: 数据库正在被另一个程序使用：") + QDir::toNativeSeparators(file);
    struct Step {
        const char* command;
        const char* answer;
    };
    const QString restore = QStringLiteral("restore ") + backup;
    const QByteArray restoreCommand = restore.toUtf8();
    const Step steps[] = {{nullptr, nullptr}, {"save", "saved"}, {"compact", "compacted"}, {restoreCommand.constData(), "restored"}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.command ? s.command : "started");
        if (s.command) {
            ASSERT_EQ(first.ask(s.command), QString::fromUtf8(s.answer));
        }
        const QByteArray before = contents(file);
        Copy second(file);
        EXPECT_TRUE(second.next().startsWith(inUse));
        EXPECT_EQ(second.exitCode(), 3);
        EXPECT_EQ(contents(file), before) << "the refused copy changed the file";
    }
    EXPECT_EQ(first.ask("save"), QStringLiteral("saved")) << "the first copy stops working";

    first.killHard();
    Copy next(file);
    EXPECT_EQ(next.next(), QStringLiteral("open"));
    EXPECT_EQ(next.ask("save"), QStringLiteral("saved"));
}

// The hold belongs to one opening of the companion, also inside one process; beside a missing file
// nothing is made, and the opening of the database says what is missing.
TEST(DatabaseLock, HeldByOneOpeningAtATimeAndNeverBesideAMissingFile)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("pelm.zpd"));
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
    DatabaseLock a, b;
    EXPECT_EQ(a.hold(file), QString());
    EXPECT_TRUE(a.held());
    EXPECT_TRUE(b.hold(file).contains(QStringLiteral("正在被另一个程序使用")));
    EXPECT_FALSE(b.held());
    a.release();
    EXPECT_EQ(b.hold(file), QString());
    EXPECT_TRUE(b.held());
    EXPECT_EQ(contents(file), QByteArray("x"));

    const QString missing = dir.filePath(QStringLiteral("none/pelm.zpd"));
    EXPECT_EQ(a.hold(missing), QString());
    EXPECT_FALSE(a.held());
    EXPECT_FALSE(QFileInfo::exists(DatabaseLock::companionPath(missing)));
}

} // namespace
} // namespace pelm::test
