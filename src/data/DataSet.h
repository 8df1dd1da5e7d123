#pragma once

#include "Connection.h"
#include "Filter.h"
#include "Record.h"

#include <QDate>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace pelm {

class RowSet;
class RowStore;

// A named query or data set of the data module: SQL with named parameters (":name"), a client-side
// copy of its rows with a cursor, a filter, and append/edit/post/delete on single-table selects.
// Statements (insert, update, delete) run through execSql(); one-off sums through scalar().
// first/exists/all read with a statement of their own and leave the loaded rows, cursor, parameters and
// filter alone, so a grid showing the data set keeps its rows and its current row.
// The loaded rows are kept packed (RowStore) and shared with the other data sets that run the same
// select with the same parameter values (RowSet): each has its own filter, cursor and grid; a row
// posted, edited or deleted through one shows in all; opening one again while the file is unchanged
// reads nothing, and opening one after a change reads the rows again for all of them.
class DataSet : public QObject, public StatementOwner {
    Q_OBJECT
public:
    enum class State { Inactive, Browse, Edit, Insert };

    DataSet(Connection* connection, const QString& name, const QString& sql = {}, QObject* parent = nullptr);
    ~DataSet() override;
    void releaseStatements() override { finalizeAll(); }
    // After a rolled-back write the rows are read again (the cursor kept near where it was), or dropped.
    void writesRolledBack(bool canReread) override;

    const QString& name() const { return name_; }
    Connection* connection() const { return conn_; }

    // SQL and parameters. Changing the SQL closes an open data set.
    void setSql(const QString& sql);
    const QString& sql() const { return sql_; }
    void setParam(const QString& name, const QVariant& value);
    QVariant param(const QString& name) const { return params_.value(name); }
    void clearParams() { params_.clear(); }

    // Runs the select and loads its rows; the cursor is on the first row.
    void open();
    void close();
    bool isOpen() const { return open_; }
    // Whether this data set and the other show one loaded row set.
    bool sharesRowsWith(const DataSet& other) const { return open_ && other.open_ && set_ == other.set_; }
    // Re-runs the select with the same SQL, parameters and filter.
    void requery();
    // Reads the loaded row whose field equals the value again from its table, where it stays listed
    // whether or not it still meets the select (a correction shown at once, dropped at the next
    // open). Single-table data sets only; false when no loaded row matches.
    bool refreshRow(const QString& field, const QVariant& value);

    // Reads that leave the data set as it is: the object's SQL run with exactly these parameters (a
    // parameter without a value, or a value for no parameter, is an error). No default for first():
    // first() without arguments moves the cursor.
    std::optional<Record> first(const Params& params);
    bool exists(const Params& params = {});
    std::vector<Record> all(const Params& params = {});
    // The loaded (visible, filtered) rows as they are, without moving the cursor.
    std::vector<Record> rows() const;
    // Those fields of the loaded (visible, filtered) rows, in their order, packed as they are held
    // here and detached from this data set: what a printout of a long list keeps instead of a record
    // per row. Empty while closed; throws DbError naming a field the data set does not have.
    std::shared_ptr<const RowStore> copyRows(const QStringList& fields) const;
    // The current row (the edit buffer while editing); throws when there is none.
    Record current() const;

    // Runs a statement; returns the number of rows it changed.
    int execSql();
    // Runs a select and returns the first field of its first row as a number; no row or Null reads 0.
    double scalar();
    // The same, as the raw value (Null when there is no row).
    QVariant scalarValue();

    // Cursor over the visible (filtered) rows.
    int recordCount() const { return open_ ? static_cast<int>(visible_.size()) : 0; }
    bool isEmpty() const { return recordCount() == 0; }
    bool eof() const { return recordCount() == 0 || cur_ >= recordCount(); }
    bool bof() const { return recordCount() == 0 || cur_ < 0; }
    void first();
    void last();
    void next();
    void prior();
    bool moveTo(int row);  // row of the visible rows; false when out of range
    int currentRow() const { return (eof() || bof()) ? -1 : cur_; }
    // Open, not empty and on a row: what a button acting on the current row needs.
    bool hasCurrent() const { return isOpen() && !isEmpty() && currentRow() >= 0; }
    // Moves to the first visible row whose field equals the value; false (cursor unchanged) when none.
    bool locate(const QString& field, const QVariant& value);

