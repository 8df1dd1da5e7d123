#include "DataSet.h"

#include "DbError.h"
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
using detail::TextCache;

// ---------------------------------------------------------------- DataSet

DataSet::DataSet(Connection* connection, const QString& name, const QString& sql, QObject* parent)
    : QObject(parent), conn_(connection), name_(name), sql_(sql)
{
    conn_->addOwner(this);
}

DataSet::~DataSet()
{
    finalizeAll();
    conn_->removeOwner(this);
}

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
    if (open_)
        close();
    sql_ = sql;
}

void DataSet::setParam(const QString& name, const QVariant& value)
{
    params_.insert(name.startsWith(QLatin1Char(':')) ? name.mid(1) : name, value);
}

sqlite3_stmt* DataSet::prepare(const QString& sql, Prepared& slot, bool* fresh)
{
    sqlite3* db = conn_->handle();
    if (fresh)
        *fresh = false;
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
    if (!st)
        fail(QStringLiteral("SQL 为空"));
    if (tail && QByteArray(tail).trimmed().size() > 0 && QByteArray(tail).trimmed() != ";") {
        sqlite3_finalize(st);
        fail(QStringLiteral("一次只能执行一条 SQL 语句"));
    }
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
    analysedSql_ = sql_;
    selectSql_ = sql_;
    editable_ = false;
    table_.clear();
    const int n = sqlite3_column_count(st);
    if (n == 0)
        return;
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
    selectSql_ = m.captured(0) + quoteName(table_) + QStringLiteral(".rowid, ") + sql_.mid(m.capturedEnd(0));
}

void DataSet::open()
{
    if (open_)
        close();
    if (sql_.trimmed().isEmpty())
        fail(QStringLiteral("没有设置 SQL"));

    // The first run decides whether the row id can be read beside the fields.
    if (analysedSql_ != sql_ || selectStmt_.generation != conn_->generation() || !selectStmt_.stmt) {
        Prepared probe;
        sqlite3_stmt* st = prepare(sql_, probe);
        analyse(st);
        sqlite3_finalize(probe.stmt);
    }
    // A statement that is run again keeps its fields; they are only read when it is (re)prepared,
    // and before binding, so that a failing bind never leaves the fields of another SQL behind.
    const bool reused = selectStmt_.stmt && selectStmt_.generation == conn_->generation()
        && selectStmt_.sql == selectSql_;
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
            const char* origin = sqlite3_column_origin_name(st, i + offset);
            origins_ << (origin ? QString::fromUtf8(origin) : QString());
        }
        layout_.reset();
    }
    bindParams(st);
    openedParams_ = params_;

    rows_.clear();
    // Only a long result pays for the text caches; a lookup of a row or two reads straight.
    constexpr size_t kCachedFrom = 64;
    std::vector<TextCache> caches;
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        Row r;
        if (editable_)
            r.rowid = sqlite3_column_int64(st, 0);
        if (rows_.size() == kCachedFrom)
            caches.resize(n);
        // Built in place: no default values made first and then overwritten.
        r.values.reserve(n);
        for (int i = 0; i < n; ++i)
            r.values.append(readColumn(st, i + offset, caches.empty() ? nullptr : &caches[i]));
        rows_.push_back(std::move(r));
    }
    if (rc != SQLITE_DONE) {
        rows_.clear();
        sqlite3_reset(st);
        conn_->raise(rc, sql_);
    }
    sqlite3_reset(st);

    open_ = true;
    state_ = State::Browse;
    pendingDeletes_.clear();
    rebuildVisible();
    cur_ = 0;
    emit reset();
    emit currentChanged(currentRow());
}

void DataSet::close()
{
    if (!open_)
        return;
    open_ = false;
    state_ = State::Inactive;
    rows_.clear();
    visible_.clear();
    pendingDeletes_.clear();
    cur_ = -1;
    editIndex_ = -1;
    emit reset();
}

