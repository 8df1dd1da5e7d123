#include "Connection.h"

#include "DbError.h"
#include "SchemaUpgrade.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cstdio>
#include <sqlite3.h>

namespace pelm {

namespace {

// Cipher settings are pinned so that a later SQLCipher still opens files made today. Files are made with
// 4096-byte pages (fewer, larger pages decrypt faster and hold a table in less cache); files of the
// first layouts have 1024-byte pages and keep them. The key is derived once: only the page size is
// set again when the first try does not fit the file.
const char* const kCipherPragmas =
    "PRAGMA kdf_iter = 64000;"
    "PRAGMA cipher_use_hmac = ON;";
constexpr int kNewPageSize = kFilePageSize;
constexpr int kOlderPageSize = 1024;

QString damagedText()
{
    return QStringLiteral("数据库文件已损坏，请用备份恢复。");
}

QString readOnlyText()
{
    return QStringLiteral("数据库文件是只读的，不能保存数据。请取消数据库文件及其所在文件夹的只读属性，然后重新启动程序。");
}

QString diskFullText()
{
    return QStringLiteral("磁盘已满，这次操作没有完成。请删除磁盘上不用的文件，腾出空间后再试。");
}

QString busyText()
{
    return QStringLiteral("数据库文件正被其它程序占用，这次操作没有完成。请稍后再试；如果总是这样，请关闭其它使用这个数据库文件的程序。");
}

QString ioErrorText()
{
    return QStringLiteral("读写磁盘时出错，这次操作没有完成。请检查磁盘（或网络连接）是否正常，然后重新启动程序。");
}

QString fileGoneText()
{
    return QStringLiteral("数据库文件已经不在原来的位置（被移走、改名或者删除了），这次操作没有完成。"
                          "请退出程序，把数据库文件放回原处或者用备份恢复，然后重新启动程序。");
}

// The open file of `db` is no longer at its path (moved, renamed or deleted under the program).
bool fileGone(sqlite3* db)
{
    const char* name = db ? sqlite3_db_filename(db, "main") : nullptr;
    return name && *name && !QFileInfo::exists(QString::fromUtf8(name));
}

DbError notThisSystems(const QString& path, const QString& why, int code = SQLITE_NOTADB)
{
    return DbError(QStringLiteral("%1 不是本系统的数据库文件：%2。").arg(path, why), code);
}

DbError damaged(sqlite3* db, const QString& path, int rc)
{
    return DbError(QStringLiteral("数据库文件 %1 已损坏，请用备份恢复。").arg(path), rc,
                   db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString());
}

// Write permission as the user means it: the system allows writing and the file is not marked read-only
// (an administrator's account may write where the marks say no, but the staff meant the file to stay as it is).
bool writable(const QFileInfo& fi)
{
    return fi.isWritable() && (fi.permissions() & (QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther));
}

// Steps through every row of a statement without parameters, so that each page it needs is read.
int readAll(sqlite3* db, const QString& sql)
{
    return sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr);
}

int userVersion(sqlite3* db, int* version)
{
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &st, nullptr);
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(st);
        if (rc == SQLITE_ROW) {
            *version = sqlite3_column_int(st, 0);
            rc = SQLITE_OK;
        }
    }
    sqlite3_finalize(st);
    return rc;
}

int countSystemTables(sqlite3* db, int* count)
{
    const QStringList& names = systemTables();
    QString marks;
    for (int i = 0; i < names.size(); ++i)
        marks += i ? QStringLiteral(",?") : QStringLiteral("?");
    const QByteArray sql = QStringLiteral("select count(*) from sqlite_master where type='table' and name in (%1)").arg(marks).toUtf8();
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db, sql.constData(), sql.size(), &st, nullptr);
    for (int i = 0; rc == SQLITE_OK && i < names.size(); ++i) {
        const QByteArray n = names[i].toUtf8();
        rc = sqlite3_bind_text(st, i + 1, n.constData(), n.size(), SQLITE_TRANSIENT);
    }
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(st);
        if (rc == SQLITE_ROW) {
            *count = sqlite3_column_int(st, 0);
            rc = SQLITE_OK;
        }
    }
    sqlite3_finalize(st);
    return rc;
}

