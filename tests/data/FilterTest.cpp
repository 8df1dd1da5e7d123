/*
 * Checks filter conditions on single values, without a database. The first test fixes the meaning
 * of Filter::matches with a table of examples; the second takes that function as the reference and
 * requires TextCondition, which works on raw UTF-8 bytes, to give the same answers. The two must
 * therefore be changed together.
 */
#include "Filter.h"

#include <QDate>
#include <algorithm>
#include <gtest/gtest.h>

using pelm::Filter;

// Numbers compare as numbers even when the filter value is typed as text, so "10" equals 10.0.
// Null fails equals() but passes notEquals() and an empty contains(). textAt() counts positions
// from 0: in 2024-03-31 the text -03-31 starts at 4, and in 12-03-31 it starts at 2 and does not
// match.
TEST(Filter, ComparesNumbersAsNumbersAndTextAsText)
{
    struct Case { Filter f; QVariant value; bool match; };
    const Case cases[] = {
        {Filter::atLeast("d", "2026-01-01"), "2026-01-15", true},
        {Filter::atMost("d", "2026-01-31"), "2026-02-01", false},
        {Filter::equals("n", 10), QVariant(qlonglong(10)), true},
        {Filter::equals("n", "10"), QVariant(10.0), true},
        {Filter::lessThan("n", 9), QVariant(qlonglong(10)), false},   // not "10" < "9" as text
        {Filter::equals("t", "abc"), "ABC", true},
        {Filter::equals("t", "abc"), QVariant(), false},
        {Filter::contains("t", ""), QVariant(), true},                // nothing typed shows every row
        {Filter::notEquals("t", "x"), QVariant(), true},
        {Filter::textAt("d", 4, "-03-31"), "2024-03-31", true},
        {Filter::textAt("d", 4, "-03-"), "2024-03-31 10:00", true},
        {Filter::textAt("d", 4, "-03-31"), "12-03-31", false},       // the text elsewhere is not enough
        {Filter::textAt("d", 4, "-03-"), "2024-1-03-", false},
        {Filter::textAt("d", 4, "-03"), "2024", false},
        {Filter::textAt("d", 4, ""), QVariant(), false},            // Null holds nothing
    };
    for (const Case& c : cases)
        EXPECT_EQ(Filter::matches(c.f.conditions().first(), c.value), c.match) << c.value.toString().toStdString();
}

TEST(Filter, TextMatchedOnItsBytesAgreesWithTheDecodedText)
{
    // Chosen so that bytes and characters differ: 三 in 张三 is character 1 but starts at byte 3, and
    // the emoji takes four bytes in UTF-8 and two units in a QString. A position counted in bytes
    // would give other answers here.
    const QStringList texts = {"", "a", "ABC", "abc", "abcd", "张三", "张三丰", "Zhang三", "zhang", "10", "10.0", "x'y",
                               "*", "1.5", "2026-01-15", "ÄÖ", "äö", QString::fromUtf8("\xF0\x9F\x98\x80 emoji")};
    const QVector<QVariant> wanted = {QVariant(), "", "a", "A", "abc", "BC", "张", "三", "zhang三", "ZHANG", qlonglong(10),
                                      10.0, 1.5, "x'y", "*", QDate(2026, 1, 15), "ä", "Ä", "emoji"};
    for (const QVariant& w : wanted) {
        for (const Filter& f : {Filter::contains("t", w.toString()), Filter::equals("t", w), Filter::notEquals("t", w),
                                Filter::textAt("t", 0, w.toString()), Filter::textAt("t", 1, w.toString()),
                                Filter::textAt("t", 2, w.toString()), Filter::textAt("t", 5, w.toString()),
                                Filter::lessThan("t", w), Filter::atMost("t", w), Filter::greaterThan("t", w),
                                Filter::atLeast("t", w)}) {
            const Filter::Condition& c = f.conditions().first();
            const pelm::TextCondition prepared(c);
            const bool ordering = c.op == Filter::Op::Less || c.op == Filter::Op::LessEqual
                || c.op == Filter::Op::Greater || c.op == Filter::Op::GreaterEqual;
            const QByteArray wantedText = w.typeId() == QMetaType::QDate ? QByteArray("2026-01-15") : w.toString().toUtf8();
            // Orderings are matched on bytes against a value of ASCII characters only.
            const bool ascii = !w.isNull() && std::all_of(wantedText.begin(), wantedText.end(), [](char ch) { return ch >= 0; });
            // Besides non-ASCII values, a Null value also rules out byte matching for orderings.
            // Equality, contains and textAt are handled for every value. A caller must ask
            // handlesText() first and otherwise decode the text and use Filter::matches.
            ASSERT_EQ(prepared.handlesText(), !ordering || ascii) << w.toString().toStdString() << " op " << int(c.op);
            if (!prepared.handlesText())
                continue;
            for (const QString& t : texts) {
                const QByteArray b = t.toUtf8();
                EXPECT_EQ(prepared.matches(b.constData(), static_cast<int>(b.size())), Filter::matches(c, t))
                    << t.toStdString() << " / " << w.toString().toStdString() << " op " << int(c.op);
            }
        }
    }
    EXPECT_FALSE(pelm::TextCondition(Filter::lessThan("t", "張").conditions().first()).handlesText());
}