bool DataSet::refreshRow(const QString& field, const QVariant& value)
{
    requireOpen();
    if (!editable_)
        fail(QStringLiteral("只有单表的数据集才能重读一行"));
    const int f = requireField(field);
    for (int v = 0; v < static_cast<int>(visible_.size()); ++v) {
        Row& r = rows_[visible_[v]];
        if (!Filter::matches({field, Filter::Op::Equal, value, {}}, r.values[f]))
            continue;
        refetch(r);
        emit rowChanged(v);
        return true;
    }
    return false;
}

void DataSet::requery()
{
    const int keep = cur_;
    open();
    if (keep > 0)
        moveTo(qMin(keep, recordCount() - 1));
}

int DataSet::execSql()
{
    if (sql_.trimmed().isEmpty())
        fail(QStringLiteral("没有设置 SQL"));
    sqlite3_stmt* st = prepare(sql_, execStmt_);
    bindParams(st);
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
    }
    sqlite3_reset(st);
    if (rc != SQLITE_DONE)
        conn_->raise(rc, sql_);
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
    return v.isNull() ? 0.0 : v.toDouble();
}

// ---------------------------------------------------------------- reads that leave the data set alone

sqlite3_stmt* DataSet::prepareLookup(const Params& params)
{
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
    for (int i : visible_)
        out.emplace_back(l, rows_[i].values);
    return out;
}

Record DataSet::current() const
{
    requireOpen();
    if (state_ == State::Edit || state_ == State::Insert)
        return Record(layout(), buffer_.values);
    if (eof() || bof())
        fail(QStringLiteral("没有当前记录"));
    return Record(layout(), rows_[visible_[cur_]].values);
}