// Checks, with reads only, that an opened and keyed file is a sound database of this system that this
// program can write; returns its layout version. Throws DbError.
int verifySystemFile(sqlite3* db, const QString& path, int pageSize)
{
    // A later program may have changed more than this one knows how to check.
    int version = 0;
    int rc = userVersion(db, &version);
    if (isDamage(rc))
        throw damaged(db, path, rc);
    if (rc != SQLITE_OK)
        throw databaseError(db, rc);
    if (version > kSchemaVersion)
        throw DbError(QStringLiteral("数据库文件 %1 是新版本的程序使用的（文件版本 %2，本程序只能使用版本 %3 及以前的文件），"
                                     "本程序不能打开它。请使用新版本的程序。")
                          .arg(path)
                          .arg(version)
                          .arg(kSchemaVersion));

    int count = 0;
    rc = countSystemTables(db, &count);
    if (isDamage(rc))
        throw damaged(db, path, rc);
    if (rc != SQLITE_OK)
        throw databaseError(db, rc);
    if (count != systemTables().size())
        throw notThisSystems(path, QStringLiteral("里面没有本系统的数据表"));

    const QFileInfo fi(path);
    // Every page of the file is whole: a file cut short shows here, before any page of it is missing.
    if (fi.size() % pageSize != 0)
        throw damaged(db, path, SQLITE_CORRUPT);
    // The tables every start and log-in reads are read whole now, so damage there is named at once.
    for (const char* sql : {"select * from [操作人员]", "select * from [用户信息]", "select * from [操作权限集合表]",
                            "select * from [摄影流程] limit 1"}) {
        rc = readAll(db, QString::fromUtf8(sql));
        if (isDamage(rc))
            throw damaged(db, path, rc);
        if (rc != SQLITE_OK)
            throw databaseError(db, rc, QString::fromUtf8(sql));
    }

    if (version < 1)
        throw notThisSystems(path, QStringLiteral("文件没有本系统的版本号"));

    // The journal is made beside the file on the first write, so the folder must be writable too.
    if (!writable(fi))
        throw DbError(QStringLiteral("数据库文件 %1 是只读的，程序不能保存数据。请取消文件的只读属性，然后重新启动程序。").arg(path),
                      SQLITE_READONLY);
    const QFileInfo folder(fi.absolutePath());
    if (!writable(folder))
        throw DbError(QStringLiteral("数据库文件所在的文件夹 %1 是只读的，程序不能保存数据。"
                                     "请让这个文件夹可以写入，然后重新启动程序。")
                          .arg(folder.absoluteFilePath()),
                      SQLITE_READONLY);

    return version;
}

DbError upgradeFailed(const QString& path, const DbError& e)
{
    return DbError(QStringLiteral("数据库文件 %1 升级到新版本没有成功，文件没有改动：%2").arg(path, e.message()), e.code(),
                   e.detail());
}

int execBound(sqlite3* db, const char* sql, const QList<QByteArray>& values)
{
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
    for (int i = 0; rc == SQLITE_OK && i < values.size(); ++i)
        rc = sqlite3_bind_text(st, i + 1, values[i].constData(), values[i].size(), SQLITE_TRANSIENT);
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(st);
        if (rc == SQLITE_DONE || rc == SQLITE_ROW)
            rc = SQLITE_OK;
    }
    sqlite3_finalize(st);
    return rc;
}

void removeWithJournal(const QString& path)
{
    QFile::remove(path);
    QFile::remove(path + QStringLiteral("-journal"));
}

