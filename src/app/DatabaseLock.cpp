#include "DatabaseLock.h"

#include "Ui.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pelm {

namespace {

QString native(const QString& path)
{
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}

QString inUseText(const QString& databaseFile)
{
    return QStringLiteral("数据库正在被另一个程序使用：%1\n"
                          "本系统已经在这台电脑或者网络上的另一台电脑上打开了它。\n"
                          "请使用已经打开的程序，或者先退出它再启动本程序。")
        .arg(native(databaseFile));
}

// The whole companion file, exclusively: a lock of the open file itself (not of the process), so that
// no other opening of the file, in this process or another, shares it.
bool lockWhole(int fd, bool* inUse)
{
    struct flock region {};
    region.l_type = F_WRLCK;
    region.l_whence = SEEK_SET;
    region.l_start = 0;
    region.l_len = 0;
#ifdef F_OFD_SETLK
    if (::fcntl(fd, F_OFD_SETLK, &region) == 0)
        return true;
    if (errno != EINVAL) {
        *inUse = errno == EAGAIN || errno == EACCES;
        return false;
    }
#endif
    // A system without record locks of the open file.
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
        return true;
    *inUse = errno == EWOULDBLOCK;
    return false;
}

} // namespace

DatabaseLock::~DatabaseLock()
{
    release();
}

QString DatabaseLock::companionPath(const QString& databaseFile)
{
    return databaseFile + QStringLiteral(".lock");
}

void DatabaseLock::release()
{
    if (fd_ >= 0)
        ::close(fd_);  // closing the only descriptor of the open file lets go of its lock
    fd_ = -1;
}

QString DatabaseLock::hold(const QString& databaseFile)
{
    release();
    struct stat database {};
    if (::stat(QFile::encodeName(databaseFile).constData(), &database) != 0 || !S_ISREG(database.st_mode))
        return {};
    const QString companion = companionPath(databaseFile);
    const QByteArray name = QFile::encodeName(companion);
    // Whoever may write the database may take the hold: a new companion gets the database's permissions.
    int fd = ::open(name.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0)
        ::fchmod(fd, (database.st_mode & 0666) | S_IRUSR | S_IWUSR);
    else if (errno == EEXIST)
        fd = ::open(name.constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0) {
        const QByteArray folder = QFile::encodeName(QFileInfo(databaseFile).absolutePath());
        if (errno == EROFS || ::access(folder.constData(), W_OK) != 0)
            return {};
        return QStringLiteral("不能锁定数据库文件 %1：文件 %2 打不开。请让这个文件可以写入（或者删除它），然后重新启动程序。")
            .arg(native(databaseFile), native(companion));
    }
    bool inUse = false;
    if (!lockWhole(fd, &inUse)) {
        ::close(fd);
        // A file system without locks holds nothing: the engine, which locks the database the same
        // way, then says what is wrong at the first read.
        return inUse ? inUseText(databaseFile) : QString();
    }
    fd_ = fd;
    return {};
}

bool HoldDatabaseFile(DatabaseLock& lock, const QString& databaseFile)
{
    const QString refused = lock.hold(databaseFile);
    if (refused.isEmpty())
        return true;
    ui::warn(nullptr, refused);
    return false;
}

} // namespace pelm
