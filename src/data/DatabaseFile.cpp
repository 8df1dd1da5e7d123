#include "DatabaseFile.h"

#include "Connection.h"
#include "DbError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <filesystem>
#include <sqlite3.h>
#include <system_error>
#include <vector>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace pelm {

namespace {


class Handle {
public:
    explicit Handle(sqlite3* db) : db_(db) {}
    ~Handle() { close(); }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    sqlite3* get() const { return db_; }
    void close()
    {
        if (db_)
            sqlite3_close_v2(db_);
        db_ = nullptr;
    }

private:
    sqlite3* db_;
};

QString errorText(sqlite3* db)
{
    return QString::fromUtf8(sqlite3_errmsg(db));
}

int exec(sqlite3* db, const char* sql)
{
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
}

// The first column of the first row as text; rc is the statement's result.
QString firstValue(sqlite3* db, const QString& sql, int& rc)
{
    sqlite3_stmt* st = nullptr;
    rc = sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &st, nullptr);
    QString out;
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(st);
        if (rc == SQLITE_ROW) {
            out = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
            rc = SQLITE_OK;
        } else if (rc == SQLITE_DONE) {
            rc = SQLITE_OK;
        }
    }
    sqlite3_finalize(st);
    return out;
}

QString quoteIdentifier(QString name)
{
    return QLatin1Char('"') + name.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

// Counts the rows of every table; reading each table's pages also proves they decrypt. Returns the
// engine's result.
int countRows(sqlite3* db, TableCounts& out)
{
    out.clear();
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type='table' ORDER BY name", -1, &st, nullptr);
    if (rc != SQLITE_OK)
        return rc;
    QStringList names;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW)
        names << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE)
        return rc;
    for (const QString& name : names) {
        const QString n = firstValue(db, QStringLiteral("SELECT count(*) FROM ") + quoteIdentifier(name), rc);
        if (rc != SQLITE_OK)
            return rc;
        out[name] = n.toLongLong();
    }
    return SQLITE_OK;
}

FileProblem problemOfReadError(int rc)
{
    return (rc & 0xff) == SQLITE_NOTADB ? FileProblem::WrongKey : FileProblem::Damaged;
}

// A read of the file at `path` failed: damage (or a wrong key) is named as such, anything else (a busy
// file, a failing disk) in the words every database failure has.
DbError readFailure(sqlite3* db, int rc, const QString& path)
{
    if (isDamage(rc))
        return DbError(describeProblem(problemOfReadError(rc), path), rc, errorText(db));
    return databaseError(db, rc);
}

// Copies the file of `db` byte for byte to `target` (a new file), reading through the handle's own open
// file, so its read lock holds throughout, and writing through the engine's file layer, so that a full
// disk or a failing device is reported as in every save. Throws DbError.
void copyFileOf(sqlite3* db, const QString& target)
{
    sqlite3_file* in = nullptr;
    int rc = sqlite3_file_control(db, "main", SQLITE_FCNTL_FILE_POINTER, &in);
    sqlite3_int64 size = 0;
    if (rc == SQLITE_OK && (!in || !in->pMethods))
        rc = SQLITE_MISUSE;
    if (rc == SQLITE_OK)
        rc = in->pMethods->xFileSize(in, &size);
    if (rc != SQLITE_OK)
        throw databaseError(db, rc);

    sqlite3_vfs* vfs = sqlite3_vfs_find(nullptr);
    std::vector<sqlite3_int64> space((vfs->szOsFile + sizeof(sqlite3_int64) - 1) / sizeof(sqlite3_int64) + 1);
    auto* out = reinterpret_cast<sqlite3_file*>(space.data());
    const QByteArray name = QFile::encodeName(target);  // the open file keeps a pointer to it
    // A file the engine neither locks nor deletes on closing.
    rc = vfs->xOpen(vfs, name.constData(), out, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_TEMP_JOURNAL,
                    nullptr);
    if (rc != SQLITE_OK) {
        if (out->pMethods)
            out->pMethods->xClose(out);
        throw DbError(QStringLiteral("不能建立文件 %1，请检查这个文件夹是否可以写入。").arg(QDir::toNativeSeparators(target)),
                      rc, QString::fromUtf8(sqlite3_errstr(rc)));
    }
    constexpr sqlite3_int64 kChunk = 64 * 1024;  // the engine's layer writes at most 128 KiB less one byte at a time
    std::vector<char> buffer(kChunk);
    for (sqlite3_int64 at = 0; rc == SQLITE_OK && at < size; at += kChunk) {
        const int n = int(qMin(kChunk, size - at));
        rc = in->pMethods->xRead(in, buffer.data(), n, at);
        if (rc == SQLITE_OK)
            rc = out->pMethods->xWrite(out, buffer.data(), n, at);
    }
    if (rc == SQLITE_OK)
        rc = out->pMethods->xSync(out, SQLITE_SYNC_NORMAL);
    const int closed = out->pMethods->xClose(out);
    if (rc == SQLITE_OK)
        rc = closed;
    if (rc != SQLITE_OK)
        throw databaseError(db, rc);
}

