/*
 * Reads rows into detached records and builds insert, update and delete statements from lists of
 * column and value pairs. A read runs on a private DataSet over the main connection, copies every
 * row out and closes it, so the records outlive the query. Writes all end in run(), which reuses
 * the one shared ADOQ_change and replaces its SQL and parameters, so nothing held in that data set
 * survives a write. Values are bound as parameters, while table and column names go into the SQL
 * text as given.
 */
#pragma once
// Temporary: the reads and writes of the data kit in its agreed forms, over today's data layer.
// Removed when the kit itself is merged (DMK() becomes DM(), the rest comes from src/data).

#include "DbError.h"
#include "PelmarDM.h"
#include "Values.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>
#include <vector>

namespace pelm::standin {

using Params = std::vector<std::pair<QString, QVariant>>;

enum class Icon { Information, Exclamation, Error, Question };
struct Refusal {
    QString message;
    Icon icon = Icon::Error;
    QString focus;
    QStringList clear;
};
using Check = std::optional<Refusal>;
using UserError = pelm::DbError;

// Each value is kept with the kind of its column, because the typed readers convert through Field,
// which takes both.
class Record {
public:
    QHash<QString, QVariant> v;
    QHash<QString, ColumnKind> k;
    bool has(const QString& f) const { return v.contains(f); }
    QVariant value(const QString& f) const { need(f); return v.value(f); }
    bool isNull(const QString& f) const { need(f); return v.value(f).isNull(); }
    QString text(const QString& f) const { return Field(value(f), k.value(f)).asString(); }
    double money(const QString& f) const { return Field(value(f), k.value(f)).asMoney(); }
    double real(const QString& f) const { return Field(value(f), k.value(f)).asFloat(); }
    qint64 integer(const QString& f) const { return Field(value(f), k.value(f)).asInteger(); }
    QDate date(const QString& f) const { return Field(value(f), k.value(f)).asDate(); }
    bool boolean(const QString& f) const { return Field(value(f), k.value(f)).asBoolean(); }

private:
    // A field the query did not return throws, so a misspelt column name cannot pass for a null
    // value.
    void need(const QString& f) const
    {
        if (!v.contains(f))
            throw DbError(QStringLiteral("没有字段 %1").arg(f));
    }
};

inline std::vector<Record> readAll(DataSet& ds, const Params& params)
{
    for (const auto& p : params)
        ds.setParam(p.first, p.second);
    ds.open();
    std::vector<Record> out;
    for (ds.first(); !ds.eof(); ds.next()) {
        Record r;
        for (int i = 0; i < ds.fieldCount(); ++i) {
            r.v.insert(ds.fieldName(i), ds.field(i).value());
            r.k.insert(ds.fieldName(i), ds.columnKind(i));
        }
        out.push_back(r);
    }
    ds.close();
    return out;
}

// A named object's rows, read through a private copy so the shared one is left alone.
inline std::vector<Record> all(DataSet& named, const Params& params = {})
{
    // Only the name and the SQL are handed to the copy, so parameters already set on the named
    // object must be given again in params.
    DataSet copy(&DM().mainADOC, named.name(), named.sql());
    return readAll(copy, params);
}
inline std::optional<Record> first(DataSet& named, const Params& params = {})
{
    // Every row is fetched before the first is taken; a query with a large result should narrow
    // itself in its SQL.
    auto rows = all(named, params);
    if (rows.empty())
        return std::nullopt;
    return rows.front();
}

// Converts by the type the variant holds, not by the target column: true becomes 1, and any double
// goes through roundMoney even when it is no amount.
inline QVariant stored(const QVariant& v)
{
    if (v.typeId() == QMetaType::QDate)
        return dateValue(v.toDate());
    if (v.typeId() == QMetaType::QDateTime)
        return dateTimeValue(v.toDateTime());
    if (v.typeId() == QMetaType::Double)
        return roundMoney(v.toDouble());
    if (v.typeId() == QMetaType::Bool)
        return v.toBool() ? 1 : 0;
    return v;
}

class Dm {
public:
    std::optional<Record> firstOf(const QString& sql, const Params& params = {})
    {
        auto rows = allOf(sql, params);
        if (rows.empty())
            return std::nullopt;
        return rows.front();
    }
    std::vector<Record> allOf(const QString& sql, const Params& params = {})
    {
        DataSet q(&DM().mainADOC, QStringLiteral("standin"), sql);
        return readAll(q, params);
    }
    qint64 insert(const QString& table, const Params& values)
    {
        QStringList cols, marks;
        for (const auto& p : values) {
            cols << QLatin1Char('[') + p.first + QLatin1Char(']');
            // The mark is numbered before it is appended, so counting starts at 0 as in run():
            // columns a and b give "([a],[b]) values (:v0,:v1)".
            marks << QStringLiteral(":v%1").arg(marks.size());
        }
        run(QStringLiteral("insert into [%1] (%2) values (%3)").arg(table, cols.join(','), marks.join(',')), values, {});
        return 0;
    }
    int update(const QString& table, const Params& values, const Params& where)
    {
        QStringList sets;
        for (const auto& p : values)
            sets << QStringLiteral("[%1]=:v%2").arg(p.first).arg(sets.size());
        return run(QStringLiteral("update [%1] set %2").arg(table, sets.join(',')), values, where);
    }
    int updateOne(const QString& table, const Params& values, const Params& where)
    {
        const int n = update(table, values, where);
        // Only a count of 0 is refused; a condition that matches several rows changes them all and
        // returns their number.
        if (n == 0)
            throw DbError(QStringLiteral("要修改的记录不存在。"));
        return n;
    }
    int remove(const QString& table, const Params& where)
    {
        return run(QStringLiteral("delete from [%1]").arg(table), {}, where);
    }

private:
    int run(QString sql, const Params& values, const Params& where)
    {
        DataSet& q = DM().ADOQ_change;
        q.close();
        // The data set is shared, so the parameters of the previous statement are dropped before
        // new ones are set.
        q.clearParams();
        int i = 0;
        for (const auto& p : values)
            q.setParam(QStringLiteral("v%1").arg(i++), stored(p.second));
        QStringList conds;
        int j = 0;
        for (const auto& p : where) {
            // In SQL "= null" matches no row, so a null condition needs its own form. The index
            // still advances: a null and b 5 give "[a] is null and [b]=:w1".
            if (p.second.isNull()) {
                conds << QStringLiteral("[%1] is null").arg(p.first);
            } else {
                conds << QStringLiteral("[%1]=:w%2").arg(p.first).arg(j);
                q.setParam(QStringLiteral("w%1").arg(j), stored(p.second));
            }
            ++j;
        }
        // Without conditions no where clause is added, and an update or delete then reaches every
        // row of the table.
        if (!conds.isEmpty())
            sql += QStringLiteral(" where ") + conds.join(QStringLiteral(" and "));
        q.setSql(sql);
        return q.execSql();
    }
};

inline Dm& DMK()
{
    static Dm d;
    return d;
}

} // namespace pelm::standin