void DataSet::writesRolledBack(bool canReread)
{
    if (!open_)
        return;
    if (!canReread) {
        close();
        return;
    }
    const int keepRow = currentRow();
    const qint64 keepId = (editable_ && keepRow >= 0) ? rows_[visible_[keepRow]].rowid : 0;
    const QHash<QString, QVariant> callersParams = params_;
    try {
        // The same rows as before: with the parameters they were read with, whatever was set since.
        params_ = openedParams_;
        open();
        params_ = callersParams;
        int row = -1;
        for (int i = 0; keepId > 0 && i < recordCount(); ++i)
            if (rows_[visible_[i]].rowid == keepId)
                row = i;
        if (row < 0 && keepRow >= 0)
            row = qMin(keepRow, recordCount() - 1);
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

bool DataSet::locate(const QString& fieldName, const QVariant& value)
{
    const int col = requireField(fieldName);
    const Filter::Condition c{fieldName, Filter::Op::Equal, value, {}};
    for (int i = 0; i < recordCount(); ++i) {
        if (Filter::matches(c, rows_[visible_[i]].values[col])) {
            moveTo(i);
            return true;
        }
    }
    return false;
}

// ---------------------------------------------------------------- fields

int DataSet::fieldIndex(const QString& name) const
{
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
        return Field(buffer_.values[index], kinds_[index]);
    if (eof() || bof())
        fail(QStringLiteral("没有当前记录"));
    return Field(rows_[visible_[cur_]].values[index], kinds_[index]);
}

QVariant DataSet::value(int row, int column) const
{
    if (!open_ || row < 0 || row >= recordCount() || column < 0 || column >= fields_.size())
        return {};
    return rows_[visible_[row]].values[column];
}

// ---------------------------------------------------------------- editing

void DataSet::append()
{
    requireOpen();
    if (!editable_)
        fail(QStringLiteral("数据集不能修改"));
    if (state_ == State::Edit || state_ == State::Insert)
        post();
    buffer_ = Row{};
    buffer_.values.resize(fields_.size());
    assigned_ = QVector<bool>(fields_.size(), false);
    editIndex_ = -1;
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
        if (isEmpty()) {
            append();
            return;
        }
        fail(QStringLiteral("没有当前记录"));
    }
    editIndex_ = visible_[cur_];
    buffer_ = rows_[editIndex_];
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
    if (origins_[index].isEmpty())
        fail(QStringLiteral("字段 %1 不能修改").arg(fields_[index]));
    // Stored as the column's kind says: money in cents, dates as text or Null, yes/no as 0/1.
    buffer_.values[index] = detail::storedValue(kinds_[index], value, fields_[index]);
    assigned_[index] = true;
}

void DataSet::post()
{
    requireOpen();
    if (state_ == State::Insert) {
        Row r = buffer_;
        if (batch_) {
            r.inserted = true;
            r.assigned = assigned_;
        } else {
            writeInsert(r, assigned_);
        }
        rows_.push_back(std::move(r));
        visible_.push_back(static_cast<int>(rows_.size()) - 1);
        state_ = State::Browse;
        cur_ = recordCount() - 1;
        emit reset();
        emit currentChanged(cur_);
    } else if (state_ == State::Edit) {
        Row& target = rows_[editIndex_];
        Row r = buffer_;
        if (batch_) {
            QVector<bool> merged = target.assigned.isEmpty() ? assigned_ : target.assigned;
            for (int i = 0; i < assigned_.size(); ++i)
                merged[i] = merged[i] || assigned_[i];
            r.assigned = merged;
            r.modified = !r.inserted && std::find(merged.begin(), merged.end(), true) != merged.end();
        } else if (std::find(assigned_.begin(), assigned_.end(), true) != assigned_.end()) {
            writeUpdate(r, assigned_);
        }
        target = std::move(r);
        state_ = State::Browse;
        const auto it = std::find(visible_.begin(), visible_.end(), editIndex_);
        if (it != visible_.end())
            emit rowChanged(static_cast<int>(it - visible_.begin()));
    }
    editIndex_ = -1;
}

void DataSet::cancel()
{
    if (state_ == State::Edit || state_ == State::Insert)
        state_ = State::Browse;
    editIndex_ = -1;
}

void DataSet::deleteRow()
{
    requireOpen();
    if (!editable_)
        fail(QStringLiteral("数据集不能修改"));
    if (state_ == State::Insert) {
        cancel();
        return;
    }
    cancel();
    if (eof() || bof())
        fail(QStringLiteral("没有当前记录"));
    const int index = visible_[cur_];
    if (!rows_[index].inserted) {
        if (batch_)
            pendingDeletes_.push_back(rows_[index].rowid);
        else
            writeDelete(rows_[index].rowid);
    }
    rows_.erase(rows_.begin() + index);
    visible_.erase(visible_.begin() + cur_);
    for (int& v : visible_)
        if (v > index)
            --v;
    if (cur_ >= recordCount())
        cur_ = recordCount() - 1;
    if (cur_ < 0)
        cur_ = 0;
    emit reset();
    emit currentChanged(currentRow());
}

// Runs one write or one row read of the data set's own table; `row`, when given, reads the first result row.
void DataSet::runOnce(const QString& sql, const QVector<QVariant>& values, const std::function<void(sqlite3_stmt*)>& row)
{
    sqlite3* db = conn_->handle();
    sqlite3_stmt* st = nullptr;
    const QByteArray text = sql.toUtf8();
    int rc = sqlite3_prepare_v2(db, text.constData(), text.size(), &st, nullptr);
    if (rc != SQLITE_OK)
        conn_->raise(rc, sql);
    for (int i = 0; i < values.size(); ++i)
        bindValue(st, i + 1, values[i]);
    rc = sqlite3_step(st);
    if (rc == SQLITE_ROW && row)
        row(st);
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE && rc != SQLITE_ROW)
        conn_->raise(rc, sql);
}

void DataSet::writeInsert(Row& r, const QVector<bool>& assigned)
{
    QStringList cols, marks;
    QVector<QVariant> vals;
    for (int i = 0; i < fields_.size(); ++i) {
        if (!assigned.value(i) || origins_[i].isEmpty())
            continue;
        cols << quoteName(origins_[i]);
        marks << QStringLiteral("?");
        vals << r.values[i];
    }
    const QString sql = cols.isEmpty()
        ? QStringLiteral("insert into %1 default values").arg(quoteName(table_))
        : QStringLiteral("insert into %1 (%2) values (%3)").arg(quoteName(table_), cols.join(QLatin1Char(',')),
                                                               marks.join(QLatin1Char(',')));
    conn_->noteWrite(this);
    runOnce(sql, vals);
    r.rowid = sqlite3_last_insert_rowid(conn_->handle());
    refetch(r);
}

