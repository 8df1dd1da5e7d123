#include "AmountToCapitals.h"
#include "DbError.h"

#include <gtest/gtest.h>

using namespace pelm;

namespace {

struct Case {
    int kind;
    double amount;
    const char* words;
};

// Every line is a reading a receipt must print exactly; the groups follow the places where
// "零" and "拾" are easy to get wrong.
const Case kCases[] = {
    // whole yuan
    {0, 0, "零元整"},
    {0, 1, "壹元整"},
    {0, 10, "拾元整"},
    {0, 15, "拾伍元整"},
    {0, 20, "贰拾元整"},
    {0, 101, "壹佰零壹元整"},
    {0, 110, "壹佰壹拾元整"},
    {0, 800, "捌佰元整"},
    {0, 1000, "壹仟元整"},
    {0, 1001, "壹仟零壹元整"},
    {0, 1010, "壹仟零壹拾元整"},
    {0, 1100, "壹仟壹佰元整"},
    {0, 3000, "叁仟元整"},
    // ten thousands: a lower group below 1000 takes "零", also before a lone 拾
    {0, 10010, "壹万零拾元整"},
    {0, 10015, "壹万零拾伍元整"},
    {0, 20000, "贰万元整"},
    {0, 101000, "拾万壹仟元整"},
    {0, 10001000, "壹仟万壹仟元整"},
    // hundred millions: a whole group of zeros between two groups reads "零" once
    {0, 100000000, "壹亿元整"},
    {0, 100000500, "壹亿零伍佰元整"},
    {0, 100001500, "壹亿零壹仟伍佰元整"},
    {0, 100010000, "壹亿零壹万元整"},
    {0, 105001000, "壹亿零伍佰万壹仟元整"},
    {0, 110000000, "壹亿壹仟万元整"},
    {0, 123456789.5, "壹亿贰仟叁佰肆拾伍万陆仟柒佰捌拾玖元伍角"},
    {0, 1e12, "壹万亿元整"},
    // jiao and fen
    {0, 0.5, "伍角"},
    {0, 0.05, "伍分"},
    {0, 0.55, "伍角伍分"},
    {0, 1.5, "壹元伍角"},
    {0, 1.05, "壹元零伍分"},
    {0, 10.1, "拾元壹角"},
    // rounding to fen, a half away from zero on the decimal digits
    {0, 0.125, "壹角叁分"},
    {0, 1.005, "壹元零壹分"},
    {0, 9.999, "拾元整"},
    {0, 0.001, "零元整"},
    {0, 0.1 + 0.2, "叁角"},
    // sign
    {0, -12.34, "负拾贰元叁角肆分"},
    {0, -800, "负捌佰元整"},
    {0, -0.001, "零元整"},  // rounds to nothing: no sign
    // kind 1: a plain number, every digit kept
    {1, 3.14, "叁点壹肆"},
    {1, 0.5, "零点伍"},
    {1, 20, "贰拾"},
    {1, 0.125, "零点壹贰伍"},
    {1, -10010, "负壹万零拾"},
};

TEST(AmountToCapitalsTest, ReadsEveryAmountAsAReceiptPrintsIt)
{
    for (const Case& c : kCases) {
        EXPECT_EQ(AmountToCapitals(c.kind, c.amount), QString::fromUtf8(c.words))
            << "kind " << c.kind << ", amount " << c.amount;
        // An amount held as Money reads as its yuan do in kind 0.
        if (c.kind == kCapitalsMoney) {
            EXPECT_EQ(AmountToCapitals(Money::fromYuan(c.amount)), QString::fromUtf8(c.words)) << "Money " << c.amount;
        }
    }
}

TEST(AmountToCapitalsTest, SixteenDigitsLoseTheirLastBeforeConversion)
{
    // 15 significant digits: 1234567890123456 is read as 1234567890123460.
    EXPECT_EQ(AmountToCapitals(1, 1234567890123456.0), AmountToCapitals(1, 1234567890123460.0));
    // Below the callers' range the amount is written out without an exponent.
    EXPECT_EQ(AmountToCapitals(1, 0.000005), QStringLiteral("零点零零零零零伍"));
}

TEST(AmountToCapitalsTest, AnUnknownKindIsRefusedWithItsMessage)
{
    for (int kind : {-1, 2}) {
        try {
            AmountToCapitals(kind, 10);
            ADD_FAILURE() << "kind " << kind << " was accepted";
        } catch (const UserError& e) {
            EXPECT_EQ(e.message(), QStringLiteral("参数错误：选择转换类型参数值错误！"));
        }
    }
}

} // namespace
