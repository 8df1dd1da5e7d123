#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <QVector>
#include <cstdint>
#include <memory>
#include <vector>

struct sqlite3_stmt;

namespace pelm {

// The loaded rows of a data set, packed much as the database packs them: one record per row, a
// type byte per column followed by the values that need bytes (texts as their UTF-8 bytes, small
// numbers in one to four bytes, flags and zeros in none), laid end to end in large blocks. A value
// becomes a QVariant or QString only when it is read, so a list of 100 000 orders costs about what
// its table costs on disk instead of a variant and a string per field.
//
// Rows live in slots that never move: an edited row is written again at the end and its slot
// pointed there; a removed slot stays, marked dead, so that every view of the rows keeps its indexes.
class RowStore {
public:
    enum class Type : quint8 { Null, Integer, Real, Text, Blob };

    // One value as stored: numbers in place, texts and blobs as bytes inside the store (valid until
    // the store is cleared).
    struct Cell {
        Type type = Type::Null;
        qint64 integer = 0;
        double real = 0;
        const char* bytes = nullptr;
        int size = 0;
        bool isNull() const { return type == Type::Null; }
    };

    explicit RowStore(int columns = 0);
    RowStore(const RowStore&) = delete;
    RowStore& operator=(const RowStore&) = delete;

    // Drops every row and sets the number of columns.
    void reset(int columns);
    int columnCount() const { return columns_; }
    // Slots in use, dead ones included.
    int slotCount() const { return static_cast<int>(slots_.size()); }
    bool alive(int slot) const { return slots_[slot].record != nullptr; }

    // Appends the current row of a stepped statement (its columns from `first` on); returns the slot.
    int appendFrom(sqlite3_stmt* st, int first, qint64 rowid);
    int append(const QVector<QVariant>& values, qint64 rowid);
    // Appends those columns of another store's row, in that order, as they are stored there.
    int appendCells(const RowStore& from, int slot, const std::vector<int>& columns);
    // Writes a row's values anew (the old bytes stay unused until the store is reset).
    void replace(int slot, const QVector<QVariant>& values);
    void remove(int slot);

    qint64 rowid(int slot) const { return slots_[slot].rowid; }
    void setRowid(int slot, qint64 id) { slots_[slot].rowid = id; }

    Cell cell(int slot, int column) const;
    QVariant value(int slot, int column) const;
    QVector<QVariant> values(int slot) const;
    static QVariant toVariant(const Cell& c);

    // Bytes held in blocks (for the benchmark's accounting).
    size_t blockBytes() const { return blockBytes_; }

private:
    struct Slot {
        const quint8* record = nullptr;
        qint64 rowid = 0;
    };

    void beginRecord();
    void grow(size_t more);
    quint8* room(size_t n);
    void putNull();
    void putInteger(qint64 v);
    void putReal(double v);
    void putText(const char* p, int size, bool blob = false);
    void putVariant(const QVariant& v);
    void putCell(const Cell& c);
    const quint8* commit();
    const quint8* locate(const quint8* record, int column) const;
    static Cell decode(quint8 tag, const quint8* payload);

    int columns_ = 0;
    std::vector<Slot> slots_;
    // Where each value of the row read last begins: reading a row's fields one by one (a lookup, a
    // grid painting a row) walks its type bytes once.
    mutable const quint8* lastRecord_ = nullptr;
    mutable const quint8* cachedRecord_ = nullptr;
    mutable std::vector<const quint8*> cachedAt_;
    std::vector<std::unique_ptr<quint8[]>> blocks_;
    quint8* free_ = nullptr;  // next free byte of the last block
    quint8* end_ = nullptr;   // end of the last block
    size_t left_ = 0;         // bytes left in the last block
    size_t blockBytes_ = 0;

    // The record being written: its start, the next payload byte, the next column.
    quint8* rec_ = nullptr;
    quint8* pos_ = nullptr;
    int col_ = 0;
};

} // namespace pelm
