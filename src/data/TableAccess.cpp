/*
 * Builds and runs insert, update, delete and copy statements from table names and name/value
 * lists, and reads records for SQL given as text. Each writing method looks up the table's
 * description, resolves the caller's column names against it, shapes values with storedValue and
 * passes SQL with "?" marks to run, the values in the order of their marks. Prepared statements
 * and table descriptions are cached per object and belong to one generation of the connection;
 * checkCurrent drops both when that generation changes, so it comes before any use of the caches.
 */
#include "TableAccess.h"

#include "DbError.h"
#include "SqlDetail.h"

#include <QSet>
#include <sqlite3.h>

namespace pelm {

using detail::quoteName;

namespace {

// On reaching this number, statement() empties the whole cache instead of choosing an entry to
// drop.
constexpr int kMaxStatements = 200;

// Names are compared without regard to case, so "Name" and "name" clash. SQLite would accept an
// UPDATE that sets a column twice and silently keep only the last value.
void checkUnique(const Params& values, const QString& table)
{
    QSet<QString> seen;
    for (const auto& p : values) {
        const QString key = p.first.toLower();
        if (seen.contains(key))
            throw DbError(QStringLiteral("数据表 %1：字段 %2 给了两次").arg(table, p.first));
        seen.insert(key);
    }
}

} // namespace

// Only a reference is kept: the connection must outlive this object, whose destructor still calls
// it.
TableAccess::TableAccess(Connection& c) : conn_(c)
{
    conn_.addOwner(this);
}

TableAccess::~TableAccess()
{
    releaseStatements();
    conn_.removeOwner(this);
}

// Invalidates every Statement reference handed out before. Table descriptions that a caller holds
// by shared pointer live on.
void TableAccess::releaseStatements()
{
    for (Statement& s : statements_)
        sqlite3_finalize(s.stmt);
    statements_.clear();
    tables_.clear();
}

void TableAccess::checkCurrent()
{
    conn_.handle();  // opens a closed connection first
    // Read after handle(), since opening the connection may change the generation.
    if (generation_ != conn_.generation()) {
        releaseStatements();
        generation_ = conn_.generation();
    }
}

// The exact pass goes first because Qt folds case for all letters and SQLite only for ASCII: two
// columns that differ in the case of an accented letter are distinct there, and each must be found
// by its own spelling. The pointer leads into `columns` and lives as long as the Table.
const TableAccess::Column* TableAccess::Table::find(const QString& column) const
{
    for (const Column& c : columns)
        if (c.name == column)
            return &c;
    for (const Column& c : columns)
        if (c.name.compare(column, Qt::CaseInsensitive) == 0)
            return &c;
    return nullptr;
}

// Callers put the returned column's name into their SQL, so the text carries the table's spelling
// and not the one passed in.
const TableAccess::Column& TableAccess::Table::require(const QString& column) const
{
    const Column* c = find(column);
    if (!c)
        throw DbError(QStringLiteral("数据表 %1 中没有字段 %2").arg(name, column));
    return *c;
}

std::shared_ptr<const TableAccess::Table> TableAccess::table(const QString& name)
{
    checkCurrent();
    // The key is the name as the caller wrote it, so two spellings of one table get an entry each.
    const auto it = tables_.constFind(name);
    if (it != tables_.constEnd())
        return it.value();

    const std::optional<Record> found = firstOf(
        QStringLiteral("select name from sqlite_master where type='table' and name=:name collate nocase"), {{"name", name}});
    // Bracket quoting has no escape for a closing bracket, so a table with one in its name cannot
    // be addressed and counts as absent.
    if (!found || found->text(QStringLiteral("name")).contains(QLatin1Char(']')))
        throw DbError(QStringLiteral("没有数据表 %1").arg(name));
    auto t = std::make_shared<Table>();
    t->name = found->text(QStringLiteral("name"));
    const std::vector<Record> info = allOf(QStringLiteral("pragma table_info(%1)").arg(quoteName(t->name)));
    // `pk` is 0 outside the primary key and otherwise the column's place in it, so this counts the
    // key's columns.
    int keys = 0;
    for (const Record& r : info)
        keys += r.integer(QStringLiteral("pk")) > 0 ? 1 : 0;
    for (const Record& r : info) {
        Column c;
        c.name = r.text(QStringLiteral("name"));
        const QByteArray type = r.text(QStringLiteral("type")).toUtf8();
        c.kind = detail::kindFromDeclType(type.constData());
        // Only a sole key column declared exactly INTEGER is SQLite's alias for the rowid and gets
        // its number by itself. INT PRIMARY KEY is not, nor is a column of a two-part key, where
        // `keys` is 2.
        c.autoNumber = keys == 1 && r.integer(QStringLiteral("pk")) == 1 && type.toUpper() == "INTEGER";
        t->columns.push_back(c);
    }
    tables_.insert(name, t);
    return t;
}

// The reference points into the cache: use it up before the next call of statement(), which may
// move or drop the entries.
TableAccess::Statement& TableAccess::statement(const QString& sql)
{
    checkCurrent();
    auto it = statements_.find(sql);
    if (it != statements_.end()) {
        sqlite3_reset(it->stmt);
        // A reset keeps the old bindings; without this, a mark left unbound would reuse the value
        // of the previous run instead of being Null.
        sqlite3_clear_bindings(it->stmt);
        return *it;
    }
    if (statements_.size() >= kMaxStatements) {
        // releaseStatements clears the descriptions too, but they do not depend on the statements
        // being dropped, so they are put back.
        const auto keepTables = tables_;
        releaseStatements();
        tables_ = keepTables;
    }
    sqlite3* db = conn_.handle();
    const QByteArray text = sql.toUtf8();
    const char* tail = nullptr;
    sqlite3_stmt* st = nullptr;
    const int rc = sqlite3_prepare_v2(db, text.constData(), text.size(), &st, &tail);
    if (rc != SQLITE_OK)
        throw databaseError(db, rc, sql);
    // SQLite reports success without a statement when the text is blank or holds only comments.
    if (!st)
        throw DbError(QStringLiteral("SQL 为空"));
    // SQLite compiles the first statement only and points `tail` at the rest. Blanks or one more
    // semicolon may follow; "select 1; select 2" is refused, and so is a comment after the
    // semicolon.
    if (tail && QByteArray(tail).trimmed().size() > 0 && QByteArray(tail).trimmed() != ";") {
        sqlite3_finalize(st);
        throw DbError(QStringLiteral("一次只能执行一条 SQL 语句"), 0, sql);
    }
    Statement s;
    s.stmt = st;
    s.layout = detail::layoutOf(st);
    s.params = detail::parameterNames(st);
    return *statements_.insert(sql, s);
}

std::optional<Record> TableAccess::firstOf(const QString& sql, const Params& params)
{
    Statement& s = statement(sql);
    detail::bindNamed(conn_.handle(), s.stmt, s.params, params, QString());
    // Limit 1 means a single step; further matches are ignored, and which row comes first is up to
    // the SQL's own order.
    std::vector<Record> r = detail::readRecords(conn_.handle(), s.stmt, s.layout, sql, 1);
    if (r.empty())
        return std::nullopt;
    return std::move(r.front());
}

std::vector<Record> TableAccess::allOf(const QString& sql, const Params& params)
{
    Statement& s = statement(sql);
    detail::bindNamed(conn_.handle(), s.stmt, s.params, params, QString());
    return detail::readRecords(conn_.handle(), s.stmt, s.layout, sql);
}

// Binds by position: values[0] goes to the first "?". A value too many fails in the binding, a
// mark without a value stays Null.
int TableAccess::run(const QString& sql, const QVector<QVariant>& values)
{
    Statement& s = statement(sql);
    sqlite3* db = conn_.handle();
    for (int i = 0; i < values.size(); ++i) {
        const int rc = detail::bindValue(s.stmt, i + 1, values[i]);
        if (rc != SQLITE_OK)
            throw databaseError(db, rc, sql);
    }
    int rc;
    // Steps through and discards any rows the statement returns, since its work is complete only
    // at SQLITE_DONE.
    while ((rc = sqlite3_step(s.stmt)) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE) {
        const DbError e = databaseError(db, rc, sql);
        sqlite3_reset(s.stmt);
        throw e;
    }
    // Must be read before another statement changes rows on this connection. Rows changed by
    // triggers are not counted, so the triggers that round amounts do not inflate the number.
    const int changed = sqlite3_changes(db);
    sqlite3_reset(s.stmt);
    return changed;
}

// Adds the terms to `sql` and their values behind those already in `values`, so it must be called
// after all earlier marks have their values. An empty `where` adds nothing, and the statement then
// covers every row of the table.
void TableAccess::appendWhere(const Table& t, const Params& where, QString* sql, QVector<QVariant>* values) const
{
    QStringList terms;
    for (const auto& [name, v] : where) {
        const Column& c = t.require(name);
        const QString col = quoteName(c.name);
        // In SQL "=NULL" is never true, hence "is null", which takes no mark and no value.
        if (v.isNull() || !v.isValid()) {
            terms << col + QStringLiteral(" is null");
        } else if (c.kind == ColumnKind::Boolean) {
            // Any non-zero value is yes, as the windows test it.
            terms << col + (Field(v, c.kind).asBoolean() ? QStringLiteral("<>0") : QStringLiteral("=0"));
        } else {
            const QVariant stored = detail::storedValue(c.kind, v, c.name);
            // A value that is not null can still be stored as Null, such as a blank text for an
            // amount; it then searches for Null as well.
            if (stored.isNull()) {
                terms << col + QStringLiteral(" is null");
            } else {
                terms << col + QStringLiteral("=?");
                *values << stored;
            }
        }
    }
    if (!terms.isEmpty())
        *sql += QStringLiteral(" where ") + terms.join(QStringLiteral(" and "));
}

qint64 TableAccess::insert(const QString& tableName, const Params& values)
{
    const auto t = table(tableName);
    checkUnique(values, t->name);
    QStringList cols, marks;
    QVector<QVariant> vals;
    for (const auto& [name, v] : values) {
        const Column& c = t->require(name);
        cols << quoteName(c.name);
        marks << QStringLiteral("?");
        vals << detail::storedValue(c.kind, v, c.name);
    }
    // SQLite has no insert with an empty column list; "default values" is its form for a row made
    // of defaults alone.
    const QString sql = cols.isEmpty()
        ? QStringLiteral("insert into %1 default values").arg(quoteName(t->name))
        : QStringLiteral("insert into %1 (%2) values (%3)")
              .arg(quoteName(t->name), cols.join(QLatin1Char(',')), marks.join(QLatin1Char(',')));
    run(sql, vals);
    // Belongs to the connection, not the statement, so it is read before anything else can insert.
    return sqlite3_last_insert_rowid(conn_.handle());
}

int TableAccess::update(const QString& tableName, const Params& values, const Params& where)
{
    const auto t = table(tableName);
    if (values.empty())
        throw DbError(QStringLiteral("数据表 %1：没有要修改的字段").arg(t->name));
    checkUnique(values, t->name);
    QStringList sets;
    QVector<QVariant> vals;
    for (const auto& [name, v] : values) {
        const Column& c = t->require(name);
        sets << quoteName(c.name) + QStringLiteral("=?");
        vals << detail::storedValue(c.kind, v, c.name);
    }
    QString sql = QStringLiteral("update %1 set %2").arg(quoteName(t->name), sets.join(QLatin1Char(',')));
    appendWhere(*t, where, &sql, &vals);
    return run(sql, vals);
}

// Fails only when no row matched; several matches are all changed and counted. SQLite counts a row
// even if its new values equal the old ones, so 0 does mean that nothing was found.
int TableAccess::updateOne(const QString& tableName, const Params& values, const Params& where)
{
    const int n = update(tableName, values, where);
    if (n == 0)
        throw UserError(QStringLiteral("没有找到要修改的记录，它可能已经被删除了。"));
    return n;
}

int TableAccess::remove(const QString& tableName, const Params& where)
{
    const auto t = table(tableName);
    QString sql = QStringLiteral("delete from %1").arg(quoteName(t->name));
    QVector<QVariant> vals;
    appendWhere(*t, where, &sql, &vals);
    return run(sql, vals);
}

// Copies the columns both tables have by name, with `fixedValues` replacing or adding some. From
// s(id, a, c) to t(id, a, b, c), with id numbered automatically and b fixed, it runs "insert into
// [t] ([a],[c],[b]) select [a],[c],? from [s] order by rowid".
int TableAccess::copyRows(const QString& fromTable, const QString& toTable, const Params& fixedValues, const Params& where)
{
    const auto from = table(fromTable);
    const auto to = table(toTable);
    checkUnique(fixedValues, to->name);
    // Runs parallel to `fixedValues`, index by index. The pointers lead into `to->columns`, so the
    // loop below can recognise a fixed column by its address.
    QVector<const Column*> fixed;
    for (const auto& p : fixedValues)
        fixed << &to->require(p.first);

    QStringList cols, picks;
    QVector<QVariant> vals;
    for (const Column& c : to->columns) {
        // An automatic number is left out so that each copy gets a new one instead of colliding
        // with an existing row; it is written only if given as a fixed value.
        if (c.autoNumber || fixed.contains(&c))
            continue;
        if (const Column* f = from->find(c.name)) {
            cols << quoteName(c.name);
            picks << quoteName(f->name);
        }
    }
    // The marks of the fixed values stand in the select list, before the where clause, so their
    // values must go into `vals` before appendWhere adds its own.
    for (int i = 0; i < fixed.size(); ++i) {
        cols << quoteName(fixed[i]->name);
        picks << QStringLiteral("?");
        vals << detail::storedValue(fixed[i]->kind, fixedValues[i].second, fixed[i]->name);
    }
    if (cols.isEmpty())
        throw DbError(QStringLiteral("数据表 %1 和 %2 没有相同的字段可以复制").arg(from->name, to->name));
    QString sql = QStringLiteral("insert into %1 (%2) select %3 from %4")
                      .arg(quoteName(to->name), cols.join(QLatin1Char(',')), picks.join(QLatin1Char(',')), quoteName(from->name));
    appendWhere(*from, where, &sql, &vals);
    // New numbers are given in the order rows arrive, so the copies keep the sequence of their
    // originals.
    sql += QStringLiteral(" order by rowid");
    return run(sql, vals);
}

} // namespace pelm
