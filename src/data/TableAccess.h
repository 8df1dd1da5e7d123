#pragma once

#include "Connection.h"
#include "Record.h"

#include <QHash>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

namespace pelm {

// Reads with SQL the caller writes, and writes by column name, on one connection, with statements of its
// own (no shared data set is touched). Writes build their SQL from table and column names only, each
// checked against the schema, and bind every value, stored as the column's declared kind says: money
// rounded to cents, dates as "yyyy-mm-dd" text (moments as "yyyy-mm-dd hh:mm:ss"), an invalid or empty
// date as Null, yes/no as 0/1. An unknown table or column is a DbError naming it, and nothing is written.
// `where` pairs are joined with "and": a Null value means "is null", a yes/no value tests "<>0" or "=0";
// an empty `where` means every row.
class TableAccess : public StatementOwner {
public:
    explicit TableAccess(Connection& c);
    ~TableAccess();
    TableAccess(const TableAccess&) = delete;
    TableAccess& operator=(const TableAccess&) = delete;
    void releaseStatements() override;

    // One select (named parameters, bound from `params`; every parameter needs a value).
    std::optional<Record> firstOf(const QString& sql, const Params& params = {});
    std::vector<Record> allOf(const QString& sql, const Params& params = {});

    // Returns the new row's rowid (its autonumber 编号 where it has one).
    qint64 insert(const QString& table, const Params& values);
    // Returns the number of rows matched.
    int update(const QString& table, const Params& values, const Params& where);
    // As update, but matching no row is a UserError (the row was deleted meanwhile).
    int updateOne(const QString& table, const Params& values, const Params& where);
    int remove(const QString& table, const Params& where);
    // One "insert into [to] (...) select ... from [from] where ... order by rowid": the columns both
    // tables have are copied (not the destination's autonumber), `fixedValues` are added or override.
    // Returns the number of rows copied.
    int copyRows(const QString& fromTable, const QString& toTable, const Params& fixedValues = {},
                 const Params& where = {});

    // A table's declared columns, read once per connection.
    struct Column {
        QString name;
        ColumnKind kind = ColumnKind::Unknown;
        bool autoNumber = false;  // INTEGER PRIMARY KEY: the row id itself
    };
    struct Table {
        QString name;
        std::vector<Column> columns;
        const Column* find(const QString& column) const;
        const Column& require(const QString& column) const;  // DbError naming an unknown column
    };
    std::shared_ptr<const Table> table(const QString& name);

private:
    struct Statement {
        sqlite3_stmt* stmt = nullptr;
        std::shared_ptr<const RecordLayout> layout;
        QStringList params;
    };
    Statement& statement(const QString& sql);
    int run(const QString& sql, const QVector<QVariant>& values);
    void appendWhere(const Table& t, const Params& where, QString* sql, QVector<QVariant>* values) const;
    void checkCurrent();

    Connection& conn_;
    quint64 generation_ = 0;
    QHash<QString, std::shared_ptr<const Table>> tables_;  // by the name as asked
    QHash<QString, Statement> statements_;
};

} // namespace pelm