// A file of the first layouts, with 1024-byte pages, is written anew beside itself with the pages of
// the files made now and upgraded there; it takes the old file's place in one rename, so the old file
// stays as it was until the new one is complete. False (and nothing changed) when that cannot be done,
// for want of disk space for instance: the file is then upgraded where it is, keeping its pages.
bool rewriteUpgraded(sqlite3* db, const QString& path, const QString& password, int version)
{
    const QString fresh = path + QStringLiteral(".upgrade");
    removeWithJournal(fresh);  // left by an upgrade that was cut off
    {
        // The connection may not create files, so the new one is made empty first.
        QFile f(fresh);
        if (!f.open(QIODevice::WriteOnly))
            return false;
    }
    QFile::setPermissions(fresh, QFile::permissions(path));
    int rc = execBound(db, "ATTACH DATABASE ?1 AS upgraded KEY ?2", {fresh.toUtf8(), password.toUtf8()});
    if (rc == SQLITE_OK) {
        rc = sqlite3_exec(db,
                          QStringLiteral("PRAGMA upgraded.cipher_page_size = %1;"
                                         "PRAGMA upgraded.kdf_iter = 64000;"
                                         "PRAGMA upgraded.cipher_use_hmac = ON;"
                                         "SELECT sqlcipher_export('upgraded');"
                                         "PRAGMA upgraded.user_version = %2;")
                              .arg(kNewPageSize)
                              .arg(version)
                              .toUtf8()
                              .constData(),
                          nullptr, nullptr, nullptr);
        sqlite3_exec(db, "DETACH DATABASE upgraded", nullptr, nullptr, nullptr);
    }
    if (rc == SQLITE_OK) {
        sqlite3* up = nullptr;
        rc = sqlite3_open_v2(fresh.toUtf8().constData(), &up, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
        if (rc == SQLITE_OK) {
            const QByteArray key = password.toUtf8();
            rc = sqlite3_key(up, key.constData(), key.size());
        }
        if (rc == SQLITE_OK)
            rc = sqlite3_exec(up,
                              QStringLiteral("PRAGMA cipher_page_size = %1; %2 PRAGMA cache_size = -65536;")
                                  .arg(kNewPageSize)
                                  .arg(QString::fromLatin1(kCipherPragmas))
                                  .toUtf8()
                                  .constData(),
                              nullptr, nullptr, nullptr);
        if (rc == SQLITE_OK) {
            try {
                upgradeSchema(up, version);
            } catch (const DbError& e) {
                rc = e.code() ? e.code() : SQLITE_ERROR;
            }
        }
        if (sqlite3_close(up) != SQLITE_OK && rc == SQLITE_OK)
            rc = SQLITE_ERROR;
    }
    if (rc != SQLITE_OK || std::rename(fresh.toLocal8Bit().constData(), path.toLocal8Bit().constData()) != 0) {
        removeWithJournal(fresh);
        return false;
    }
    return true;
}

} // namespace

bool isDamage(int rc)
{
    rc &= 0xff;
    return rc == SQLITE_CORRUPT || rc == SQLITE_NOTADB;
}

DbError databaseError(sqlite3* db, int rc, const QString& statement)
{
    const bool sameError = db && sqlite3_errcode(db) != SQLITE_OK && (sqlite3_errcode(db) & 0xff) == (rc & 0xff);
    const QString engine = QString::fromUtf8(sameError ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
    // The calls report the primary code; the handle keeps the extended one (a moved file among them).
    const int code = sameError ? sqlite3_extended_errcode(db) : rc;
    const QString detail = statement.isEmpty() ? engine : engine + QLatin1Char('\n') + statement;
    switch (code & 0xff) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return DbError(damagedText(), rc, detail);
    case SQLITE_READONLY:
        // A file replaced or deleted under the program reads as read-only to the engine: wrong advice.
        return DbError(code == SQLITE_READONLY_DBMOVED ? fileGoneText() : readOnlyText(), rc, detail);
    case SQLITE_FULL:
        return DbError(diskFullText(), rc, detail);
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return DbError(busyText(), rc, detail);
    case SQLITE_IOERR:
    case SQLITE_CANTOPEN:
        return DbError(fileGone(db) ? fileGoneText() : ioErrorText(), rc, detail);
    default:
        return DbError(engine, rc, detail);
    }
}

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
        rc = sqlite3_exec(db, QStringLiteral("PRAGMA cipher_page_size = %1;").arg(kNewPageSize).toUtf8().constData(),
                          nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_exec(db, kCipherPragmas, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK)
        throw databaseError(db, rc);
}

