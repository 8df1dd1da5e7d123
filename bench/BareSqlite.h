#pragma once

// The bare side of the benchmarks: what any program would write against the same SQLCipher library,
// with the connection opened as the program opens its own (one thread, no mutex on every call, the
// same key, cipher settings and page cache), and every value of every row read through
// sqlite3_column_*. What it read is tallied, so that neither side can skip work and both can be
// checked to agree.

#include "DbError.h"

#include <QByteArray>
#include <QString>
#include <cmath>
#include <string>
#include <sqlite3.h>

namespace bench {

// What a side read: rows, non-empty texts and the sum of the numbers.
struct Tally {
    qint64 rows = 0;
    qint64 texts = 0;
    double numbers = 0;
    bool operator==(const Tally& o) const
    {
        return rows == o.rows && texts == o.texts && std::fabs(numbers - o.numbers) < 1e-6 * (1 + std::fabs(numbers));
    }
};

class BareDb {
public:
    BareDb(const QString& path, const QString& password) : path_(path), key_(password.toUtf8()) { open(); }
    ~BareDb() { sqlite3_close(db_); }
    BareDb(const BareDb&) = delete;
    BareDb& operator=(const BareDb&) = delete;
    sqlite3* get() const { return db_; }
    void reopen()
    {
        sqlite3_close(db_);
        open();
    }

private:
    void open()
    {
        // The program's connection is used by one thread and opened without the per-call mutex.
        if (sqlite3_open_v2(path_.toUtf8().constData(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr)
            != SQLITE_OK)
            throw pelm::DbError(QStringLiteral("bare open failed"));
        sqlite3_key(db_, key_.constData(), static_cast<int>(key_.size()));
        // Files of this system have 4096-byte pages, older ones 1024: the key is derived once for both
        // tries, and only the page size may be set again (setting the rest twice fails).
        for (int pageSize : {4096, 1024}) {
            const std::string pragmas = "PRAGMA cipher_page_size = " + std::to_string(pageSize)
                + (pageSize == 4096 ? "; PRAGMA kdf_iter = 64000; PRAGMA cipher_use_hmac = ON;" : ";")
                + " SELECT count(*) FROM sqlite_master;";
            const int rc = sqlite3_exec(db_, pragmas.c_str(), nullptr, nullptr, nullptr);
            if (rc == SQLITE_OK) {
                sqlite3_exec(db_, "PRAGMA cache_size = -65536", nullptr, nullptr, nullptr);
                return;
            }
            if (rc != SQLITE_NOTADB)
                throw pelm::DbError(QStringLiteral("bare open failed (%1)").arg(rc));
        }
        throw pelm::DbError(QStringLiteral("bare open: wrong key or not a database"));
    }

    QString path_;
    QByteArray key_;
    sqlite3* db_ = nullptr;
};

class Stmt {
public:
    Stmt(sqlite3* db, const QString& sql) : db_(db)
    {
        const QByteArray text = sql.toUtf8();
        if (sqlite3_prepare_v2(db, text.constData(), static_cast<int>(text.size()), &st_, nullptr) != SQLITE_OK)
            throw pelm::DbError(QString::fromUtf8(sqlite3_errmsg(db)));
    }
    ~Stmt() { sqlite3_finalize(st_); }
    Stmt(const Stmt&) = delete;
    Stmt& operator=(const Stmt&) = delete;
    sqlite3_stmt* get() const { return st_; }
    void restart()
    {
        sqlite3_reset(st_);
        sqlite3_clear_bindings(st_);
    }
    void bind(int i, const QString& text)
    {
        const QByteArray b = text.toUtf8();
        sqlite3_bind_text(st_, i, b.constData(), static_cast<int>(b.size()), SQLITE_TRANSIENT);
    }
    // Steps through every row and reads every column as a client cursor must: text as text, numbers as numbers.
    void readAll(Tally& t)
    {
        const int n = sqlite3_column_count(st_);
        int rc;
        while ((rc = sqlite3_step(st_)) == SQLITE_ROW) {
            ++t.rows;
            for (int i = 0; i < n; ++i) {
                switch (sqlite3_column_type(st_, i)) {
                case SQLITE_INTEGER:
                    t.numbers += static_cast<double>(sqlite3_column_int64(st_, i));
                    break;
                case SQLITE_FLOAT:
                    t.numbers += sqlite3_column_double(st_, i);
                    break;
                case SQLITE_TEXT:
                    if (sqlite3_column_text(st_, i) && sqlite3_column_bytes(st_, i) > 0)
                        ++t.texts;
                    break;
                default:
                    break;
                }
            }
        }
        if (rc != SQLITE_DONE)
            throw pelm::DbError(QString::fromUtf8(sqlite3_errmsg(db_)));
    }
    double first()
    {
        const double v = sqlite3_step(st_) == SQLITE_ROW ? sqlite3_column_double(st_, 0) : 0.0;
        sqlite3_reset(st_);
        return v;
    }

private:
    sqlite3* db_;
    sqlite3_stmt* st_ = nullptr;
};

// What a ratio of the program's time to the bare time says: within 15 % either way (the spread of
// paired rounds on a shared machine) the two are at parity.
inline const char* verdict(double ratio)
{
    if (ratio < 0.85)
        return "faster than bare";
    return ratio <= 1.15 ? "at parity" : "slower than bare";
}

// One bare load: the statement prepared, stepped through and every value read.
inline Tally bareLoad(sqlite3* db, const QString& sql)
{
    Tally t;
    Stmt s(db, sql);
    s.readAll(t);
    return t;
}

} // namespace bench
