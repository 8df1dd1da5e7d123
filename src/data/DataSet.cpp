/*
 * Runs a SQL select, keeps its rows in a RowSet, and offers a cursor, a filter and row editing
 * over them, with edits written back by row id. open() analyses and prepares the statement, then
 * takes over rows another data set holds or loads them; visible_ maps list positions to slots of
 * that shared store, and the cursor counts positions in visible_. Edits collect in buffer_ until
 * post() writes them or, in batch mode, leaves them in pending_ for updateBatch(). The other data
 * sets on the same rows are then told by slot. Prepared statements stay usable for one generation
 * of the connection only.
 */
#include "DataSet.h"

#include "DbError.h"
#include "RowSet.h"
#include "SqlDetail.h"
#include "Values.h"

#include <QRegularExpression>
#include <cstring>
#include <sqlite3.h>

namespace pelm {

using detail::bindValue;
using detail::kindFromDeclType;
using detail::quoteName;
using detail::readColumn;

// ---------------------------------------------------------------- DataSet

DataSet::DataSet(Connection* connection, const QString& name, const QString& sql, QObject* parent)
    : QObject(parent), conn_(connection), name_(name), sql_(sql)
{
    // Registration lets the connection tell this object to release its statements and report
    // rollbacks. The connection must outlive the data set, because the destructor calls it again.
    conn_->addOwner(this);
}

// Leaves the row set first, so that no other data set can still notify this object, and finalizes
// the statements while it is still registered as their owner.
DataSet::~DataSet()
{
    detach();
    finalizeAll();
    conn_->removeOwner(this);
}

// An emptied slot holds a null statement, so a second call does nothing and the next prepare()
// compiles anew.
void DataSet::finalizeAll()
{
    for (Prepared* p : {&selectStmt_, &execStmt_, &lookupStmt_}) {
        if (p->stmt)
            sqlite3_finalize(p->stmt);
        p->stmt = nullptr;
        p->sql.clear();
    }
}

void DataSet::fail(const QString& message) const
{
    throw DbError(QStringLiteral("%1：%2").arg(name_, message));
}

void DataSet::setSql(const QString& sql)
{
    // Rows of the old SQL are dropped before the text changes. Parameter values stay, so a name
    // used by both texts keeps its value.
    if (open_)
        close();
    sql_ = sql;
}

void DataSet::setParam(const QString& name, const QVariant& value)
{
    // Stored without the leading colon, since bindParams() looks names up with their first
    // character cut off; ":id" and "id" set the same parameter.
    params_.insert(name.startsWith(QLatin1Char(':')) ? name.mid(1) : name, value);
}

// Returns the slot's statement ready for binding, compiling only when the text or the connection's
// generation has changed. `fresh` tells the caller that what it cached about the statement's
// columns and parameters is out of date.
sqlite3_stmt* DataSet::prepare(const QString& sql, Prepared& slot, bool* fresh)
{
    // Comes first because it opens a closed connection; the generation compared below then belongs
    // to the connection that will run the statement.
    sqlite3* db = conn_->handle();
    if (fresh)
        *fresh = false;
    // sqlite3_reset() keeps the old bindings, so they are cleared separately and no value of the
    // last run lingers.
    if (slot.stmt && slot.generation == conn_->generation() && slot.sql == sql) {
        sqlite3_reset(slot.stmt);
        sqlite3_clear_bindings(slot.stmt);
        return slot.stmt;
    }
    if (slot.stmt)
        sqlite3_finalize(slot.stmt);
    slot.stmt = nullptr;
    const QByteArray text = sql.toUtf8();
    const char* tail = nullptr;
    sqlite3_stmt* st = nullptr;
    const int rc = sqlite3_prepare_v2(db, text.constData(), text.size(), &st, &tail);
    if (rc != SQLITE_OK)
        conn_->raise(rc, sql);
    // SQLite reports success with a null statement when the text holds only blanks or comments.
    if (!st)
        fail(QStringLiteral("SQL 为空"));
    // SQLite compiles just the first statement and points `tail` at the rest, which would
    // otherwise go unrun without notice. A lone extra semicolon is let through.
    if (tail && QByteArray(tail).trimmed().size() > 0 && QByteArray(tail).trimmed() != ";") {
        sqlite3_finalize(st);
        fail(QStringLiteral("一次只能执行一条 SQL 语句"));
    }
    // The slot is filled only after the checks have passed, so a refused text leaves it empty.
    slot.stmt = st;
    slot.generation = conn_->generation();
    slot.sql = sql;
    if (fresh)
        *fresh = true;
    return st;
}

void DataSet::bindParams(sqlite3_stmt* st) const
{
    const int n = sqlite3_bind_parameter_count(st);
    // SQLite numbers parameters from 1. A name used twice in the SQL has one number, so it is
    // bound once; a bare "?" has no name and is refused.
    for (int i = 1; i <= n; ++i) {
        const char* raw = sqlite3_bind_parameter_name(st, i);
        if (!raw)
            fail(QStringLiteral("参数必须有名称"));
        const QString pname = QString::fromUtf8(raw + 1);
        const auto it = params_.constFind(pname);
        if (it == params_.constEnd())
            fail(QStringLiteral("参数 %1 没有赋值").arg(pname));
        const int rc = bindValue(st, i, it.value());
        if (rc != SQLITE_OK)
            conn_->raise(rc);
    }
}

// Finds out whether the select reads one table column for column, so its rows can be edited.
void DataSet::analyse(sqlite3_stmt* st)
{
    // The read-only outcome is set up first, so each early return below leaves the rows uneditable
    // and the SQL to run unchanged.
    analysedSql_ = sql_;
    selectSql_ = sql_;
    editable_ = false;
    table_.clear();
    const int n = sqlite3_column_count(st);
    if (n == 0)
        return;
    // Plain text tests that lean towards read-only: one of these words even inside a literal rules
    // out editing. A grouped, distinct or combined result row has no single table row to write
    // back to.
    const QString lower = sql_.toLower();
    static const QRegularExpression selectStart(QStringLiteral("^\\s*select\\s+"),
                                                QRegularExpression::CaseInsensitiveOption);
    const auto m = selectStart.match(sql_);
    if (!m.hasMatch() || lower.contains(QLatin1String("group by")) || lower.contains(QLatin1String("distinct"))
        || lower.contains(QLatin1String(" union ")) || lower.contains(QLatin1String(" join ")))
        return;
    // A join written in the where clause lists several tables after "from".
    static const QRegularExpression fromClause(QStringLiteral("\\sfrom\\s+(.*?)(\\swhere\\s|\\sorder\\s+by\\s|$)"),
                                               QRegularExpression::CaseInsensitiveOption
                                                   | QRegularExpression::DotMatchesEverythingOption);
    const auto fm = fromClause.match(sql_);
    if (!fm.hasMatch() || fm.captured(1).contains(QLatin1Char(',')))
        return;
    // Expressions have no table name and are skipped, but one real column is needed: "select
    // count(*) from t" leaves `table` empty and stays read-only. Columns from two tables also end
    // the analysis here.
    QString table;
    for (int i = 0; i < n; ++i) {
        const char* t = sqlite3_column_table_name(st, i);
        if (!t)
            continue;
        const QString ts = QString::fromUtf8(t);
        if (table.isEmpty())
            table = ts;
        else if (ts != table)
            return;
    }
    if (table.isEmpty())
        return;
    table_ = table;
    editable_ = true;
    // The row id goes in ahead of the fields: "select a, b from t" runs with t's rowid, a, b. That
    // is why editable data sets read their fields from column 1 on.
    selectSql_ = m.captured(0) + quoteName(table_) + QStringLiteral(".rowid, ") + sql_.mid(m.capturedEnd(0));
}

// What makes two loads give the same rows: the statement run and the value bound to each parameter.
QString DataSet::shareKey(sqlite3_stmt* st) const
{
    QString key = selectSql_;
    const int n = sqlite3_bind_parameter_count(st);
    for (int i = 1; i <= n; ++i) {
        // Cutting off the first character relies on bindParams() having run before, since it
        // refuses parameters without a name.
        const QString pname = QString::fromUtf8(sqlite3_bind_parameter_name(st, i) + 1);
        const QVariant v = params_.value(pname);
        // The type is part of the key so that the number 1 and the text "1" do not share rows;
        // Null counts as type -1. The control characters keep neighbouring parts from running
        // together.
        key += QChar(0x1f) + pname + QChar(0x1e) + QString::number(v.isNull() ? -1 : v.typeId()) + QChar(0x1e)
            + v.toString();
    }
    return key;
}

void DataSet::open()
{
    if (open_)
        close();
    if (sql_.trimmed().isEmpty())
        fail(QStringLiteral("没有设置 SQL"));

    // The first run decides whether the row id can be read beside the fields.
    if (analysedSql_ != sql_ || selectStmt_.generation != conn_->generation() || !selectStmt_.stmt) {
        // The SQL as given is compiled in a throwaway slot, because analyse() needs its columns
        // without the row id. It sets selectSql_, which is the text really run below.
        Prepared probe;
        sqlite3_stmt* st = prepare(sql_, probe);
        analyse(st);
        sqlite3_finalize(probe.stmt);
    }
    // A statement that is run again keeps its fields; they are only read when it is (re)prepared,
    // and before binding, so that a failing bind never leaves the fields of another SQL behind.
    const bool reused = selectStmt_.stmt && selectStmt_.generation == conn_->generation()
        && selectStmt_.sql == selectSql_;
    // `reused` had to be worked out before this call, which refills the slot and would make every
    // statement look reused.
    sqlite3_stmt* st = prepare(selectSql_, selectStmt_);
    const int offset = editable_ ? 1 : 0;
    const int n = sqlite3_column_count(st) - offset;
    if (!reused || fields_.size() != n) {
        fields_.clear();
        fieldIndex_.clear();
        kinds_.clear();
        origins_.clear();
        for (int i = 0; i < n; ++i) {
            fields_ << QString::fromUtf8(sqlite3_column_name(st, i + offset));
            if (!fieldIndex_.contains(fields_.last()))  // the first of two equal names wins
                fieldIndex_.insert(fields_.last(), i);
            kinds_ << kindFromDeclType(sqlite3_column_decltype(st, i + offset));
            // The origin name is null for an expression. The empty string kept for it makes
            // setField() refuse the field and the write methods leave it out.
            const char* origin = sqlite3_column_origin_name(st, i + offset);
            origins_ << (origin ? QString::fromUtf8(origin) : QString());
        }
        // layout() builds a new one from the new fields when next asked.
        layout_.reset();
    }
    bindParams(st);
    // Kept for writesRolledBack(), which must read the same rows again even when the caller has
    // set other values since.
    openedParams_ = params_;

    // Rows another data set holds for the same select and values are taken as they are while they
    // still hold what the file holds, and read again (for every data set holding them) when not.
    std::shared_ptr<RowSet> set;
    if (!batch_) {
        const QString key = shareKey(st);
        set = RowSet::find(conn_, key);
        // Rows with another number of columns would not fit fields_, so they are treated as not
        // found and a new row set is made.
        if (set && set->store.columnCount() != n)
            set.reset();
        if (set && set->isCurrent()) {
            sqlite3_reset(st);
        } else if (set) {
            // Whether it succeeds or not, the others show what the row set now holds.
            const std::vector<DataSet*> others = set->members;
            try {
                load(st, *set);
            } catch (...) {
                // The lists of the others still name slots of the rows load() has thrown away, so
                // they are rebuilt before the error travels on.
                for (DataSet* d : others)
                    d->sharedRowsReloaded();
                throw;
            }
            for (DataSet* d : others)
                d->sharedRowsReloaded();
        } else {
            set = std::make_shared<RowSet>(conn_, key, true);
            load(st, *set);
        }
    } else {
        // Batch rows hold changes the file does not have yet, so they get a row set of their own
        // and never take part in sharing.
        set = std::make_shared<RowSet>(conn_, QString(), false);
        load(st, *set);
    }
    // Joined only after the rows are in. An earlier row set was left in close() above, so a
    // failing load leaves this data set closed.
    set_ = std::move(set);
    set_->members.push_back(this);

    open_ = true;
    state_ = State::Browse;
    // Unwritten batch changes end here too; cancelBatch() relies on that.
    pending_.clear();
    pendingDeletes_.clear();
    rebuildVisible();
    cur_ = 0;
    emit reset();
    emit currentChanged(currentRow());
}

// Steps the bound select into the row set; on failure the row set holds no rows and is not reused.
void DataSet::load(sqlite3_stmt* st, RowSet& set)
{
    const int offset = editable_ ? 1 : 0;
    // `loaded` turns true again only after the last row, so a load that breaks off is not taken
    // for a complete one.
    set.loaded = false;
    set.store.reset(fields_.size());
    // The file's data version is read while the select holds its read lock: no second lock for it.
    std::optional<qint64> version;
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        // Set at the first row and kept from then on. A select that gives no rows leaves it empty,
        // and markCurrent() is handed the empty value.
        if (!version)
            version = conn_->dataVersion();
        // Column 0 is the row id when the rows are editable; rows of a read-only select get 0.
        set.store.appendFrom(st, offset, editable_ ? sqlite3_column_int64(st, 0) : 0);
    }
    if (rc != SQLITE_DONE) {
        set.store.reset(fields_.size());
        // The error is built before the reset, as later calls on the same handle may replace the
        // engine's message.
        const DbError e = databaseError(conn_->handle(), rc, sql_);
        sqlite3_reset(st);
        throw e;
    }
    sqlite3_reset(st);
    set.loaded = true;
    set.markCurrent(version);
}

