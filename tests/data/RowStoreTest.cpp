/*
 * Checks that RowStore gives back values exactly as they were put in, with the same type and the
 * same bits. Rows enter either as a list of variants or straight from an SQLite statement, and are
 * then addressed by a slot number that is separate from the row id. The tests mix value kinds
 * within a row, let the source database close before reading, and change or remove single slots
 * among thousands. A slot keeps its number through all of this until the store is reset.
 */
#include "RowStore.h"

#include <gtest/gtest.h>
#include <cmath>
#include <cstring>
#include <limits>
#include <sqlite3.h>

using namespace pelm;

namespace {

// Same type and, for numbers, the same bits: a stored value must read back exactly.
void expectSame(const QVariant& got, const QVariant& want, const std::string& what)
{
    // A failed ASSERT leaves just this helper, so the calling test carries on with its next value.
    ASSERT_EQ(got.isNull(), want.isNull()) << what;
    if (want.isNull())
        return;
    // The type is compared first because two variants holding 1 and 1.0 can compare equal, which
    // would hide an integer that came back as a double.
    ASSERT_EQ(got.typeId(), want.typeId()) << what;
    if (want.typeId() == QMetaType::Double) {
        const double a = got.toDouble(), b = want.toDouble();
        // Comparing bytes tells -0.0 from 0.0, which == treats as equal.
        EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0) << what << ": " << a << " vs " << b;
    } else {
        EXPECT_EQ(got, want) << what;
    }
}

// The integers sit at and just past the limits of 8, 16, 32 and 64 bits. The doubles include whole
// numbers that must stay doubles, amounts in cents and values that are not exact cents. The texts
// of 255 and 256 characters stand on either side of a one-byte length.
QVector<QVariant> edgeValues()
{
    return {
        QVariant(), qlonglong(0), qlonglong(1), qlonglong(-1), qlonglong(127), qlonglong(-128), qlonglong(128),
        qlonglong(32767), qlonglong(-32769), qlonglong(2147483647), qlonglong(-2147483648LL), qlonglong(2147483648LL),
        std::numeric_limits<qlonglong>::min(), std::numeric_limits<qlonglong>::max(),
        0.0, -0.0, 1.0, -3.0, 3999.0, 0.1 + 0.2, 0.3, 1.005, 12.34, -12.34, 21474835.99, 21474836.5, 1e300,
        -1e-300, 2147483647.0, 2147483648.0, 123456789.12,
        QString(), QString("a"), QString::fromUtf8("浪漫经典"), QString(255, QChar('x')), QString(256, QChar('y')),
        QString(100000, QChar(0x5a5a)), QByteArray("\x00\x01\x02", 3), QByteArray(),
    };
}

} // namespace

TEST(RowStore, EveryKindOfValueReadsBackExactlyWhereverItSits)
{
    const QVector<QVariant> values = edgeValues();
    RowStore store(values.size());
    // Rotated copies put every value in every column, beside every other kind.
    for (int shift = 0; shift < values.size(); ++shift) {
        QVector<QVariant> row;
        // Row k holds value (i + k) modulo the count in column i: row 0 starts with the null, row
        // 1 starts with 0 and ends with the null.
        for (int i = 0; i < values.size(); ++i)
            row << values[(i + shift) % values.size()];
        // Append returns the new slot, counted from 0 in order of insertion. The row id starts at
        // 1000 so that a mix-up of the two would show.
        EXPECT_EQ(store.append(row, 1000 + shift), shift);
    }
    // Reading starts after the last append, so a row damaged by a later one is caught too.
    for (int shift = 0; shift < values.size(); ++shift) {
        EXPECT_EQ(store.rowid(shift), 1000 + shift);
        const QVector<QVariant> all = store.values(shift);
        ASSERT_EQ(all.size(), values.size());
        for (int i = 0; i < values.size(); ++i) {
            const QVariant& want = values[(i + shift) % values.size()];
            const std::string what = "row " + std::to_string(shift) + " column " + std::to_string(i);
            expectSame(store.value(shift, i), want, what);
            expectSame(all[i], want, what + " (whole row)");
        }
    }
}