void DataSet::writeUpdate(Row& r, const QVector<bool>& assigned)
{
    QStringList sets;
    QVector<QVariant> vals;
    for (int i = 0; i < fields_.size(); ++i) {
        if (!assigned.value(i) || origins_[i].isEmpty())
            continue;
        sets << quoteName(origins_[i]) + QStringLiteral("=?");
        vals << r.values[i];
    }
    if (sets.isEmpty())
        return;
    vals << r.rowid;
    conn_->noteWrite(this);
    runOnce(QStringLiteral("update %1 set %2 where rowid=?").arg(quoteName(table_), sets.join(QLatin1Char(','))), vals);
    refetch(r);
}

void DataSet::writeDelete(qint64 rowid)
{
    conn_->noteWrite(this);
    runOnce(QStringLiteral("delete from %1 where rowid=?").arg(quoteName(table_)), {QVariant(rowid)});
}

// Reads a written row back, so autonumbers and column defaults show as the file holds them.
void DataSet::refetch(Row& r)
{
    QStringList cols;
    QVector<int> at;
    for (int i = 0; i < fields_.size(); ++i) {
        if (origins_[i].isEmpty())
            continue;
        cols << quoteName(origins_[i]);
        at << i;
    }
    if (cols.isEmpty())
        return;
    runOnce(QStringLiteral("select %1 from %2 where rowid=?").arg(cols.join(QLatin1Char(',')), quoteName(table_)),
            {QVariant(r.rowid)}, [&](sqlite3_stmt* st) {
                for (int k = 0; k < at.size(); ++k)
                    r.values[at[k]] = readColumn(st, k);
            });
}

// ---------------------------------------------------------------- filter

void DataSet::rebuildVisible()
{
    visible_.clear();
    visible_.reserve(rows_.size());
    const bool on = filtered_ && !filter_.isEmpty();
    // Field names are resolved once per refilter, not once per row.
    QVector<QVector<int>> cols;  // per condition: its field, then its alternative fields
    if (on) {
        for (const Filter::Condition& c : filter_.conditions()) {
            QVector<int> any;
            for (const QString& f : QStringList{c.field} + c.orFields) {
                const int i = fieldIndex(f);
                if (i < 0)
                    fail(QStringLiteral("过滤条件中没有字段 %1").arg(f));
                any << i;
            }
            cols << any;
        }
    }
    const auto& conds = filter_.conditions();
    for (int r = 0; r < static_cast<int>(rows_.size()); ++r) {
        bool keep = true;
        for (int k = 0; on && keep && k < cols.size(); ++k) {
            keep = false;
            for (int i : cols[k])
                keep = keep || Filter::matches(conds[k], rows_[r].values[i]);
        }
        if (keep)
            visible_.push_back(r);
    }
}

void DataSet::setFilter(const Filter& filter)
{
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
    for (const Row& r : rows_)
        if (r.inserted || r.modified)
            return true;
    return state_ == State::Edit || state_ == State::Insert;
}

void DataSet::updateBatch()
{
    requireOpen();
    if (state_ == State::Edit || state_ == State::Insert)
        post();
    Transaction tx(*conn_);
    for (qint64 id : pendingDeletes_)
        writeDelete(id);
    for (Row& r : rows_) {
        if (r.inserted)
            writeInsert(r, r.assigned);
        else if (r.modified)
            writeUpdate(r, r.assigned);
    }
    tx.commit();
    pendingDeletes_.clear();
    for (Row& r : rows_) {
        r.inserted = r.modified = false;
        r.assigned.clear();
    }
}

void DataSet::cancelBatch()
{
    if (open_)
        requery();
}

} // namespace pelm