void removeIfThere(const QString& path)
{
    if (QFileInfo::exists(path) && !QFile::remove(path))
        throw DbError(QStringLiteral("不能删除临时文件：%1").arg(path));
}

#ifdef Q_OS_UNIX
void syncPath(const QString& path, bool directory)
{
    const int fd = ::open(QFile::encodeName(path).constData(), directory ? O_RDONLY | O_DIRECTORY : O_RDONLY);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}
#else
void syncPath(const QString&, bool) {}
#endif

// Refreshes the checked copy's statistics in one transaction; whatever fails is rolled back, so that
// the copy stays as it was checked. Returns whether they were written. Throws DbError only when the
// copy could not be brought back to what was checked (it must not go in then).
bool refreshCopyStatistics(const QString& copy, const QString& password, const TableCounts& rows,
                           const StatisticsStep& statistics)
{
    bool written = false;
    try {
        Handle db(Connection::openKeyedHandle(copy, password, false));
        if (exec(db.get(), "BEGIN IMMEDIATE") == SQLITE_OK) {
            try {
                statistics(db.get(), rows);
                written = exec(db.get(), "COMMIT") == SQLITE_OK;
            } catch (const DbError&) {
            }
            if (!written)
                exec(db.get(), "ROLLBACK");
        }
    } catch (const DbError&) {
    }
    if (written)
        return true;
    // A commit cut short leaves its journal beside the copy: the next open rolls it back.
    if (QFileInfo::exists(copy + QStringLiteral("-journal"))) {
        try {
            Handle db(Connection::openKeyedHandle(copy, password, false));
            exec(db.get(), "SELECT count(*) FROM sqlite_master");
        } catch (const DbError&) {
        }
    }
    const FileCheck again = checkDatabaseFile(copy, password, false);
    if (QFileInfo::exists(copy + QStringLiteral("-journal")) || !again.ok() || again.rows != rows)
        throw DbError(QStringLiteral("压缩后的数据库与原来的不一致。"));
    return false;
}

} // namespace

void refreshStaleStatistics(sqlite3* db, const TableCounts& rows)
{
    // The rows a table had when its statistics were gathered: the first figure of each of its rows
    // in sqlite_stat1 (a partial index counts only its own rows, so the largest).
    std::map<QString, qint64> gathered;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT tbl, max(CAST(stat AS INTEGER)) FROM sqlite_stat1 GROUP BY tbl", -1, &st, nullptr)
        == SQLITE_OK) {
        while (sqlite3_step(st) == SQLITE_ROW)
            gathered[QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)))] =
                sqlite3_column_int64(st, 1);
    }
    sqlite3_finalize(st);  // a file never analysed has no sqlite_stat1 yet
    for (const auto& [table, count] : rows) {
        if (table.startsWith(QLatin1String("sqlite_")))
            continue;
        const auto it = gathered.find(table);
        const bool stale = it == gathered.end() ? count > 0 : (count * 4 > it->second * 5 || count * 5 < it->second * 4);
        if (!stale)
            continue;
        const QByteArray sql = (QStringLiteral("ANALYZE ") + quoteIdentifier(table)).toUtf8();
        const int rc = exec(db, sql.constData());
        if (rc != SQLITE_OK)
            throw DbError(errorText(db), rc);
    }
}

