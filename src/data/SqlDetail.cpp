/*
 * Carries values between Qt variants and SQLite statements. On the way in, storedValue shapes a
 * value to the kind of its column and bindValue then binds it by the variant's own type; bindNamed
 * matches named parameters to positions through the list that parameterNames gives. On the way
 * out, layoutOf turns a statement's result columns into a layout, and readRecords steps the
 * statement and hands that one layout to every record it makes. Statements stay the caller's:
 * readRecords resets them, and nothing here finalizes one.
 */
#include "SqlDetail.h"

#include "Connection.h"
#include "DbError.h"
#include "Money.h"
#include "Values.h"

#include <QRegularExpression>
#include <QTime>
#include <cmath>

namespace pelm::detail {

ColumnKind kindFromDeclType(const char* decl)
{
    // SQLite gives no declared type for a result column that is an expression, such as a sum, so
    // those end as Unknown.
    if (!decl)
        return ColumnKind::Unknown;
    const QByteArray t = QByteArray(decl).toUpper();
    // The exact names must be tested before the substrings below: BOOL_INT contains INT,
    // MONEY_REAL contains REAL and DATE_TEXT contains TEXT, so each would otherwise lose its
    // special kind.
    if (t == "BOOL_INT") return ColumnKind::Boolean;
    if (t == "MONEY_REAL") return ColumnKind::Money;
    if (t == "DATE_TEXT") return ColumnKind::Date;
    if (t == "DATETIME_TEXT") return ColumnKind::DateTime;
    if (t == "MEMO_TEXT") return ColumnKind::Memo;
    // Substring tests in the order of SQLite's own affinity rules, INT first. VARCHAR(20) becomes
    // Text through CHAR, and a type that matches nothing, such as BLOB, ends as Unknown.
    if (t.contains("INT")) return ColumnKind::Integer;
    if (t.contains("TEXT") || t.contains("CHAR") || t.contains("CLOB")) return ColumnKind::Text;
    if (t.contains("REAL") || t.contains("FLOA") || t.contains("DOUB")) return ColumnKind::Real;
    return ColumnKind::Unknown;
}

int bindValue(sqlite3_stmt* st, int i, const QVariant& v)
{
    if (v.isNull() || !v.isValid())
        return sqlite3_bind_null(st, i);
    // The id of Money is not a compile-time constant and cannot be a case label, so it is tested
    // apart; without this the default branch would bind an amount as text.
    if (v.metaType() == QMetaType::fromType<Money>())
        return sqlite3_bind_double(st, i, v.value<Money>().yuan());
    switch (v.typeId()) {
    case QMetaType::Bool:
        return sqlite3_bind_int(st, i, v.toBool() ? 1 : 0);
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
        return sqlite3_bind_int64(st, i, v.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float:
        return sqlite3_bind_double(st, i, v.toDouble());
    case QMetaType::QDate: {
        const QDate d = v.toDate();
        // A variant can hold an invalid date without being null itself, so the test at the top
        // does not catch it.
        if (!d.isValid())
            return sqlite3_bind_null(st, i);
        const QByteArray s = d.toString(QStringLiteral("yyyy-MM-dd")).toUtf8();
        // SQLITE_TRANSIENT makes SQLite take its own copy, as the local byte array is gone when
        // this returns, before the statement is stepped. The other text and blob branches rely on
        // the same.
        return sqlite3_bind_text(st, i, s.constData(), s.size(), SQLITE_TRANSIENT);
    }
    case QMetaType::QDateTime: {
        const QDateTime t = v.toDateTime();
        if (!t.isValid())
            return sqlite3_bind_null(st, i);
        const QByteArray s = t.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")).toUtf8();
        return sqlite3_bind_text(st, i, s.constData(), s.size(), SQLITE_TRANSIENT);
    }
    case QMetaType::QByteArray: {
        const QByteArray b = v.toByteArray();
        return sqlite3_bind_blob(st, i, b.constData(), b.size(), SQLITE_TRANSIENT);
    }
    default: {
        const QByteArray s = v.toString().toUtf8();
        return sqlite3_bind_text(st, i, s.constData(), s.size(), SQLITE_TRANSIENT);
    }
    }
}

namespace {

// "yyyy-mm-dd" or "yyyy-m-d", optionally followed by a time of day "h:m" or "h:m:s".
QDateTime moment(const QString& text, bool* hasTime)
{
    // The time groups are optional as a whole and the seconds once more within them: "2024-3-5",
    // "2024-3-5 9:07" and "2024-3-5T9:07:30" all match, while a lone hour does not.
    static const QRegularExpression re(
        QStringLiteral("^(\\d{4})-(\\d{1,2})-(\\d{1,2})(?:[ T](\\d{1,2}):(\\d{1,2})(?::(\\d{1,2}))?)?$"));
    const auto m = re.match(text.trimmed());
    *hasTime = false;
    if (!m.hasMatch())
        return {};
    const QDate d(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    QTime t(0, 0, 0);
    if (m.capturedLength(4) > 0) {
        t = QTime(m.captured(4).toInt(), m.captured(5).toInt(), m.capturedLength(6) > 0 ? m.captured(6).toInt() : 0);
        *hasTime = true;
    }
    // The pattern checks only digits, the calendar is checked here: "2024-2-30" and "2024-3-5
    // 25:00" match but give an invalid moment. A bad time spoils the whole value instead of
    // falling back to midnight.
    if (!d.isValid() || !t.isValid())
        return {};
    return QDateTime(d, t);
}

// Numbers and other types give an invalid moment, which storedValue turns into Null without an
// error; only money columns raise one.
QDateTime momentOf(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::QDate:
        return v.toDate().isValid() ? QDateTime(v.toDate(), QTime(0, 0, 0)) : QDateTime();
    case QMetaType::QDateTime:
        return v.toDateTime();
    case QMetaType::QString: {
        bool hasTime = false;
        return moment(v.toString(), &hasTime);
    }
    default:
        return {};
    }
}

[[noreturn]] void notMoney(const QVariant& v, const QString& column)
{
    throw DbError(QStringLiteral("字段 %1 的值“%2”不是金额。").arg(column, v.toString()));
}

} // namespace

// Result types are plain ones that bindValue can bind: an empty QVariant stands for Null. Called
// for written values and for search values alike, so that both sides of a comparison have the same
// form.
QVariant storedValue(ColumnKind kind, const QVariant& v, const QString& column)
{
    const bool null = v.isNull() || !v.isValid();
    switch (kind) {
    case ColumnKind::Money: {
        if (null)
            return {};
        if (v.metaType() == QMetaType::fromType<Money>())
            return QVariant(v.value<Money>().yuan());
        bool ok = false;
        double d = 0;
        switch (v.typeId()) {
        case QMetaType::QString: {
            const QString s = v.toString().trimmed();
            // A blank amount means no amount, Null and not 0.
            if (s.isEmpty())
                return {};
            d = s.toDouble(&ok);
            break;
        }
        // These types leave `ok` false and so reach notMoney, whatever QVariant could make of
        // them.
        case QMetaType::QDate:
        case QMetaType::QDateTime:
        case QMetaType::QByteArray:
            break;
        default:
            d = v.toDouble(&ok);
        }
        if (!ok || !std::isfinite(d))
            notMoney(v, column);
        return QVariant(Money::fromYuan(d).yuan());
    }
    case ColumnKind::Boolean:
        // Yes/no columns hold 0 or 1 so that "=0" and "<>0" find every row.
        return QVariant(static_cast<qlonglong>(Field(v, kind).asBoolean() ? 1 : 0));
    case ColumnKind::Date: {
        // The time of day is dropped: "2024-3-5 9:07" is stored as "2024-03-05". The zero-padded
        // form makes text order the same as date order.
        const QDateTime t = null ? QDateTime() : momentOf(v);
        return t.isValid() ? QVariant(t.date().toString(QStringLiteral("yyyy-MM-dd"))) : QVariant();
    }
    case ColumnKind::DateTime: {
        // A date without a time gets midnight, so "2024-3-5" is stored as "2024-03-05 00:00:00".
        const QDateTime t = null ? QDateTime() : momentOf(v);
        return t.isValid() ? QVariant(t.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"))) : QVariant();
    }
    default:
        if (null)
            return QVariant();
        if (v.metaType() == QMetaType::fromType<Money>())
            return QVariant(v.value<Money>().yuan());
        switch (v.typeId()) {
        case QMetaType::Bool:
            return QVariant(static_cast<qlonglong>(v.toBool() ? 1 : 0));
        case QMetaType::QDate:
            return dateValue(v.toDate());
        case QMetaType::QDateTime:
            return dateTimeValue(v.toDateTime());
        // Widened to the integer type that readColumn returns, so a value looks the same before
        // and after a round through the database.
        case QMetaType::Int:
            return QVariant(static_cast<qlonglong>(v.toInt()));
        default:
            return v;
        }
    }
}

QStringList parameterNames(sqlite3_stmt* st)
{
    QStringList names;
    const int n = sqlite3_bind_parameter_count(st);
    // SQLite numbers parameters from 1, so the name at list index i belongs to position i + 1. A
    // name used twice in the SQL has one position and appears once here.
    for (int i = 1; i <= n; ++i) {
        const char* raw = sqlite3_bind_parameter_name(st, i);
        // The name comes with its prefix character, which `raw + 1` skips. A bare "?" has no name
        // and leaves an empty entry, which bindNamed refuses.
        names << (raw ? QString::fromUtf8(raw + 1) : QString());
    }
    return names;
}

namespace {
QString prefixed(const QString& owner, const QString& text)
{
    return owner.isEmpty() ? text : QStringLiteral("%1：%2").arg(owner, text);
}

QString bareName(const QString& n)
{
    return n.startsWith(QLatin1Char(':')) ? n.mid(1) : n;
}
} // namespace

// Callers may write a name with or without its leading colon. Values are bound as given, without
// storedValue, so an amount is not rounded on this path. If a name occurs twice in `params`, the
// first value is used.
void bindNamed(sqlite3* db, sqlite3_stmt* st, const QStringList& names, const Params& params, const QString& owner)
{
    // Surplus names are looked for before anything is bound, so a misspelt one is reported under
    // the caller's spelling and not as a parameter without a value.
    for (const auto& p : params)
        if (!names.contains(bareName(p.first)))
            throw DbError(prefixed(owner, QStringLiteral("SQL 中没有参数 %1").arg(bareName(p.first))));
    for (int i = 0; i < names.size(); ++i) {
        if (names[i].isEmpty())
            throw DbError(prefixed(owner, QStringLiteral("参数必须有名称")));
        const QVariant* value = nullptr;
        for (const auto& p : params)
            if (bareName(p.first) == names[i]) {
                value = &p.second;
                break;
            }
        if (!value)
            throw DbError(prefixed(owner, QStringLiteral("参数 %1 没有赋值").arg(names[i])));
        const int rc = bindValue(st, i + 1, *value);
        if (rc != SQLITE_OK)
            throw databaseError(db, rc);
    }
}

// Field 0 of the layout is column `offset` of the statement. readRecords reads from column 0 on
// and therefore needs a layout made with offset 0.
std::shared_ptr<const RecordLayout> layoutOf(sqlite3_stmt* st, int offset)
{
    QStringList names;
    QVector<ColumnKind> kinds;
    const int n = sqlite3_column_count(st);
    for (int i = offset; i < n; ++i) {
        names << QString::fromUtf8(sqlite3_column_name(st, i));
        kinds << kindFromDeclType(sqlite3_column_decltype(st, i));
    }
    return std::make_shared<const RecordLayout>(std::move(names), std::move(kinds));
}

// A negative limit reads every row. All rows are copied out before the return, so the caller may
// use the statement again while it walks the result.
std::vector<Record> readRecords(sqlite3* db, sqlite3_stmt* st, const std::shared_ptr<const RecordLayout>& layout,
                                const QString& sql, int limit)
{
    std::vector<Record> out;
    const int n = layout->size();
    int rc = SQLITE_DONE;
    // The limit is tested before the step, so no row is fetched in excess; with limit 0 the
    // statement is never stepped and `rc` keeps its starting SQLITE_DONE.
    while ((limit < 0 || static_cast<int>(out.size()) < limit) && (rc = sqlite3_step(st)) == SQLITE_ROW) {
        QVector<QVariant> values;
        values.reserve(n);
        for (int i = 0; i < n; ++i)
            values.append(readColumn(st, i));
        out.emplace_back(layout, std::move(values));
    }
    // Stopping at the limit leaves `rc` at SQLITE_ROW, which the test below would take for a
    // failure.
    if (limit >= 0 && static_cast<int>(out.size()) >= limit)
        rc = SQLITE_DONE;
    if (rc != SQLITE_DONE) {
        // The error is built before the reset, while the connection still reports the failed step.
        const DbError e = databaseError(db, rc, sql);
        sqlite3_reset(st);
        throw e;
    }
    sqlite3_reset(st);
    return out;
}

} // namespace pelm::detail
