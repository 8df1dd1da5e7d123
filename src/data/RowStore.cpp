/*
 * Packs rows into large byte blocks and reads single values back out of them. A record is one type
 * byte per column followed by the payloads in column order; beginRecord opens it, one put call per
 * column fills it, and commit closes it and gives the address kept in slots_. Committed records
 * never move or change: replace writes a new one and remove only clears the slot, so slot numbers
 * stay stable and the old bytes remain until reset. Reading walks the payload sizes to find a
 * column, with the offsets of one record cached.
 */
#include "RowStore.h"

#include <cmath>
#include <cstring>
#include <sqlite3.h>

namespace pelm {

namespace {

// Type bytes. Money and counts are mostly whole numbers or whole cents, flags 0 or 1, many texts
// empty: those take no or few payload bytes; every value still reads back bit for bit.
enum Tag : quint8 {
    kNull,
    kZero,        // integer 0
    kOne,         // integer 1
    kInt8,
    kInt16,
    kInt32,
    kInt64,
    kReal,        // 8 bytes
    kRealZero,    // +0.0
    kRealWhole,   // a double equal to an int32: 4 bytes
    kRealCents,   // a double equal to int32 / 100.0: 4 bytes
    kTextEmpty,
    kText8,       // 1 length byte
    kText32,      // 4 length bytes
    kBlob32,      // 4 length bytes
};

// Payload bytes of the fixed-size tags (the variable ones are read from their length bytes).
constexpr quint8 kFixed[] = {0, 0, 0, 1, 2, 4, 8, 8, 0, 4, 4, 0, 0, 0, 0};

constexpr size_t kFirstBlock = 4 * 1024;
constexpr size_t kLargestBlock = 1024 * 1024;

inline qint32 readI32(const quint8* p)
{
    qint32 v;
    std::memcpy(&v, p, 4);
    return v;
}

// The size includes the length bytes, so it is the full step to the next payload: a five-byte
// kText8 takes 6.
inline size_t payloadSize(quint8 tag, const quint8* p)
{
    switch (tag) {
    case kText8:
        return 1 + size_t(p[0]);
    case kText32:
    case kBlob32:
        return 4 + size_t(quint32(readI32(p)));
    default:
        // Indexed by the tag itself, so kFixed must keep the order of the enum; one wrong size
        // would misplace every later column of the record.
        return kFixed[tag];
    }
}

const char kEmpty[] = "";

} // namespace

RowStore::RowStore(int columns)
{
    reset(columns);
}

void RowStore::reset(int columns)
{
    columns_ = columns;
    // The cache compares record addresses, and a block allocated after the reset may reuse an old
    // address, so the remembered pointers have to go with the blocks.
    cachedRecord_ = lastRecord_ = nullptr;
    slots_.clear();
    slots_.shrink_to_fit();
    blocks_.clear();
    free_ = end_ = rec_ = pos_ = nullptr;
    left_ = 0;
    blockBytes_ = 0;
}

void RowStore::beginRecord()
{
    // Records are written straight into the last block, type bytes first, payload after them.
    if (left_ < size_t(columns_) + 64)
        grow(size_t(columns_) + 64);
    // The type bytes take the first columns_ bytes and payloads start right behind them. Exactly
    // columns_ put calls must follow, as col_ is not checked against the end.
    rec_ = free_;
    pos_ = free_ + columns_;
    col_ = 0;
}

// Room for `more` payload bytes: a record that outgrows its block moves to a new one.
void RowStore::grow(size_t more)
{
    const size_t used = rec_ ? size_t(pos_ - rec_) : 0;
    const size_t need = used + more;
    // Blocks grow with the list, so a lookup of one row costs a few kilobytes, not a megabyte.
    const size_t next = std::min(kLargestBlock, std::max(kFirstBlock, blockBytes_));
    // The usual size follows the total allocated so far: 4096, 4096, 8192, 16384 and on up to 1
    // MiB. A value that needs more gets a block made to fit it.
    const size_t size = std::max(next, need);
    blocks_.emplace_back(new quint8[size]);
    quint8* block = blocks_.back().get();
    if (used)
        std::memcpy(block, rec_, used);
    // Only the open record is moved. Earlier blocks are kept, since committed records and cells
    // already handed out point into them.
    if (rec_) {
        rec_ = block;
        pos_ = block + used;
    }
    free_ = block;
    end_ = block + size;
    left_ = size;
    blockBytes_ += size;
}

inline quint8* RowStore::room(size_t n)
{
    // grow may move the open record, so an address from an earlier call must not be written
    // through after this one.
    if (pos_ + n > end_)
        grow(n);
    quint8* at = pos_;
    pos_ += n;
    return at;
}

void RowStore::putNull()
{
    rec_[col_++] = kNull;
}

// Takes the narrowest width that holds the value: 100 needs one byte, 200 needs two, 40000 needs
// four.
void RowStore::putInteger(qint64 v)
{
    if (v == 0 || v == 1) {
        rec_[col_++] = v == 0 ? kZero : kOne;
        return;
    }
    quint8 tag;
    size_t n;
    if (v >= INT8_MIN && v <= INT8_MAX) {
        tag = kInt8;
        n = 1;
    } else if (v >= INT16_MIN && v <= INT16_MAX) {
        tag = kInt16;
        n = 2;
    } else if (v >= INT32_MIN && v <= INT32_MAX) {
        tag = kInt32;
        n = 4;
    } else {
        tag = kInt64;
        n = 8;
    }
    // Little-endian machines only (x86-64, arm64): the low bytes come first.
    std::memcpy(room(n), &v, n);
    rec_[col_++] = tag;
}

void RowStore::putReal(double v)
{
    if (v == 0.0 && !std::signbit(v)) {
        rec_[col_++] = kRealZero;
        return;
    }
    // -0.0 equals 0 but is kept as it is, in eight bytes.
    if (v != 0.0 && std::isfinite(v) && std::fabs(v) < 2147483647.0) {
        // The range test above keeps this cast defined; NaN and infinities never reach it and are
        // stored in eight bytes.
        const qint32 whole = static_cast<qint32>(v);
        if (static_cast<double>(whole) == v) {
            std::memcpy(room(4), &whole, 4);
            rec_[col_++] = kRealWhole;
            return;
        }
        if (std::fabs(v) < 21474836.0) {
            // Below 21474836 the cents fit an int32. 12.34 gives 1234, and 1234 / 100.0 is the
            // same double, so four bytes do; 12.345 does not come back equal and falls through to
            // eight.
            const qint32 cents = static_cast<qint32>(std::llround(v * 100.0));
            if (static_cast<double>(cents) / 100.0 == v) {
                std::memcpy(room(4), &cents, 4);
                rec_[col_++] = kRealCents;
                return;
            }
        }
    }
    std::memcpy(room(8), &v, 8);
    rec_[col_++] = kReal;
}

void RowStore::putText(const char* p, int size, bool blob)
{
    // An empty blob skips this and is written as kBlob32 with length 0, so it reads back as a blob
    // and not as text.
    if (!blob && size == 0) {
        rec_[col_++] = kTextEmpty;
        return;
    }
    if (!blob && size < 256) {
        quint8* at = room(1 + size_t(size));
        at[0] = static_cast<quint8>(size);
        std::memcpy(at + 1, p, size_t(size));
        rec_[col_++] = kText8;
        return;
    }
    quint8* at = room(4 + size_t(size));
    const qint32 n = size;
    std::memcpy(at, &n, 4);
    // An empty blob may come with a null pointer, which memcpy must not be given even for zero
    // bytes.
    if (size > 0)
        std::memcpy(at + 4, p, size_t(size));
    rec_[col_++] = blob ? kBlob32 : kText32;
}

void RowStore::putVariant(const QVariant& v)
{
    if (v.isNull() || !v.isValid()) {
        putNull();
        return;
    }
    // The original variant type is not kept: booleans and integers of every width read back as
    // qlonglong, floats as double, and whatever the default branch takes, such as a date, as text.
    switch (v.typeId()) {
    case QMetaType::Bool:
        putInteger(v.toBool() ? 1 : 0);
        return;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
        putInteger(v.toLongLong());
        return;
    case QMetaType::Double:
    case QMetaType::Float:
        putReal(v.toDouble());
        return;
    case QMetaType::QByteArray: {
        const QByteArray b = v.toByteArray();
        putText(b.constData(), static_cast<int>(b.size()), true);
        return;
    }
    default: {
        const QByteArray s = v.toString().toUtf8();
        putText(s.constData(), static_cast<int>(s.size()));
        return;
    }
    }
}

void RowStore::putCell(const Cell& c)
{
    switch (c.type) {
    case Type::Null: putNull(); return;
    case Type::Integer: putInteger(c.integer); return;
    case Type::Real: putReal(c.real); return;
    case Type::Text: putText(c.bytes, c.size); return;
    case Type::Blob: putText(c.bytes, c.size, true); return;
    }
}

// Moves free_ past the record, which makes it permanent. Clearing rec_ tells the next grow that
// there is no open record to carry over.
const quint8* RowStore::commit()
{
    const quint8* at = rec_;
    free_ = pos_;
    left_ = size_t(end_ - pos_);
    rec_ = pos_ = nullptr;
    return at;
}

int RowStore::appendFrom(sqlite3_stmt* st, int first, qint64 rowid)
{
    beginRecord();
    for (int i = 0; i < columns_; ++i) {
        // One call per value that locks the connection; the value is read at once, on this thread.
        sqlite3_value* v = sqlite3_column_value(st, first + i);
        switch (sqlite3_value_type(v)) {
        case SQLITE_INTEGER:
            putInteger(sqlite3_value_int64(v));
            break;
        case SQLITE_FLOAT:
            putReal(sqlite3_value_double(v));
            break;
        case SQLITE_TEXT: {
            // The text is fetched before its byte count, because fetching may convert the value to
            // UTF-8 and the count must be that of the converted form.
            const char* p = reinterpret_cast<const char*>(sqlite3_value_text(v));
            putText(p, sqlite3_value_bytes(v));
            break;
        }
        case SQLITE_BLOB: {
            const char* p = static_cast<const char*>(sqlite3_value_blob(v));
            putText(p, sqlite3_value_bytes(v), true);
            break;
        }
        default:
            putNull();
            break;
        }
    }
    slots_.push_back({commit(), rowid});
    return static_cast<int>(slots_.size()) - 1;
}

int RowStore::append(const QVector<QVariant>& values, qint64 rowid)
{
    beginRecord();
    // A short list is padded with Null and surplus values are ignored, so the record always has
    // columns_ type bytes.
    for (int i = 0; i < columns_; ++i)
        putVariant(i < values.size() ? values[i] : QVariant());
    slots_.push_back({commit(), rowid});
    return static_cast<int>(slots_.size()) - 1;
}

// Column i of the new row comes from source column columns[i]: {2, 0} puts source column 2 first.
// An index outside the source, such as -1, gives Null. The row keeps the source's rowid.
int RowStore::appendCells(const RowStore& from, int slot, const std::vector<int>& columns)
{
    beginRecord();
    for (int i = 0; i < columns_; ++i)
        putCell(i < int(columns.size()) ? from.cell(slot, columns[size_t(i)]) : Cell{});
    slots_.push_back({commit(), from.rowid(slot)});
    return static_cast<int>(slots_.size()) - 1;
}

void RowStore::replace(int slot, const QVector<QVariant>& values)
{
    beginRecord();
    for (int i = 0; i < columns_; ++i)
        putVariant(i < values.size() ? values[i] : QVariant());
    // The slot keeps its number and rowid and only points elsewhere. The old address is not reused
    // before reset, so the read cache cannot mistake the new record for it.
    slots_[slot].record = commit();
}

void RowStore::remove(int slot)
{
    if (slots_[slot].record == cachedRecord_ || slots_[slot].record == lastRecord_)
        cachedRecord_ = lastRecord_ = nullptr;
    // The slot stays in the list so that later slots keep their numbers; cell() reads Null from it
    // and values() gives an empty list.
    slots_[slot].record = nullptr;
}

// Payloads have no fixed offsets, so the cost grows with the column. After a kInt8 and a two-byte
// kText8, column 2 lies 1 + 3 bytes into the payload.
const quint8* RowStore::locate(const quint8* record, int column) const
{
    const quint8* p = record + columns_;
    for (int k = 0; k < column; ++k)
        p += payloadSize(record[k], p);
    return p;
}

RowStore::Cell RowStore::cell(int slot, int column) const
{
    const quint8* record = slots_[slot].record;
    if (!record || column < 0 || column >= columns_)
        return Cell{};
    // A row read once (a filter going down a column) is walked to the value; a row read again (a lookup
    // reading its fields, a grid painting a row) has every offset worked out once and kept.
    if (record != cachedRecord_) {
        // The first read of a record walks, the second in a row builds the offset table, and later
        // ones use it. This changes members although the method is const, so threads must not read
        // one store at the same time.
        if (record != lastRecord_) {
            lastRecord_ = record;
            return decode(record[column], locate(record, column));
        }
        cachedAt_.resize(size_t(columns_));
        const quint8* p = record + columns_;
        for (int k = 0; k < columns_; ++k) {
            cachedAt_[size_t(k)] = p;
            p += payloadSize(record[k], p);
        }
        cachedRecord_ = record;
    }
    return decode(record[column], cachedAt_[size_t(column)]);
}

// Text and blob cells are views into the block: they last until reset and carry no terminating
// zero, so size must be used. Numbers are copied out with memcpy because payloads are not aligned.
RowStore::Cell RowStore::decode(quint8 tag, const quint8* p)
{
    Cell c;
    switch (tag) {
    case kNull:
        break;
    case kZero:
    case kOne:
        c.type = Type::Integer;
        c.integer = tag == kOne ? 1 : 0;
        break;
    case kInt8:
        c.type = Type::Integer;
        // The signed cast restores negatives: the byte 0xFF is -1, not 255.
        c.integer = static_cast<qint8>(p[0]);
        break;
    case kInt16: {
        qint16 v;
        std::memcpy(&v, p, 2);
        c.type = Type::Integer;
        c.integer = v;
        break;
    }
    case kInt32:
        c.type = Type::Integer;
        c.integer = readI32(p);
        break;
    case kInt64:
        c.type = Type::Integer;
        std::memcpy(&c.integer, p, 8);
        break;
    case kReal:
        c.type = Type::Real;
        std::memcpy(&c.real, p, 8);
        break;
    case kRealZero:
        c.type = Type::Real;
        c.real = 0.0;
        break;
    case kRealWhole:
        c.type = Type::Real;
        c.real = static_cast<double>(readI32(p));
        break;
    case kRealCents:
        c.type = Type::Real;
        // This must remain the same division putReal tested; multiplying by 0.01 could give a
        // different last bit.
        c.real = static_cast<double>(readI32(p)) / 100.0;
        break;
    case kTextEmpty:
        c.type = Type::Text;
        c.bytes = kEmpty;
        c.size = 0;
        break;
    case kText8:
        c.type = Type::Text;
        c.size = p[0];
        c.bytes = reinterpret_cast<const char*>(p + 1);
        break;
    case kText32:
    case kBlob32:
        c.type = tag == kBlob32 ? Type::Blob : Type::Text;
        c.size = readI32(p);
        c.bytes = reinterpret_cast<const char*>(p + 4);
        break;
    default:
        break;
    }
    return c;
}

QVariant RowStore::toVariant(const Cell& c)
{
    switch (c.type) {
    case Type::Null:
        return QVariant();
    case Type::Integer:
        return QVariant(static_cast<qlonglong>(c.integer));
    case Type::Real:
        return QVariant(c.real);
    case Type::Text:
        return QVariant(QString::fromUtf8(c.bytes, c.size));
    case Type::Blob:
        return QVariant(QByteArray(c.bytes, c.size));
    }
    return QVariant();
}

QVariant RowStore::value(int slot, int column) const
{
    return toVariant(cell(slot, column));
}

// Decodes the whole row in one pass, without touching the offset cache that cell() keeps.
QVector<QVariant> RowStore::values(int slot) const
{
    QVector<QVariant> out;
    out.reserve(columns_);
    const quint8* record = slots_[slot].record;
    if (!record)
        return out;
    const quint8* p = record + columns_;
    for (int i = 0; i < columns_; ++i) {
        out.append(toVariant(decode(record[i], p)));
        p += payloadSize(record[i], p);
    }
    return out;
}

} // namespace pelm
