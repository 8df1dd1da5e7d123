#include "Money.h"
#include "TestDb.h"

#include <gtest/gtest.h>

using namespace pelm;
using pelm::test::TestDb;

namespace {

Money fen(qint64 f) { return Money::fromFen(f); }

} // namespace

TEST(MoneyType, DoublesJustBelowAWholeFenStayThatFen)
{
    // x × 100 in doubles lies just below (or above) the whole number the decimal value stands for.
    struct Case { double yuan; qint64 fen; };
    const Case cases[] = {
        {0.29, 29},         // 28.999999999999996
        {0.57, 57},         // 56.99999999999999
        {1.005, 101},       // 100.49999999999999: the decimal half goes up
        {-2.675, -268},     // -267.49999999999997
        {0.1 + 0.2, 30},    // 30.000000000000004
        {4.35, 435},        // 434.99999999999994
        {1234567.89, 123456789},
        {0.004, 0},
        {-0.005, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Money::fromYuan(c.yuan).fen(), c.fen) << c.yuan;
    ASSERT_NE(static_cast<qint64>(0.29 * 100), 29);  // what a cast would make of it
}

TEST(MoneyType, SumsAreExactAndZeroNeverShowsANegativeSign)
{
    const Money sum = Money::fromYuan(-0.10) + Money::fromYuan(-0.20) + Money::fromYuan(0.30);
    EXPECT_TRUE(sum.isZero());
    EXPECT_EQ(sum.text(), "0.00");
    EXPECT_EQ((-sum).text(), "0.00");
    // Three payments that a double sum puts below the amount they reach.
    EXPECT_EQ(Money::fromYuan(3051.95) + Money::fromYuan(1501.36) + Money::fromYuan(446.69), Money::fromYuan(5000));
    EXPECT_NE(3051.95 + 1501.36 + 446.69, 5000.0);

    struct Case { qint64 fen; const char* text; };
    const Case texts[] = {{0, "0.00"}, {5, "0.05"}, {-30, "-0.30"}, {100, "1.00"}, {-123456, "-1234.56"},
                          {1004110399, "10041103.99"}};
    for (const Case& c : texts)
        EXPECT_EQ(fen(c.fen).text(), QString::fromLatin1(c.text)) << c.fen;
}

TEST(MoneyType, TypedAmountsParseOnTheirDigits)
{
    struct Case { const char* typed; std::optional<qint64> fen; };
    const Case cases[] = {
        {"1.005", 101},  // three decimals typed: half away from zero on the digits
        {"1.004", 100},   {"-1.005", -101}, {"0.004999999", 0},  // no double noise pushes it up
        {" 880 ", 88000}, {"880.5", 88050}, {".5", 50},           {"5.", 500},
        {"+3", 300},      {"-0.30", -30},   {"0", 0},             {"99999999.99", 9999999999},
        {"", std::nullopt}, {"  ", std::nullopt}, {"-", std::nullopt}, {".", std::nullopt},
        {"1.2.3", std::nullopt}, {"12a", std::nullopt}, {"1,000", std::nullopt}, {"１２", std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<Money> m = Money::parse(QString::fromUtf8(c.typed));
        ASSERT_EQ(m.has_value(), c.fen.has_value()) << c.typed;
        if (m) {
            EXPECT_EQ(m->fen(), *c.fen) << c.typed;
        }
    }
    // A unit price typed with three decimals is the price of one piece: three pieces cost three of it.
    EXPECT_EQ(Money::parse(u"1.005")->times(3), fen(303));
    EXPECT_EQ(Money::parse(u"1.005")->times(3).text(), "3.03");
}

TEST(MoneyType, RatesRoundByTheRuleNamedAtTheCall)
{
    struct Case { qint64 fen; double rate; qint64 awayFromZero; qint64 toEven; };
    const Case cases[] = {
        {25, 0.5, 13, 12},          // an exact half fen
        {-25, 0.5, -13, -12},
        {35, 0.5, 18, 18},
        {45, 0.5, 23, 22},
        {9999, 0.85, 8499, 8499},   // 84.9915
        {10000, 0.9, 9000, 9000},
        {0, 0.37, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fen(c.fen).times(c.rate, Rounding::HalfAwayFromZero).fen(), c.awayFromZero) << c.fen << "×" << c.rate;
        EXPECT_EQ(fen(c.fen).times(c.rate, Rounding::HalfToEven).fen(), c.toEven) << c.fen << "×" << c.rate;
    }
    // The commission rule: the product in extended precision, an exact half to even.
    EXPECT_EQ(fen(25).timesExtended(0.5), fen(12));
    EXPECT_EQ(fen(1000000).timesExtended(0.05), fen(50000));
    EXPECT_EQ(fen(25).timesExtendedPlus(0.5, fen(100)), fen(112));
}

TEST(MoneyType, WritesTakeAMoneyAndReadsGiveOne)
{
    TestDb db;
    db.dm().insert("交款明细", {{"客户编号", "KH1"}, {"金额", Money::fromFen(123456)}});
    db.dm().exec("update [交款明细] set [金额]=[金额]+:je where [客户编号]='KH1'", {{"je", Money::fromFen(-56)}});
    const auto row = db.dm().firstOf("select [金额] from [交款明细] where [客户编号]='KH1'");
    ASSERT_TRUE(row);
    EXPECT_EQ(row->money("金额"), Money::fromFen(123400));
    EXPECT_EQ(row->value("金额").toDouble(), 1234.0);  // the column holds yuan, as before
}