// The member list holds raw pointers, so this one is taken out before the row set is let go;
// otherwise a later change to the rows would call a closed or destroyed data set.
void DataSet::detach()
{
    if (!set_)
        return;
    auto& m = set_->members;
    m.erase(std::remove(m.begin(), m.end(), this), m.end());
    set_.reset();
}

// Drops the rows, an open edit and unwritten batch changes without asking. SQL, parameters, filter
// and prepared statements stay, so the next open() can run the same statement without compiling
// it.
void DataSet::close()
{
    if (!open_)
        return;
    open_ = false;
    state_ = State::Inactive;
    detach();
    visible_.clear();
    visible_.shrink_to_fit();
    pending_.clear();
    pendingDeletes_.clear();
    cur_ = -1;
    editSlot_ = -1;
    emit reset();
}

// Reads one row again from the file: the first visible row whose held value equals `value`. The
// search uses the values in memory, so a row whose field has changed in the file is still found by
// its old value. Gives false when no visible row matches.
bool DataSet::refreshRow(const QString& field, const QVariant& value)
{
    requireOpen();
    if (!editable_)
        fail(QStringLiteral("只有单表的数据集才能重读一行"));
    const int f = requireField(field);
    const Filter::Condition c{field, Filter::Op::Equal, value, {}};
    RowStore& store = set_->store;
    for (int v = 0; v < static_cast<int>(visible_.size()); ++v) {
        const int slot = visible_[v];
        if (!Filter::matches(c, RowStore::toVariant(store.cell(slot, f))))
            continue;
        QVector<QVariant> values = store.values(slot);
        refetch(values, store.rowid(slot));
        store.replace(slot, values);
        // The others are told the slot and not the list position, since each data set's filter
        // gives the row its own position.
        forOthers([slot](DataSet* d) { d->sharedRowChanged(slot); });
        emit rowChanged(v);
        return true;
    }
    return false;
}