void Connection::open()
{
    openFile(true);
}

void Connection::openForBuilding()
{
    openFile(false);
}

void Connection::openFile(bool verify)
{
    if (db_)
        return;
    if (password_.isEmpty())
        throw DbError(QStringLiteral("数据库密码为空，不能打开数据库。"));
    const QFileInfo fi(path_);
    if (fi.isDir())
        throw DbError(QStringLiteral("%1 是一个文件夹，不是数据库文件。请把数据库文件放回这个位置，或者用备份恢复。").arg(path_),
                      SQLITE_CANTOPEN);
    if (!fi.exists())
        throw DbError(QStringLiteral("找不到数据库文件：%1").arg(path_), SQLITE_CANTOPEN);
    if (!fi.isFile())
        throw DbError(QStringLiteral("%1 不是数据库文件。").arg(path_), SQLITE_CANTOPEN);
    // An empty file would pass for an empty database; nothing is opened on it.
    if (verify && fi.size() == 0)
        throw notThisSystems(path_, QStringLiteral("文件是空的"));

    sqlite3* db = nullptr;
    // One connection, used by one thread: no mutex taken on every call.
    int rc = sqlite3_open_v2(path_.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        const QString msg = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QStringLiteral("out of memory");
        sqlite3_close(db);
        throw DbError(QStringLiteral("不能打开数据库文件 %1：%2").arg(path_, msg), rc);
    }
    try {
        sqlite3_busy_timeout(db, 3000);
        applyCipherSettings(db, password_);
        // The key is only checked when the schema is first read.
        int pageSize = kNewPageSize;
        rc = sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
        if (rc == SQLITE_NOTADB) {
            pageSize = kOlderPageSize;
            rc = sqlite3_exec(db, QStringLiteral("PRAGMA cipher_page_size = %1; SELECT count(*) FROM sqlite_master")
                                      .arg(pageSize)
                                      .toUtf8()
                                      .constData(),
                              nullptr, nullptr, nullptr);
        }
        if (rc == SQLITE_NOTADB)
            throw DbError(QStringLiteral("数据库密码不正确，或者 %1 不是本系统的数据库文件。").arg(path_), rc,
                          QString::fromUtf8(sqlite3_errmsg(db)));
        if (rc == SQLITE_CORRUPT)
            throw damaged(db, path_, rc);
        if (rc != SQLITE_OK)
            throw databaseError(db, rc);
        if (verify) {
            const int version = verifySystemFile(db, path_, pageSize);
            if (version < kSchemaVersion && pageSize != kNewPageSize
                && rewriteUpgraded(db, path_, password_, version)) {
                sqlite3_close(db);
                db = nullptr;
                openFile(verify);
                return;
            }
            if (version < kSchemaVersion) {
                try {
                    upgradeSchema(db, version);
                } catch (const DbError& e) {
                    throw upgradeFailed(path_, e);
                }
            }
        }
        pageSize_ = pageSize;
    } catch (...) {
        sqlite3_close(db);
        throw;
    }
    // Pages are decrypted as they are read: a larger cache keeps a day's lists from re-reading them.
    sqlite3_exec(db, "PRAGMA cache_size = -65536", nullptr, nullptr, nullptr);
    db_ = db;
    depth_ = 0;
    rollbackOnly_ = false;
    wrote_.clear();
}