FileCheck checkDatabaseFile(const QString& path, const QString& password, bool thorough)
{
    FileCheck r;
    const QFileInfo fi(path);
    if (!fi.exists()) {
        r.problem = FileProblem::Missing;
        return r;
    }
    if (!fi.isFile()) {
        r.problem = FileProblem::NotAFile;
        return r;
    }
    sqlite3* raw = nullptr;
    try {
        raw = Connection::openKeyedHandle(path, password, true);
    } catch (const DbError&) {
        r.problem = FileProblem::Damaged;
        return r;
    }
    Handle db(raw);
    int rc = exec(db.get(), "SELECT count(*) FROM sqlite_master");
    if (rc != SQLITE_OK) {
        r.problem = problemOfReadError(rc);
        return r;
    }
    QSet<QString> tables;
    {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db.get(), "SELECT name FROM sqlite_master WHERE type='table'", -1, &st, nullptr);
        while (sqlite3_step(st) == SQLITE_ROW)
            tables.insert(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))));
        sqlite3_finalize(st);
    }
    for (const QString& t : systemTables())
        if (!tables.contains(t)) {
            r.problem = FileProblem::NotOurs;
            return r;
        }
    r.schemaVersion = firstValue(db.get(), QStringLiteral("PRAGMA user_version"), rc).toInt();
    if (rc != SQLITE_OK) {
        r.problem = problemOfReadError(rc);
        return r;
    }
    if (r.schemaVersion > kSchemaVersion) {
        r.problem = FileProblem::Newer;
        return r;
    }
    if (r.schemaVersion < 1) {
        r.problem = FileProblem::NotOurs;
        return r;
    }
    // Every page is whole: a copy cut short shows here before any of its pages is read.
    const qint64 pageSize = firstValue(db.get(), QStringLiteral("PRAGMA page_size"), rc).toLongLong();
    if (rc != SQLITE_OK || pageSize <= 0 || fi.size() % pageSize != 0) {
        r.problem = FileProblem::Damaged;
        return r;
    }
    if (countRows(db.get(), r.rows) != SQLITE_OK) {
        r.problem = FileProblem::Damaged;
        return r;
    }
    if (thorough && firstValue(db.get(), QStringLiteral("PRAGMA quick_check"), rc) != QLatin1String("ok"))
        r.problem = FileProblem::Damaged;
    return r;
}

QString describeProblem(FileProblem problem, const QString& path)
{
    const QString name = QDir::toNativeSeparators(path);
    switch (problem) {
    case FileProblem::None: return {};
    case FileProblem::Missing: return QStringLiteral("找不到文件：%1").arg(name);
    case FileProblem::NotAFile: return QStringLiteral("%1 不是一个文件。").arg(name);
    case FileProblem::WrongKey:
        return QStringLiteral("%1 不是本系统的数据库文件，或者它的数据库密码与本系统的不同。").arg(name);
    case FileProblem::Damaged: return QStringLiteral("%1 已经损坏或者不完整。").arg(name);
    case FileProblem::NotOurs: return QStringLiteral("%1 不是本系统的数据库文件。").arg(name);
    case FileProblem::Newer: return QStringLiteral("%1 是较新版本的程序建立的数据库，本程序不能使用。").arg(name);
    }
    return {};
}

