#include "Filter.h"

#include <gtest/gtest.h>

using pelm::Filter;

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
    };
    for (const Case& c : cases)
        EXPECT_EQ(Filter::matches(c.f.conditions().first(), c.value), c.match) << c.value.toString().toStdString();
}