void Connection::close()
{
    if (!db_)
        return;
    if (depth_ > 0) {
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        depth_ = 0;
        rollbackOnly_ = false;
        afterRollback(false);
    }
    depth_ = 0;
    rollbackOnly_ = false;
    wrote_.clear();
    for (StatementOwner* o : owners_)
        o->releaseStatements();
    sqlite3_finalize(dataVersionStmt_);
    dataVersionStmt_ = nullptr;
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
            throw databaseError(db, rc);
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
        const int primary = rc & 0xff;
        const QString engine = QString::fromUtf8(db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
        DbError e = !QFileInfo::exists(path) ? DbError(fileGoneText(), rc, engine + QLatin1Char('\n') + path)
                    : primary == SQLITE_IOERR || primary == SQLITE_BUSY
                        ? databaseError(db, rc)
                        : DbError(QStringLiteral("不能打开数据库文件：%1").arg(path), rc, engine);
        sqlite3_close(db);
        throw e;
    }
    try {
        applyCipherSettings(db, password);
        // A file of the first layouts has 1024-byte pages: tried on the same key (a wrong key or a file
        // of no database still fails at the caller's first read).
        if (sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) == SQLITE_NOTADB)
            sqlite3_exec(db, QStringLiteral("PRAGMA cipher_page_size = %1").arg(kOlderPageSize).toUtf8().constData(),
                         nullptr, nullptr, nullptr);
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
    sqlite3* db = handle();
    const int rc = sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK)
        throw databaseError(db, rc, sql);
}

qint64 Connection::dataVersion()
{
    sqlite3* db = handle();
    if (!dataVersionStmt_ && sqlite3_prepare_v2(db, "PRAGMA data_version", -1, &dataVersionStmt_, nullptr) != SQLITE_OK)
        return -1;
    const qint64 v = sqlite3_step(dataVersionStmt_) == SQLITE_ROW ? sqlite3_column_int64(dataVersionStmt_, 0) : -1;
    sqlite3_reset(dataVersionStmt_);
    return v;
}

QString Connection::lastError() const
{
    return db_ ? QString::fromUtf8(sqlite3_errmsg(db_)) : QString();
}

void Connection::raise(int rc, const QString& statement) const
{
    throw databaseError(db_, rc, statement);
}

void Connection::addOwner(StatementOwner* o)
{
    owners_.push_back(o);
}

void Connection::removeOwner(StatementOwner* o)
{
    owners_.erase(std::remove(owners_.begin(), owners_.end(), o), owners_.end());
    wrote_.erase(std::remove(wrote_.begin(), wrote_.end(), o), wrote_.end());
}

void Connection::noteWrite(StatementOwner* o)
{
    if (depth_ > 0 && std::find(wrote_.begin(), wrote_.end(), o) == wrote_.end())
        wrote_.push_back(o);
}

void Connection::afterRollback(bool canReread)
{
    ++rollbacks_;
    std::vector<StatementOwner*> wrote;
    wrote.swap(wrote_);
    for (StatementOwner* o : wrote)
        if (std::find(owners_.begin(), owners_.end(), o) != owners_.end())
            o->writesRolledBack(canReread);
}

void Connection::begin()
{
    if (depth_ == 0) {
        sqlite3* db = handle();
        // Begun as a write: what a save reads to build on (the next number, the amounts it adds to) is
        // read with the file's write lock already held, so no other writer can come in between.
        const int rc = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK)
            raise(rc);
        rollbackOnly_ = false;
        wrote_.clear();
    }
    ++depth_;
}

void Connection::commit()
{
    if (depth_ == 0)
        throw DbError(QStringLiteral("没有开始事务，不能提交。"));
    if (--depth_ > 0)
        return;
    if (rollbackOnly_) {
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        rollbackOnly_ = false;
        afterRollback(true);
        throw DbError(QStringLiteral("保存没有完成，所有改动已经撤销。"));
    }
    const int rc = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        const DbError e = databaseError(db_, rc);
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        afterRollback(true);
        throw e;
    }
    wrote_.clear();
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
    afterRollback(true);
}

void Connection::rollbackAll()
{
    if (depth_ == 0)
        return;
    if (db_)
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    depth_ = 0;
    rollbackOnly_ = false;
    afterRollback(true);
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