void DataSet::requery()
{
    // The place is kept by position, not by record: from row 7 in a list that shrinks to 5 rows
    // the cursor goes to row 4. In an emptied list moveTo(-1) refuses and the cursor stays where
    // open() put it.
    const int keep = cur_;
    open();
    if (keep > 0)
        moveTo(qMin(keep, recordCount() - 1));
}

int DataSet::execSql()
{
    if (sql_.trimmed().isEmpty())
        fail(QStringLiteral("没有设置 SQL"));
    // execSql() and scalarValue() share this slot; an open select keeps its own statement and
    // rows.
    sqlite3_stmt* st = prepare(sql_, execStmt_);
    bindParams(st);
    int rc;
    // Result rows are stepped over and dropped, so the statement runs to its end.
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
    }
    sqlite3_reset(st);
    if (rc != SQLITE_DONE)
        conn_->raise(rc, sql_);
    // SQLite counts the rows of the latest insert, update or delete, so after a statement of
    // another kind the number still belongs to an earlier write.
    return sqlite3_changes(conn_->handle());
}

QVariant DataSet::scalarValue()
{
    if (sql_.trimmed().isEmpty())
        fail(QStringLiteral("没有设置 SQL"));
    sqlite3_stmt* st = prepare(sql_, execStmt_);
    bindParams(st);
    const int rc = sqlite3_step(st);
    QVariant v;
    // The value is read before the reset, which ends the life of the column's memory. No row at
    // all leaves an invalid QVariant.
    if (rc == SQLITE_ROW && sqlite3_column_count(st) > 0)
        v = readColumn(st, 0);
    sqlite3_reset(st);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE)
        conn_->raise(rc, sql_);
    return v;
}

