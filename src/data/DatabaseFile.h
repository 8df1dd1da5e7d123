#pragma once

#include "SchemaUpgrade.h"

#include <QString>
#include <functional>
#include <map>

namespace pelm {

// Whole-file operations on a database file (compaction, copies, checks), each on a handle of its own,
// never on the program's connection. They either finish or leave the files they were given as they were.

// The row count of every table of a file (sqlite_sequence and sqlite_stat1 included).
using TableCounts = std::map<QString, qint64>;

enum class FileProblem {
    None,
    Missing,        // no such file
    NotAFile,       // a folder, or something else that is not a plain file
    WrongKey,       // the key does not fit, or the file is no database at all (text, plain SQLite)
    Damaged,        // opens with the key, but pages do not read back
    NotOurs,        // a database without this system's tables
    Newer,          // made by a later version of the program (a higher schema version)
};

struct FileCheck {
    FileProblem problem = FileProblem::None;
    int schemaVersion = 0;
    TableCounts rows;
    bool ok() const { return problem == FileProblem::None; }
};

// Opens the file read-only and checks that it is a database of this system with this password:
// the key fits, this system's tables (systemTables()) are there, its schema version is not newer
// than this program's (kSchemaVersion), and every table can be counted. `thorough` also checks every page (PRAGMA quick_check),
// which finds a truncated copy; it reads the whole file.
FileCheck checkDatabaseFile(const QString& path, const QString& password, bool thorough);

// The sentence that tells the staff what is wrong with the file at `path`.
QString describeProblem(FileProblem problem, const QString& path);

// Brings the planner's statistics of an open file up to date where they no longer describe it: each
// table whose row count (`rows`, as counted now) has moved by more than a quarter since its statistics
// were gathered, or that has rows and none, is analysed anew (ANALYZE of that table alone), so that a
// file that grows day by day keeps its statistics while an exit on a day like any other analyses
// nothing. Runs inside the caller's transaction. Throws DbError.
void refreshStaleStatistics(sqlite3* db, const TableCounts& rows);

// The statistics step of a compaction, given the copy's handle and its row counts.
using StatisticsStep = std::function<void(sqlite3* db, const TableCounts& rows)>;

// Compacts the closed database file at `path` into `tempPath` with the same key (sqlcipher_export),
// carrying its schema version, sqlite_sequence and statistics, checks that the copy opens with the
// key and holds the same rows (the statistics table's among them), runs `statistics` on the copy
// when given (in one transaction of its own) and then puts it in place with one rename. A leftover
// `tempPath` is removed first. When the statistics step fails, the copy goes in as it was checked.
// Throws DbError; on any failure `path` is unchanged and `tempPath` is gone.
void compactDatabaseFile(const QString& path, const QString& password, const QString& tempPath,
                         const StatisticsStep& statistics = {});

// Writes a copy of the database at `source` to `target` while holding a read lock on it, so that no
// write can land half-way, checks that the copy opens with the key and holds the same rows, and
// then replaces `target` with one rename. Throws DbError; on failure `target` is as it was.
void copyDatabaseFile(const QString& source, const QString& password, const QString& target);

// Moves `from` over `to` in one rename, both synced to disk. Throws DbError.
void replaceByRename(const QString& from, const QString& to);

} // namespace pelm