void compactDatabaseFile(const QString& path, const QString& password, const QString& tempPath,
                         const StatisticsStep& statistics)
{
    // A journal left beside an earlier attempt's copy would be played back into the new one.
    const QString tempJournal = tempPath + QStringLiteral("-journal");
    removeIfThere(tempPath);
    removeIfThere(tempJournal);
    try {
        Handle db(Connection::openKeyedHandle(path, password, false));
        sqlite3_busy_timeout(db.get(), 3000);
        int rc = exec(db.get(), "SELECT count(*) FROM sqlite_master");
        if (rc != SQLITE_OK)
            throw readFailure(db.get(), rc, path);
        const int version = firstValue(db.get(), QStringLiteral("PRAGMA user_version"), rc).toInt();
        TableCounts rows;
        if (rc == SQLITE_OK)
            rc = countRows(db.get(), rows);
        if (rc != SQLITE_OK)
            throw readFailure(db.get(), rc, path);

        // The program's handles never create files, attached ones included: make the empty target first.
        Connection::createDatabase(tempPath, password);
        sqlite3_stmt* st = nullptr;
        rc = sqlite3_prepare_v2(db.get(), "ATTACH DATABASE ?1 AS compacted KEY ?2", -1, &st, nullptr);
        if (rc == SQLITE_OK) {
            const QByteArray file = tempPath.toUtf8();
            const QByteArray key = password.toUtf8();
            sqlite3_bind_text(st, 1, file.constData(), int(file.size()), SQLITE_TRANSIENT);
            sqlite3_bind_text(st, 2, key.constData(), int(key.size()), SQLITE_TRANSIENT);
            rc = sqlite3_step(st);
            if (rc == SQLITE_DONE)
                rc = SQLITE_OK;
        }
        sqlite3_finalize(st);
        // The copy gets the cipher settings and the page size of the files made now, whatever the
        // file had: compacting a file of the first layouts moves it to 4096-byte pages.
        if (rc == SQLITE_OK)
            rc = exec(db.get(), QStringLiteral("PRAGMA compacted.cipher_page_size = %1;"
                                               "PRAGMA compacted.kdf_iter = 64000;"
                                               "PRAGMA compacted.cipher_use_hmac = ON;")
                                    .arg(kFilePageSize)
                                    .toUtf8()
                                    .constData());
        if (rc == SQLITE_OK)
            rc = exec(db.get(), "SELECT sqlcipher_export('compacted')");
        // sqlcipher_export leaves the schema version behind.
        if (rc == SQLITE_OK)
            rc = exec(db.get(), QStringLiteral("PRAGMA compacted.user_version = %1").arg(version).toUtf8().constData());
        const QString failure = rc == SQLITE_OK ? QString() : errorText(db.get());
        exec(db.get(), "DETACH DATABASE compacted");
        db.close();
        if (rc != SQLITE_OK)
            throw DbError(failure, rc);

        const FileCheck copy = checkDatabaseFile(tempPath, password, false);
        if (!copy.ok() || copy.schemaVersion != version || copy.rows != rows)
            throw DbError(QStringLiteral("压缩后的数据库与原来的不一致。"));
        // After the check, which compares the statistics table too, and before the copy goes in.
        if (statistics)
            refreshCopyStatistics(tempPath, password, rows, statistics);
        replaceByRename(tempPath, path);
    } catch (...) {
        QFile::remove(tempPath);
        QFile::remove(tempJournal);
        throw;
    }
}

void copyDatabaseFile(const QString& source, const QString& password, const QString& target)
{
    const QString temp = target + QStringLiteral(".tmp");
    removeIfThere(temp);
    try {
        TableCounts rows;
        {
            Handle db(Connection::openKeyedHandle(source, password, true));
            sqlite3_busy_timeout(db.get(), 3000);
            // The read lock taken by the first read lasts until the end: no write lands during the copy.
            int rc = exec(db.get(), "BEGIN");
            if (rc == SQLITE_OK)
                rc = exec(db.get(), "SELECT count(*) FROM sqlite_master");
            if (rc == SQLITE_OK)
                rc = countRows(db.get(), rows);
            if (rc != SQLITE_OK)
                throw readFailure(db.get(), rc, source);
            copyFileOf(db.get(), temp);
            exec(db.get(), "COMMIT");
        }
        QFile::setPermissions(temp, QFile::permissions(source));
        const FileCheck copy = checkDatabaseFile(temp, password, false);
        if (!copy.ok() || copy.rows != rows)
            throw DbError(QStringLiteral("复制的数据库文件不完整：%1").arg(QDir::toNativeSeparators(temp)));
        replaceByRename(temp, target);
    } catch (...) {
        QFile::remove(temp);
        throw;
    }
}

void replaceByRename(const QString& from, const QString& to)
{
    syncPath(from, false);
    std::error_code ec;
    std::filesystem::rename(std::filesystem::path(QFile::encodeName(from).toStdString()),
                            std::filesystem::path(QFile::encodeName(to).toStdString()), ec);
    if (ec)
        throw DbError(QStringLiteral("不能把 %1 改名为 %2，请检查这个文件夹是否可以写入。")
                          .arg(QDir::toNativeSeparators(from), QDir::toNativeSeparators(to)),
                      0, QString::fromLocal8Bit(ec.message().c_str()));
    syncPath(QFileInfo(to).absolutePath(), true);
}

} // namespace pelm