double DataSet::scalar()
{
    const QVariant v = scalarValue();
    // No row and a Null, such as a sum over no rows, both count as 0.
    return v.isNull() ? 0.0 : v.toDouble();
}

// ---------------------------------------------------------------- reads that leave the data set alone

sqlite3_stmt* DataSet::prepareLookup(const Params& params)
{
    // The values come with the call, not from params_, and the statement has its own slot, so the
    // open rows, cursor and filter stay as they are. Layout and parameter names are worked out
    // again only when the statement was compiled anew.
    if (sql_.trimmed().isEmpty())
        fail(QStringLiteral("没有设置 SQL"));
    bool fresh = false;
    sqlite3_stmt* st = prepare(sql_, lookupStmt_, &fresh);
    if (fresh || !lookupLayout_) {
        lookupLayout_ = detail::layoutOf(st);
        lookupParams_ = detail::parameterNames(st);
    }
    detail::bindNamed(conn_->handle(), st, lookupParams_, params, name_);
    return st;
}

std::optional<Record> DataSet::first(const Params& params)
{
    sqlite3_stmt* st = prepareLookup(params);
    std::vector<Record> r = detail::readRecords(conn_->handle(), st, lookupLayout_, sql_, 1);
    if (r.empty())
        return std::nullopt;
    return std::move(r.front());
}

// One step answers the question and no column is read. A select such as count(*) gives a row even
// when nothing matches, and so counts as existing.
bool DataSet::exists(const Params& params)
{
    sqlite3_stmt* st = prepareLookup(params);
    const int rc = sqlite3_step(st);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
        const DbError e = databaseError(conn_->handle(), rc, sql_);
        sqlite3_reset(st);
        throw e;
    }
    sqlite3_reset(st);
    return rc == SQLITE_ROW;
}

std::vector<Record> DataSet::all(const Params& params)
{
    sqlite3_stmt* st = prepareLookup(params);
    return detail::readRecords(conn_->handle(), st, lookupLayout_, sql_);
}

std::shared_ptr<const RecordLayout> DataSet::layout() const
{
    // Made on first use and then shared by the records handed out until open() reads new fields.
    if (!layout_)
        layout_ = std::make_shared<const RecordLayout>(fields_, kinds_);
    return layout_;
}

std::vector<Record> DataSet::rows() const
{
    std::vector<Record> out;
    if (!open_)
        return out;
    const auto l = layout();
    out.reserve(visible_.size());
    // Only rows that pass the filter, in list order. Values of an edit not yet posted are still in
    // buffer_ and do not appear.
    for (int slot : visible_)
        out.emplace_back(l, set_->store.values(slot));
    return out;
}

std::shared_ptr<const RowStore> DataSet::copyRows(const QStringList& fields) const
{
    // A closed data set gives an empty store with the right number of columns, even for unknown
    // names; once open, an unknown name throws.
    auto out = std::make_shared<RowStore>(static_cast<int>(fields.size()));
    if (!open_)
        return out;
    std::vector<int> columns;
    for (const QString& f : fields)
        columns.push_back(requireField(f));
    for (int slot : visible_)
        out->appendCells(set_->store, slot, columns);
    return out;
}

Record DataSet::current() const
{
    requireOpen();
    // During an edit or insert the record shows the values being entered, not the stored row.
    if (state_ == State::Edit || state_ == State::Insert)
        return Record(layout(), buffer_);
    if (eof() || bof())
        fail(QStringLiteral("没有当前记录"));
    return Record(layout(), set_->store.values(visible_[cur_]));
}

void DataSet::writesRolledBack(bool canReread)
{
    if (!open_)
        return;
    // With the connection closing there is nothing to read from, so the rows go instead of staying
    // on show.
    if (!canReread) {
        close();
        return;
    }
    const int keepRow = currentRow();
    // Noted before open() replaces the store. Read-only rows have no row id, so 0 stands for
    // "none" and only the position is used.
    const qint64 keepId = (editable_ && keepRow >= 0) ? set_->store.rowid(visible_[keepRow]) : 0;
    const QHash<QString, QVariant> callersParams = params_;
    try {
        // The same rows as before: with the parameters they were read with, whatever was set since.
        params_ = openedParams_;
        open();
        params_ = callersParams;
        // Looked up by row id first, since positions shift when rows vanish. If the row itself is
        // gone, the old position is used: last row 9 of ten, now nine rows, gives 8.
        int row = -1;
        for (int i = 0; keepId > 0 && i < recordCount(); ++i)
            if (set_->store.rowid(visible_[i]) == keepId)
                row = i;
        if (row < 0 && keepRow >= 0)
            row = qMin(keepRow, recordCount() - 1);
        // Row 0 needs no move, because open() has already put the cursor there.
        if (row > 0)
            moveTo(row);
    } catch (...) {
        // Rows that cannot be read again are not shown as if they were in the file.
        params_ = callersParams;
        close();
    }
}

// ---------------------------------------------------------------- cursor

void DataSet::first()
{
    // The signal goes out even when the cursor was already here, unlike in moveTo().
    cur_ = 0;
    emit currentChanged(currentRow());
}

