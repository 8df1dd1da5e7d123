#pragma once

#include "DbError.h"

#include <QString>
#include <QVariant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace pelm {

// Something that holds prepared statements on the connection and lets go of them when it closes.
class StatementOwner {
public:
    virtual void releaseStatements() = 0;
    // A transaction in which this owner wrote was rolled back: rows it holds may no longer be in the file.
    // `canReread` is false when the connection is closing. Must not throw.
    virtual void writesRolledBack(bool canReread) {}

protected:
    ~StatementOwner() = default;
};

// The page size of the files this program makes (files of the first layouts have 1024-byte pages).
inline constexpr int kFilePageSize = 4096;

// The error to throw for a failing call on `db`: in Chinese, saying what to do, where the staff can act on
// the cause (a damaged, read-only, moved or busy file, a full disk, a failing disk), else the engine's
// words; the engine's words and `statement` always go into the error's detail.
DbError databaseError(sqlite3* db, int rc, const QString& statement = {});
// The engine's result says the file is damaged, or is no database under the key given.
bool isDamage(int rc);

// The one connection of the program to its encrypted database file.
// A query or data set used while the connection is closed opens it first.
class Connection {
public:
    Connection() = default;
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Path of the database file and its password (the SQLCipher key). Nothing is opened yet.
    void setDatabase(const QString& path, const QString& password);
    const QString& path() const { return path_; }

    // Opens the existing file; never creates one, and changes nothing in a file it refuses. Throws DbError
    // (in Chinese) when the password is empty, the file is missing, a folder, empty, read-only (or in a
    // read-only folder), damaged, of a newer layout, or not a database of this system (or the password is
    // wrong). A file of an older layout is brought up to date first, in one transaction.
    void open();
    // Opens a file that the build tool or a test fixture is filling: no check of its tables, no upgrade.
    void openForBuilding();
    void close();
    bool isOpen() const { return db_ != nullptr; }

    // Creates a new, empty encrypted database file (for the build tool and test fixtures).
    static void createDatabase(const QString& path, const QString& password);

    // A handle of its own on an existing file, keyed and with the pinned cipher settings and the file's
    // page size, not yet checked (a wrong key shows at the first read of the schema). The caller closes
    // it. Throws DbError.
    static sqlite3* openKeyedHandle(const QString& path, const QString& password, bool readOnly);

    // The raw handle, opening the connection first when it is closed.
    sqlite3* handle();

    // Runs one or more statements without parameters or results (schema scripts, pragmas).
    void execScript(const QString& sql);

    // Increments whenever the connection closes, so prepared statements know to re-prepare.
    quint64 generation() const { return generation_; }
    // Increments whenever an outermost transaction is rolled back (rows read inside it may be gone).
    quint64 rollbackCount() const { return rollbacks_; }
    // Changes whenever another connection commits to the file (PRAGMA data_version).
    qint64 dataVersion();
    // The page size of the open file: 4096 for files made now, 1024 for files of the first layouts.
    int pageSize() const { return pageSize_; }

    // Transactions: nested begin/commit pairs join the outermost one, which takes the file's write lock
    // at once (BEGIN IMMEDIATE). Committing with none begun throws.
    // When the outermost one is rolled back, every owner that wrote inside it is told (writesRolledBack).
    void begin();
    void commit();
    void rollback();
    int transactionDepth() const { return depth_; }
    // Rolls back whatever is open, at any depth (the top-level error handler's last resort).
    void rollbackAll();
    // An owner wrote rows it also holds; remembered until the outermost transaction ends.
    void noteWrite(StatementOwner* o);

    // Error text of the last failing call, as the database reports it.
    QString lastError() const;
    [[noreturn]] void raise(int rc, const QString& statement = {}) const;

    void addOwner(StatementOwner* o);
    void removeOwner(StatementOwner* o);

private:
    void openFile(bool verify);
    void afterRollback(bool canReread);
    static void applyCipherSettings(sqlite3* db, const QString& password);

    std::vector<StatementOwner*> owners_;
    std::vector<StatementOwner*> wrote_;  // owners that wrote inside the open transaction
    sqlite3* db_ = nullptr;
    sqlite3_stmt* dataVersionStmt_ = nullptr;
    QString path_;
    QString password_;
    quint64 generation_ = 1;
    quint64 rollbacks_ = 0;
    int pageSize_ = 0;
    int depth_ = 0;
    bool rollbackOnly_ = false;
};

// A unit of work: begins on construction, rolls back on destruction unless committed.
// Nested scopes join the outer one; a nested scope left without commit dooms the outer one.
class Transaction {
public:
    explicit Transaction(Connection& c);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void commit();

private:
    Connection& conn_;
    bool done_ = false;
};

} // namespace pelm
