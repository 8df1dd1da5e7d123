/*
 * Gives each test a fresh home folder and checks at its end that nothing was left there.
 * UseTemporaryHomes sets the environment for the whole run and registers a listener with
 * GoogleTest, which then calls OnTestStart and OnTestEnd around each test. HOME and the static
 * backup path are shared by the whole process, so the tests of one process must run one after
 * another.
 */
#include "TestHome.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace pelm::test {

namespace {

class TemporaryHomes : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo&) override
    {
        home_ = std::make_unique<QTemporaryDir>();
        // The backups get a temporary folder outside the home, so that a backup made by a test is
        // not counted as something left in the home. The folder qvbak itself is not created here.
        backups_ = std::make_unique<QTemporaryDir>();
        qputenv("HOME", QFile::encodeName(home_->path()));
        backupFolder() = QDir(backups_->path()).filePath(QStringLiteral("qvbak"));
    }

    void OnTestEnd(const ::testing::TestInfo&) override
    {
        const QStringList left = QDir(home_->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System
                                                               | QDir::NoDotAndDotDot);
        // This must come before the reset below, which deletes the folder with its contents.
        if (!left.isEmpty())
            ADD_FAILURE() << "the test wrote into the home folder (the studio's own files in a real run): "
                          << left.join(QStringLiteral(", ")).toStdString();
        backupFolder().clear();
        backups_.reset();
        home_.reset();
        qputenv("HOME", QFile::encodeName(runFolder().filePath(QStringLiteral("no-home"))));
    }

    static QString& backupFolder()
    {
        static QString folder;
        return folder;
    }

    static QDir runFolder()
    {
        // Made at the first call and kept until the process exits, so paths under it stay good
        // between tests.
        static QTemporaryDir run;
        return QDir(run.path());
    }

private:
    std::unique_ptr<QTemporaryDir> home_;
    std::unique_ptr<QTemporaryDir> backups_;
};

} // namespace

void UseTemporaryHomes()
{
    // Outside any test (static set-up, the listing at build time) the home is a folder that does not exist.
    const QDir run = TemporaryHomes::runFolder();
    qputenv("HOME", QFile::encodeName(run.filePath(QStringLiteral("no-home"))));
    for (const char* name : {"XDG_CACHE_HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"}) {
        const QString folder = run.filePath(QString::fromLatin1(name).toLower());
        QDir().mkpath(folder);
        qputenv(name, QFile::encodeName(folder));
    }
    // Appended after the result printer: a failure added at the end of a test still shows as its failure.
    ::testing::UnitTest::GetInstance()->listeners().Append(new TemporaryHomes);
}

QString TestBackupFolder()
{
    return TemporaryHomes::backupFolder();
}

} // namespace pelm::test