void DataSet::last()
{
    cur_ = recordCount() - 1;
    emit currentChanged(currentRow());
}

void DataSet::next()
{
    // The cursor may go one place past the last row: with 3 rows it runs from 0 to 3 and stops.
    // prior() likewise stops at -1, one before the first.
    if (cur_ < recordCount())
        ++cur_;
    emit currentChanged(currentRow());
}

void DataSet::prior()
{
    if (cur_ >= 0)
        --cur_;
    emit currentChanged(currentRow());
}

// A row outside the list is refused and the cursor stays; moving to the row it is already on
// succeeds without a signal.
bool DataSet::moveTo(int row)
{
    if (row < 0 || row >= recordCount())
        return false;
    if (row != cur_) {
        cur_ = row;
        emit currentChanged(cur_);
    }
    return true;
}

// Searches the visible rows from the top and moves to the first match. Without a match the cursor
// does not move.
bool DataSet::locate(const QString& fieldName, const QVariant& value)
{
    const int col = requireField(fieldName);
    const Filter::Condition c{fieldName, Filter::Op::Equal, value, {}};
    // Prepared once for the whole search, so text cells are compared on their stored bytes without
    // making a QVariant for each row.
    const TextCondition text(c);
    for (int i = 0; i < recordCount(); ++i) {
        const RowStore::Cell cell = set_->store.cell(visible_[i], col);
        const bool match = (cell.type == RowStore::Type::Text && text.handlesText())
            ? text.matches(cell.bytes, cell.size)
            : Filter::matches(c, RowStore::toVariant(cell));
        if (match) {
            moveTo(i);
            return true;
        }
    }
    return false;
}

// ---------------------------------------------------------------- fields

int DataSet::fieldIndex(const QString& name) const
{
    // The exact name is tried first, then a whole-name match ignoring case. Escaping keeps a name
    // such as "count(*)" from being read as a pattern. -1 means there is no such field.
    int i = fieldIndex_.value(name, -1);
    if (i < 0)
        i = fields_.indexOf(QRegularExpression(QStringLiteral("^%1$").arg(QRegularExpression::escape(name)),
                                               QRegularExpression::CaseInsensitiveOption));
    return i;
}

int DataSet::requireField(const QString& name) const
{
    requireOpen();
    const int i = fieldIndex(name);
    if (i < 0)
        fail(QStringLiteral("没有字段 %1").arg(name));
    return i;
}

void DataSet::requireOpen() const
{
    if (!open_)
        fail(QStringLiteral("数据集没有打开"));
}

Field DataSet::field(const QString& name) const
{
    return field(requireField(name));
}

Field DataSet::field(int index) const
{
    requireOpen();
    if (index < 0 || index >= fields_.size())
        fail(QStringLiteral("没有第 %1 个字段").arg(index));
    if (state_ == State::Edit || state_ == State::Insert)
        return Field(buffer_[index], kinds_[index]);
    if (eof() || bof())
        fail(QStringLiteral("没有当前记录"));
    return Field(set_->store.value(visible_[cur_], index), kinds_[index]);
}

QVariant DataSet::value(int row, int column) const
{
    // Bad positions and a closed data set give an empty value instead of an error. Unlike field(),
    // this reads the stored row even while it is being edited.
    if (!open_ || row < 0 || row >= recordCount() || column < 0 || column >= fields_.size())
        return {};
    return set_->store.value(visible_[row], column);
}

// ---------------------------------------------------------------- editing

void DataSet::append()
{
    requireOpen();
    if (!editable_)
        fail(QStringLiteral("数据集不能修改"));
    // An unfinished edit is posted, not dropped, before the new row starts.
    if (state_ == State::Edit || state_ == State::Insert)
        post();
    // The new row lives in the buffer alone until post(), and no field counts as assigned, so the
    // table's column defaults can fill what is left unset.
    buffer_ = QVector<QVariant>(fields_.size());
    assigned_ = QVector<bool>(fields_.size(), false);
    editSlot_ = -1;
    state_ = State::Insert;
}

void DataSet::edit()
{
    requireOpen();
    if (!editable_)
        fail(QStringLiteral("数据集不能修改"));
    if (state_ == State::Edit || state_ == State::Insert)
        return;
    if (isEmpty() || eof() || bof()) {
        // Editing an empty data set starts a new row; a cursor off either end of a filled one is
        // an error.
        if (isEmpty()) {
            append();
            return;
        }
        fail(QStringLiteral("没有当前记录"));
    }
    // The slot is remembered, so post() writes to this row even when the cursor has moved on in
    // the meantime.
    editSlot_ = visible_[cur_];
    buffer_ = set_->store.values(editSlot_);
    assigned_ = QVector<bool>(fields_.size(), false);
    state_ = State::Edit;
}

void DataSet::setField(const QString& name, const QVariant& value)
{
    setField(requireField(name), value);
}

void DataSet::setField(int index, const QVariant& value)
{
    requireOpen();
    if (state_ != State::Edit && state_ != State::Insert)
        fail(QStringLiteral("数据集不在编辑状态"));
    if (index < 0 || index >= fields_.size())
        fail(QStringLiteral("没有第 %1 个字段").arg(index));
    // An expression has no column in the table to store into.
    if (origins_[index].isEmpty())
        fail(QStringLiteral("字段 %1 不能修改").arg(fields_[index]));
    // Stored as the column's kind says: money in cents, dates as text or Null, yes/no as 0/1.
    buffer_[index] = detail::storedValue(kinds_[index], value, fields_[index]);
    // Only assigned fields are written, so an update leaves the row's other columns as they are in
    // the file.
    assigned_[index] = true;
}

