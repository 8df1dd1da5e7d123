#pragma once

#include <QString>
#include <QStringList>

struct sqlite3;

namespace pelm {

// The layout version of the files this program writes (PRAGMA user_version). Opening a file of an older
// version upgrades it; a file of a newer version is refused.
inline constexpr int kSchemaVersion = 6;

// Tables whose presence tells a database of this system from any other file.
const QStringList& systemTables();

// For every table with MONEY_REAL columns: an AFTER INSERT and an AFTER UPDATE trigger that store those
// columns in cents, as roundMoney rounds, whatever wrote them (a bound value, SQL arithmetic). They change
// a row only when one of its amounts is not already in cents; Null, integers and texts are left as they are.
// Made from the declared types, so a new money column needs no trigger written by hand. Throws DbError.
void installMoneyTriggers(sqlite3* db);

// Brings a file of layout `version` (1 <= version < kSchemaVersion) up to kSchemaVersion: every step in
// order, the new version number and fresh planner statistics (ANALYZE), in one transaction; a failing
// step leaves the file as it was. The page size stays as it is here: Connection::open writes a file of
// 1024-byte pages anew with 4096-byte ones before it upgrades it, and compaction writes 4096-byte pages.
void upgradeSchema(sqlite3* db, int version);

// Gathers the planner's statistics of every table and index (ANALYZE). Throws DbError.
void analyse(sqlite3* db);

} // namespace pelm