TEST(RowStore, ReadsTheRowsOfAStatementAsTheDatabaseHoldsThem)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(":memory:", &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db,
                           "create table t (a, b, c, d);"
                           "insert into t values (1, 2.5, '张三', null);"
                           "insert into t values (-70000, 0.30000000000000004, '', x'00ff');"
                           "insert into t values (9007199254740993, 4.25, 'abc', 1e-7);",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    // The row id is selected ahead of the four table columns, so the stored columns start at
    // statement column 1 and column 0 supplies the id.
    ASSERT_EQ(sqlite3_prepare_v2(db, "select rowid, * from t order by rowid", -1, &st, nullptr), SQLITE_OK);
    RowStore store(4);
    while (sqlite3_step(st) == SQLITE_ROW)
        store.appendFrom(st, 1, sqlite3_column_int64(st, 0));
    // The statement and the database are gone before anything is read. SQLite's text and blob
    // pointers are invalid by then, so the store must have copied the bytes.
    sqlite3_finalize(st);
    sqlite3_close(db);

    ASSERT_EQ(store.slotCount(), 3);
    expectSame(store.value(0, 0), qlonglong(1), "int");
    expectSame(store.value(0, 1), 2.5, "real");
    expectSame(store.value(0, 2), QString::fromUtf8("张三"), "text");
    expectSame(store.value(0, 3), QVariant(), "null");
    expectSame(store.value(1, 0), qlonglong(-70000), "negative");
    expectSame(store.value(1, 1), 0.1 + 0.2, "binary noise kept");
    expectSame(store.value(1, 2), QString(""), "empty text");
    expectSame(store.value(1, 3), QByteArray("\x00\xff", 2), "blob");
    // This is 2^53 + 1, which no double can hold; a detour through double would return
    // 9007199254740992.
    expectSame(store.value(2, 0), qlonglong(9007199254740993LL), "large int");
    expectSame(store.value(2, 1), 4.25, "quarter");
    expectSame(store.value(2, 3), 1e-7, "small real");
    EXPECT_EQ(store.rowid(2), 3);
    // A cell exposes the stored bytes with their length. Text is held as UTF-8, so these two
    // characters take six bytes.
    const RowStore::Cell c = store.cell(0, 2);
    EXPECT_EQ(c.type, RowStore::Type::Text);
    EXPECT_EQ(QByteArray(c.bytes, c.size), QByteArray("张三"));
}

TEST(RowStore, ReplacedAndRemovedRowsKeepEveryOtherSlot)
{
    RowStore store(3);
    for (int i = 0; i < 20000; ++i)
        store.append({qlonglong(i), QString("row %1").arg(i), i * 0.01}, i + 1);
    EXPECT_GT(store.blockBytes(), size_t(20000) * 10);
    // The new text is far longer than the old one, so the row cannot simply be written over its
    // former place. Slot 5 still keeps its number and its row id, 6.
    store.replace(5, {qlonglong(-5), QString(3000, QChar('z')), QVariant()});
    store.remove(7);
    EXPECT_FALSE(store.alive(7));
    EXPECT_TRUE(store.alive(8));
    // Reading a removed slot gives a null variant, and the slots after it do not move up: slot 8
    // still holds 8.
    EXPECT_EQ(store.value(7, 0), QVariant());
    EXPECT_EQ(store.value(5, 0).toLongLong(), -5);
    EXPECT_EQ(store.value(5, 1).toString().size(), 3000);
    EXPECT_TRUE(store.value(5, 2).isNull());
    EXPECT_EQ(store.rowid(5), 6);
    // Looks at the neighbours of both changed slots and at the first and last row.
    for (int i : {0, 4, 6, 8, 19999}) {
        EXPECT_EQ(store.value(i, 0).toLongLong(), i);
        EXPECT_EQ(store.value(i, 1).toString(), QString("row %1").arg(i));
        EXPECT_EQ(store.value(i, 2).toDouble(), i * 0.01);
    }
    // Reset drops the rows and sets a new column count, here 2 in place of 3.
    store.reset(2);
    EXPECT_EQ(store.slotCount(), 0);
    EXPECT_EQ(store.columnCount(), 2);
}