template <class F> void DataSet::forOthers(F f)
{
    // A copy: a data set told of a change may close or reopen.
    const std::vector<DataSet*> members = set_->members;
    for (DataSet* d : members)
        if (d != this)
            f(d);
}

// Finishes an insert or edit; in browse state nothing is written. Outside batch mode the file is
// written first and the store changed after, so a failing write throws with the state and the
// entered values still in place for another try or a cancel().
void DataSet::post()
{
    requireOpen();
    RowStore& store = set_->store;
    const bool anyAssigned = std::find(assigned_.begin(), assigned_.end(), true) != assigned_.end();
    if (state_ == State::Insert) {
        QVector<QVariant> values = buffer_;
        qint64 rowid = 0;
        // The rows still hold what the file holds once this write is in them too.
        const bool wasCurrent = !batch_ && set_->isCurrent();
        if (!batch_)
            writeInsert(values, rowid, assigned_);
        const int slot = store.append(values, rowid);
        if (batch_)
            pending_.insert(slot, Pending{true, false, assigned_});
        else if (wasCurrent)
            set_->markCurrent();
        // The new row joins this list without a filter test and becomes the current one, so the
        // user sees what was just entered. The other data sets test it against their own filters.
        visible_.push_back(slot);
        state_ = State::Browse;
        cur_ = recordCount() - 1;
        forOthers([slot](DataSet* d) { d->sharedRowAdded(slot); });
        emit reset();
        emit currentChanged(cur_);
    } else if (state_ == State::Edit) {
        const int slot = editSlot_;
        QVector<QVariant> values = buffer_;
        if (batch_) {
            Pending& p = pending_[slot];
            // Several edits of one row before the batch is written add up: field 0 assigned in the
            // first and field 2 in the second leaves both marked.
            if (p.assigned.isEmpty())
                p.assigned = assigned_;
            else
                for (int i = 0; i < assigned_.size(); ++i)
                    p.assigned[i] = p.assigned[i] || assigned_[i];
            // A row inserted in this batch stays an insert when edited again, because the insert
            // will write its latest values.
            p.modified = !p.inserted && std::find(p.assigned.begin(), p.assigned.end(), true) != p.assigned.end();
            store.replace(slot, values);
        } else if (anyAssigned) {
            // Only a row set that was current before the write is marked so afterwards; one
            // already behind the file stays that way and is read again at the next open().
            const bool wasCurrent = set_->isCurrent();
            writeUpdate(values, store.rowid(slot), assigned_);
            store.replace(slot, values);
            if (wasCurrent)
                set_->markCurrent();
        }
        state_ = State::Browse;
        editSlot_ = -1;
        if (batch_ || anyAssigned)
            forOthers([slot](DataSet* d) { d->sharedRowChanged(slot); });
        // The row keeps its place even when its new values no longer meet the filter; that is
        // settled at the next rebuildVisible().
        const auto it = std::find(visible_.begin(), visible_.end(), slot);
        if (it != visible_.end())
            emit rowChanged(static_cast<int>(it - visible_.begin()));
    }
    editSlot_ = -1;
}

void DataSet::cancel()
{
    // Nothing has to be undone in the store, since edits and new rows stay in buffer_ until
    // post(). Batch changes posted earlier remain.
    if (state_ == State::Edit || state_ == State::Insert)
        state_ = State::Browse;
    editSlot_ = -1;
}

void DataSet::deleteRow()
{
    requireOpen();
    if (!editable_)
        fail(QStringLiteral("数据集不能修改"));
    // A new row not yet posted is simply given up; no stored row is touched.
    if (state_ == State::Insert) {
        cancel();
        return;
    }
    cancel();
    if (eof() || bof())
        fail(QStringLiteral("没有当前记录"));
    const int slot = visible_[cur_];
    RowStore& store = set_->store;
    // A row inserted in this batch is not in the file yet, so removing it needs no delete there.
    const bool pendingInsert = pending_.value(slot).inserted;
    if (!pendingInsert) {
        if (batch_) {
            // The row id is saved now because the slot is removed below, before the batch is
            // written.
            pendingDeletes_.push_back(store.rowid(slot));
        } else {
            const bool wasCurrent = set_->isCurrent();
            writeDelete(store.rowid(slot));
            if (wasCurrent)
                set_->markCurrent();
        }
    }
    pending_.remove(slot);
    store.remove(slot);
    visible_.erase(visible_.begin() + cur_);
    // The cursor keeps its position and so lands on the row after the deleted one. Deleting row 4
    // of five goes to row 3; an emptied list gives 0.
    if (cur_ >= recordCount())
        cur_ = recordCount() - 1;
    if (cur_ < 0)
        cur_ = 0;
    forOthers([slot](DataSet* d) { d->sharedRowRemoved(slot); });
    emit reset();
    emit currentChanged(currentRow());
}

// ---------------------------------------------------------------- rows shared with other data sets

void DataSet::sharedRowAdded(int slot)
{
    // The row goes to the end of the list, so the cursor still stands on the same record and needs
    // no signal.
    if (!open_ || !matchesFilter(slot))
        return;
    visible_.push_back(slot);
    emit reset();
}

void DataSet::sharedRowChanged(int slot)
{
    if (!open_)
        return;
    // The filter is not applied again here, so the row neither leaves nor enters the list.
    const auto it = std::find(visible_.begin(), visible_.end(), slot);
    if (it != visible_.end())
        emit rowChanged(static_cast<int>(it - visible_.begin()));
}

