#pragma once

// Pieces the data layer's own files share: reading and binding values, column kinds, named parameters.
// Not for windows or rules.

#include "Record.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <cstring>
#include <sqlite3.h>

namespace pelm::detail {

ColumnKind kindFromDeclType(const char* decl);

inline QString quoteName(const QString& n)
{
    return QLatin1Char('[') + n + QLatin1Char(']');
}

inline QVariant readColumn(sqlite3_stmt* st, int i)
{
    switch (sqlite3_column_type(st, i)) {
    case SQLITE_INTEGER:
        return QVariant(static_cast<qlonglong>(sqlite3_column_int64(st, i)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(st, i));
    case SQLITE_TEXT: {
        const char* p = reinterpret_cast<const char*>(sqlite3_column_text(st, i));
        const int len = sqlite3_column_bytes(st, i);
        return QVariant(QString::fromUtf8(p, len));
    }
    case SQLITE_BLOB:
        return QVariant(QByteArray(static_cast<const char*>(sqlite3_column_blob(st, i)),
                                   sqlite3_column_bytes(st, i)));
    default:
        return QVariant();
    }
}

// Binds one value by its own type (dates as "yyyy-mm-dd" text, moments as "yyyy-mm-dd hh:mm:ss", an invalid one as Null).
int bindValue(sqlite3_stmt* st, int i, const QVariant& v);

// What a column of the given kind stores for a value: money rounded to cents, dates as their text or
// Null, yes/no as 0/1. `column` names the column when a value cannot be stored (a money text that is no number).
QVariant storedValue(ColumnKind kind, const QVariant& v, const QString& column);

// The names of a prepared statement's parameters, without their ':' (one per position).
QStringList parameterNames(sqlite3_stmt* st);

// Binds each named parameter from `params`; a parameter without a value, or a value for a parameter the
// statement does not have, is an error (the text is prefixed with `owner`).
void bindNamed(sqlite3* db, sqlite3_stmt* st, const QStringList& names, const Params& params, const QString& owner);

// The layout of a prepared statement's result columns (from `offset` on).
std::shared_ptr<const RecordLayout> layoutOf(sqlite3_stmt* st, int offset = 0);

// Steps the statement and returns its rows as records; `limit` 1 stops after the first.
std::vector<Record> readRecords(sqlite3* db, sqlite3_stmt* st, const std::shared_ptr<const RecordLayout>& layout,
                                const QString& sql, int limit = -1);

} // namespace pelm::detail