    // Fields of the result.
    int fieldCount() const { return fields_.size(); }
    const QStringList& fieldNames() const { return fields_; }
    QString fieldName(int i) const { return fields_.value(i); }
    int fieldIndex(const QString& name) const;  // -1 when absent
    ColumnKind columnKind(int i) const { return kinds_.value(i, ColumnKind::Unknown); }
    // The current row's field (the edit buffer while editing). Throws when there is no current row.
    Field field(const QString& name) const;
    Field field(int index) const;
    // Any visible row's value, for grid models.
    QVariant value(int row, int column) const;

    // Editing the current row or a new one.
    State state() const { return state_; }
    bool isEditable() const { return editable_; }
    void append();
    void edit();  // on an empty data set this appends
    void setField(const QString& name, const QVariant& value);
    void setField(int index, const QVariant& value);
    void post();
    void cancel();
    void deleteRow();

    // Client-side filter over the loaded rows.
    void setFilter(const Filter& filter);
    const Filter& filter() const { return filter_; }
    void setFiltered(bool on);
    bool filtered() const { return filtered_; }

    // Batch mode (set before opening): posts and deletes stay in the data set until updateBatch() writes
    // them all; its rows are not shared.
    void setBatchMode(bool on) { batch_ = on; }
    bool batchMode() const { return batch_; }
    bool hasPendingChanges() const;
    void updateBatch();
    void cancelBatch();

signals:
    void reset();               // opened, closed, refiltered, rows added or removed
    void rowChanged(int row);   // a visible row's values changed
    void currentChanged(int row);

private:
    // Batch mode: what a loaded row still owes the file.
    struct Pending {
        bool inserted = false;  // not yet in the table
        bool modified = false;  // changed since loaded
        QVector<bool> assigned; // columns written
    };

    struct Prepared;
    sqlite3_stmt* prepare(const QString& sql, Prepared& slot, bool* fresh = nullptr);
    sqlite3_stmt* prepareLookup(const Params& params);
    std::shared_ptr<const RecordLayout> layout() const;
    void bindParams(sqlite3_stmt* st) const;
    QString shareKey(sqlite3_stmt* st) const;
    void analyse(sqlite3_stmt* st);
    void load(sqlite3_stmt* st, RowSet& set);
    void detach();
    void rebuildVisible();
    bool matchesFilter(int slot) const;
    int requireField(const QString& name) const;
    void requireOpen() const;
    void runOnce(const QString& sql, const QVector<QVariant>& values,
                 const std::function<void(sqlite3_stmt*)>& row = {});
    void writeInsert(QVector<QVariant>& values, qint64& rowid, const QVector<bool>& assigned);
    void writeUpdate(QVector<QVariant>& values, qint64 rowid, const QVector<bool>& assigned);
    void writeDelete(qint64 rowid);
    void refetch(QVector<QVariant>& values, qint64 rowid);
    void finalizeAll();
    [[noreturn]] void fail(const QString& message) const;

    // What the other data sets sharing the rows are told.
    void sharedRowAdded(int slot);
    void sharedRowChanged(int slot);
    void sharedRowRemoved(int slot);
    void sharedRowsReloaded();
    template <class F> void forOthers(F f);

    Connection* conn_;
    QString name_;
    QString sql_;
    QHash<QString, QVariant> params_;

    struct Prepared {
        sqlite3_stmt* stmt = nullptr;
        quint64 generation = 0;
        QString sql;
    };
    Prepared selectStmt_;
    Prepared execStmt_;
    Prepared lookupStmt_;  // first/exists/all
    std::shared_ptr<const RecordLayout> lookupLayout_;
    QStringList lookupParams_;
    QHash<QString, QVariant> openedParams_;  // what the loaded rows were read with
    mutable std::shared_ptr<const RecordLayout> layout_;  // of the loaded rows, made on first use

    bool open_ = false;
    QStringList fields_;
    QHash<QString, int> fieldIndex_;  // fields_ by name, for field(name) on every read
    QVector<ColumnKind> kinds_;
    QVector<QString> origins_;  // the table column behind each field ('' for expressions)
    QString table_;
    bool editable_ = false;
    QString analysedSql_;
    QString selectSql_;  // the SQL actually run (with the row id in front when editable)

    std::shared_ptr<RowSet> set_;  // the loaded rows, maybe shared
    std::vector<int> visible_;      // slots of the row set's store, in order
    int cur_ = -1;

    State state_ = State::Inactive;
    QVector<QVariant> buffer_;  // the row being edited or inserted
    QVector<bool> assigned_;
    int editSlot_ = -1;  // slot of the row being edited

    Filter filter_;
    bool filtered_ = false;

    bool batch_ = false;
    QHash<int, Pending> pending_;  // by slot
    std::vector<qint64> pendingDeletes_;
};

} // namespace pelm