void DataSet::sharedRowRemoved(int slot)
{
    if (!open_)
        return;
    // An edit whose row is gone could no longer be posted to its slot. An insert in progress is
    // not tied to a slot and goes on.
    if (state_ == State::Edit && editSlot_ == slot)
        cancel();
    const auto it = std::find(visible_.begin(), visible_.end(), slot);
    if (it == visible_.end())
        return;
    const int row = static_cast<int>(it - visible_.begin());
    visible_.erase(it);
    // A row removed above the cursor moves the rest up: on row 5, losing row 2 makes it row 4, the
    // same record.
    if (row < cur_)
        --cur_;
    if (cur_ >= recordCount())
        cur_ = recordCount() - 1;
    if (cur_ < 0)
        cur_ = 0;
    emit reset();
    emit currentChanged(currentRow());
}

// The rows were read again: the filter is applied anew and the cursor stays at its place in the list.
void DataSet::sharedRowsReloaded()
{
    if (!open_)
        return;
    // The edit's slot belongs to the rows before the reload and may now hold another record. An
    // insert survives, as its values are all in buffer_.
    if (state_ == State::Edit)
        cancel();
    const int keep = cur_;
    try {
        rebuildVisible();
    } catch (...) {
        // A filter on an unknown field throws. The list is emptied here, so the error does not
        // break the open() of the data set that caused the reload.
        visible_.clear();
    }
    cur_ = qMax(0, qMin(keep, recordCount() - 1));
    emit reset();
    emit currentChanged(currentRow());
}

// Runs one write or one row read of the data set's own table; `row`, when given, reads the first result row.
void DataSet::runOnce(const QString& sql, const QVector<QVariant>& values, const std::function<void(sqlite3_stmt*)>& row)
{
    // Compiled, stepped once and finalized in one go, since the SQL text changes with the fields
    // assigned. Values are bound by position, so their order must follow the question marks.
    sqlite3* db = conn_->handle();
    sqlite3_stmt* st = nullptr;
    const QByteArray text = sql.toUtf8();
    int rc = sqlite3_prepare_v2(db, text.constData(), text.size(), &st, nullptr);
    if (rc != SQLITE_OK)
        conn_->raise(rc, sql);
    for (int i = 0; i < values.size(); ++i)
        bindValue(st, i + 1, values[i]);
    rc = sqlite3_step(st);
    // The reader runs before the statement is finalized, while the column values are still valid.
    // One step is enough, because a row id picks at most one row.
    if (rc == SQLITE_ROW && row)
        row(st);
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE && rc != SQLITE_ROW)
        conn_->raise(rc, sql);
}

void DataSet::writeInsert(QVector<QVariant>& values, qint64& rowid, const QVector<bool>& assigned)
{
    QStringList cols, marks;
    QVector<QVariant> vals;
    // Only assigned table columns are named: a and c out of a, b, c give "(a,c) values (?,?)", and
    // b is left to its default.
    for (int i = 0; i < fields_.size(); ++i) {
        if (!assigned.value(i) || origins_[i].isEmpty())
            continue;
        cols << quoteName(origins_[i]);
        marks << QStringLiteral("?");
        vals << values[i];
    }
    // With nothing assigned there is no column list to write, and SQL has its own form for such a
    // row.
    const QString sql = cols.isEmpty()
        ? QStringLiteral("insert into %1 default values").arg(quoteName(table_))
        : QStringLiteral("insert into %1 (%2) values (%3)").arg(quoteName(table_), cols.join(QLatin1Char(',')),
                                                               marks.join(QLatin1Char(',')));
    // Noted before the write runs, so a rollback after a failure in it also reaches this data set.
    conn_->noteWrite(this);
    runOnce(sql, vals);
    // Asked for at once, because the next insert on this connection would replace it.
    rowid = sqlite3_last_insert_rowid(conn_->handle());
    refetch(values, rowid);
}

void DataSet::writeUpdate(QVector<QVariant>& values, qint64 rowid, const QVector<bool>& assigned)
{
    QStringList sets;
    QVector<QVariant> vals;
    for (int i = 0; i < fields_.size(); ++i) {
        if (!assigned.value(i) || origins_[i].isEmpty())
            continue;
        sets << quoteName(origins_[i]) + QStringLiteral("=?");
        vals << values[i];
    }
    // An update without columns is not valid SQL, so nothing is written or noted.
    if (sets.isEmpty())
        return;
    // The row id comes last, to match the question mark in the where clause.
    vals << rowid;
    conn_->noteWrite(this);
    runOnce(QStringLiteral("update %1 set %2 where rowid=?").arg(quoteName(table_), sets.join(QLatin1Char(','))), vals);
    refetch(values, rowid);
}

void DataSet::writeDelete(qint64 rowid)
{
    conn_->noteWrite(this);
    runOnce(QStringLiteral("delete from %1 where rowid=?").arg(quoteName(table_)), {QVariant(rowid)});
}

// Reads a written row back, so autonumbers and column defaults show as the file holds them.
void DataSet::refetch(QVector<QVariant>& values, qint64 rowid)
{
    // Expression fields have no column to read and keep the values they had.
    QStringList cols;
    QVector<int> at;
    for (int i = 0; i < fields_.size(); ++i) {
        if (origins_[i].isEmpty())
            continue;
        cols << quoteName(origins_[i]);
        // Maps the k-th column read to its field: with an expression as the second of three
        // fields, `at` is 0, 2.
        at << i;
    }
    if (cols.isEmpty())
        return;
    runOnce(QStringLiteral("select %1 from %2 where rowid=?").arg(cols.join(QLatin1Char(',')), quoteName(table_)),
            {QVariant(rowid)}, [&](sqlite3_stmt* st) {
                for (int k = 0; k < at.size(); ++k)
                    values[at[k]] = readColumn(st, k);
            });
}

