#include "Connection.h"

#include "DbError.h"

#include <QFileInfo>
#include <algorithm>
#include <sqlite3.h>

namespace pelm {

namespace {

// Cipher settings are pinned so that a later SQLCipher still opens files made today.
const char* const kCipherPragmas =
    "PRAGMA cipher_page_size = 1024;"
    "PRAGMA kdf_iter = 64000;"
    "PRAGMA cipher_use_hmac = ON;";

} // namespace

Connection::~Connection()
{
    close();
}

void Connection::setDatabase(const QString& path, const QString& password)
{
    close();
    path_ = path;
    password_ = password;
}

void Connection::applyCipherSettings(sqlite3* db, const QString& password)
{
    const QByteArray key = password.toUtf8();
    int rc = sqlite3_key(db, key.constData(), key.size());
    if (rc == SQLITE_OK)
        rc = sqlite3_exec(db, kCipherPragmas, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK)
        throw DbError(QString::fromUtf8(sqlite3_errmsg(db)), rc);
}

void Connection::open()
{
    if (db_)
        return;
    if (password_.isEmpty())
        throw DbError(QStringLiteral("数据库密码为空，不能打开数据库。"));
    if (!QFileInfo(path_).isFile())
        throw DbError(QStringLiteral("找不到数据库文件：%1").arg(path_), SQLITE_CANTOPEN);

    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(path_.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    if (rc != SQLITE_OK) {
        const QString msg = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QStringLiteral("out of memory");
        sqlite3_close(db);
        throw DbError(QStringLiteral("不能打开数据库文件 %1：%2").arg(path_, msg), rc);
    }
    try {
        applyCipherSettings(db, password_);
        // The key is only checked when the schema is first read.
        rc = sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
        if (rc == SQLITE_NOTADB)
            throw DbError(QStringLiteral("数据库密码不正确，或者 %1 不是本系统的数据库文件。").arg(path_), rc);
        if (rc != SQLITE_OK)
            throw DbError(QString::fromUtf8(sqlite3_errmsg(db)), rc);
    } catch (...) {
        sqlite3_close(db);
        throw;
    }
    sqlite3_busy_timeout(db, 3000);
    // Pages are decrypted as they are read: a larger cache keeps a day's lists from re-reading them.
    sqlite3_exec(db, "PRAGMA cache_size = -65536", nullptr, nullptr, nullptr);
    db_ = db;
    depth_ = 0;
    rollbackOnly_ = false;
}

void Connection::close()
{
    if (!db_)
        return;
    if (depth_ > 0)
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    depth_ = 0;
    rollbackOnly_ = false;
    for (StatementOwner* o : owners_)
        o->releaseStatements();
    sqlite3_close_v2(db_);
    db_ = nullptr;
    ++generation_;
}

void Connection::createDatabase(const QString& path, const QString& password)
{
    if (password.isEmpty())
        throw DbError(QStringLiteral("数据库密码为空，不能建立数据库。"));
    if (QFileInfo::exists(path))
        throw DbError(QStringLiteral("文件已经存在：%1").arg(path));
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(path.toUtf8().constData(), &db,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_close(db);
        throw DbError(QStringLiteral("不能建立数据库文件：%1").arg(path), rc);
    }
    try {
        applyCipherSettings(db, password);
        rc = sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK)
            throw DbError(QString::fromUtf8(sqlite3_errmsg(db)), rc);
    } catch (...) {
        sqlite3_close(db);
        throw;
    }
    sqlite3_close(db);
}

sqlite3* Connection::openKeyedHandle(const QString& path, const QString& password, bool readOnly)
{
    if (password.isEmpty())
        throw DbError(QStringLiteral("数据库密码为空，不能打开数据库。"));
    sqlite3* db = nullptr;
    const int flags = readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE;
    const int rc = sqlite3_open_v2(path.toUtf8().constData(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_close(db);
        throw DbError(QStringLiteral("不能打开数据库文件：%1").arg(path), rc);
    }
    try {
        applyCipherSettings(db, password);
    } catch (...) {
        sqlite3_close(db);
        throw;
    }
    return db;
}

sqlite3* Connection::handle()
{
    if (!db_)
        open();
    return db_;
}

void Connection::execScript(const QString& sql)
{
    char* err = nullptr;
    const int rc = sqlite3_exec(handle(), sql.toUtf8().constData(), nullptr, nullptr, &err);
    if (rc != SQLITE_OK) {
        const QString msg = err ? QString::fromUtf8(err) : lastError();
        sqlite3_free(err);
        throw DbError(msg, rc);
    }
}

QString Connection::lastError() const
{
    return db_ ? QString::fromUtf8(sqlite3_errmsg(db_)) : QString();
}

void Connection::raise(int rc, const QString& context) const
{
    QString msg = lastError();
    if (msg.isEmpty())
        msg = QString::fromUtf8(sqlite3_errstr(rc));
    if (!context.isEmpty())
        msg += QStringLiteral("\n") + context;
    throw DbError(msg, rc);
}

void Connection::addOwner(StatementOwner* o)
{
    owners_.push_back(o);
}

void Connection::removeOwner(StatementOwner* o)
{
    owners_.erase(std::remove(owners_.begin(), owners_.end(), o), owners_.end());
}

void Connection::begin()
{
    if (depth_ == 0) {
        const int rc = sqlite3_exec(handle(), "BEGIN", nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK)
            raise(rc);
        rollbackOnly_ = false;
    }
    ++depth_;
}

void Connection::commit()
{
    if (depth_ == 0)
        return;
    if (--depth_ > 0)
        return;
    if (rollbackOnly_) {
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        rollbackOnly_ = false;
        throw DbError(QStringLiteral("保存没有完成，所有改动已经撤销。"));
    }
    const int rc = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        const QString msg = lastError();
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        throw DbError(msg, rc);
    }
}

void Connection::rollback()
{
    if (depth_ == 0)
        return;
    if (--depth_ > 0) {
        rollbackOnly_ = true;
        return;
    }
    rollbackOnly_ = false;
    if (db_)
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
}

void Connection::rollbackAll()
{
    if (depth_ > 0 && db_)
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    depth_ = 0;
    rollbackOnly_ = false;
}

Transaction::Transaction(Connection& c) : conn_(c)
{
    conn_.begin();
}

Transaction::~Transaction()
{
    if (!done_)
        conn_.rollback();
}

void Transaction::commit()
{
    done_ = true;
    conn_.commit();
}

} // namespace pelm