// ---------------------------------------------------------------- filter

namespace {

// A filter condition with its column and its text form worked out once per refilter.
// The condition holds when its field, or one of its alternative fields, meets it.
struct PreparedCondition {
    // Points into the filter's own list, so these objects are built and used within one call and
    // must not outlive a change of filter_.
    const Filter::Condition* condition;
    QVector<int> columns;
    TextCondition text;
};

bool matchesAll(const RowStore& store, int slot, const std::vector<PreparedCondition>& conds)
{
    // Conditions are joined by "and", the columns inside one by "or". The first column that fits
    // settles a condition, and the first condition that fails settles the row.
    for (const PreparedCondition& c : conds) {
        bool ok = false;
        for (int column : c.columns) {
            const RowStore::Cell cell = store.cell(slot, column);
            // Texts are matched on their stored bytes; numbers, Nulls and orderings as values.
            ok = (cell.type == RowStore::Type::Text && c.text.handlesText())
                ? c.text.matches(cell.bytes, cell.size)
                : Filter::matches(*c.condition, RowStore::toVariant(cell));
            if (ok)
                break;
        }
        if (!ok)
            return false;
    }
    return true;
}

} // namespace

bool DataSet::matchesFilter(int slot) const
{
    if (!filtered_ || filter_.isEmpty())
        return true;
    std::vector<PreparedCondition> conds;
    for (const Filter::Condition& c : filter_.conditions()) {
        QVector<int> columns;
        for (const QString& f : QStringList{c.field} + c.orFields) {
            const int i = fieldIndex(f);
            // An unknown field hides the row here but throws in rebuildVisible(), because this
            // runs in the middle of another data set's post().
            if (i < 0)
                return false;
            columns << i;
        }
        conds.push_back({&c, columns, TextCondition(c)});
    }
    return matchesAll(set_->store, slot, conds);
}

void DataSet::rebuildVisible()
{
    visible_.clear();
    const RowStore& store = set_->store;
    const int slotCount = store.slotCount();
    const bool on = filtered_ && !filter_.isEmpty();
    // Field names are resolved once per refilter, not once per row.
    std::vector<PreparedCondition> conds;
    if (on) {
        for (const Filter::Condition& c : filter_.conditions()) {
            QVector<int> columns;
            for (const QString& f : QStringList{c.field} + c.orFields) {
                const int i = fieldIndex(f);
                if (i < 0)
                    fail(QStringLiteral("过滤条件中没有字段 %1").arg(f));
                columns << i;
            }
            conds.push_back({&c, columns, TextCondition(c)});
        }
    } else {
        visible_.reserve(size_t(slotCount));
    }
    // Removed rows leave dead slots behind, so with slot 1 of 0 to 2 removed the list is 0, 2. The
    // cursor is not adjusted here; callers set it afterwards.
    for (int slot = 0; slot < slotCount; ++slot)
        if (store.alive(slot) && (!on || matchesAll(store, slot, conds)))
            visible_.push_back(slot);
    if (on)
        visible_.shrink_to_fit();
}

void DataSet::setFilter(const Filter& filter)
{
    // Takes effect at once only when the data set is open and filtering is on; otherwise it waits
    // for setFiltered() or open(). Applying it cancels an open edit and returns to the first row.
    filter_ = filter;
    if (open_ && filtered_) {
        cancel();
        rebuildVisible();
        cur_ = 0;
        emit reset();
        emit currentChanged(currentRow());
    }
}

void DataSet::setFiltered(bool on)
{
    // Setting the same value again must not cost the user an open edit or the cursor's place.
    if (filtered_ == on)
        return;
    filtered_ = on;
    if (open_) {
        cancel();
        rebuildVisible();
        cur_ = 0;
        emit reset();
        emit currentChanged(currentRow());
    }
}

// ---------------------------------------------------------------- batch

bool DataSet::hasPendingChanges() const
{
    if (!pendingDeletes_.empty())
        return true;
    for (const Pending& p : pending_)
        if (p.inserted || p.modified)
            return true;
    // An open edit or insert counts even before a field has been assigned.
    return state_ == State::Edit || state_ == State::Insert;
}

void DataSet::updateBatch()
{
    requireOpen();
    if (state_ == State::Edit || state_ == State::Insert)
        post();
    RowStore& store = set_->store;
    // In the order the rows were loaded and added, as they show.
    QList<int> order = pending_.keys();
    std::sort(order.begin(), order.end());
    // A failing write leaves this scope without a commit, so the deletes, inserts and updates
    // reach the file together or not at all.
    Transaction tx(*conn_);
    // Deletes run first, so a new row may take over a unique value that a deleted row held.
    for (qint64 id : pendingDeletes_)
        writeDelete(id);
    for (int slot : order) {
        const Pending& p = pending_[slot];
        // An entry with neither flag comes from an edit posted without assigning a field, and has
        // nothing to write.
        if (!store.alive(slot) || !(p.inserted || p.modified))
            continue;
        QVector<QVariant> values = store.values(slot);
        if (p.inserted) {
            qint64 rowid = 0;
            writeInsert(values, rowid, p.assigned);
            // From now on the row has its id in the file, so later edits and deletes can address
            // it.
            store.setRowid(slot, rowid);
        } else {
            writeUpdate(values, store.rowid(slot), p.assigned);
        }
        store.replace(slot, values);
    }
    tx.commit();
    pendingDeletes_.clear();
    pending_.clear();
}

void DataSet::cancelBatch()
{
    // Reading the rows anew discards the batch: open() clears both pending lists and, for a data
    // set in batch mode, always loads from the file.
    if (open_)
        requery();
}

} // namespace pelm
