/*
 * Checks staff pay from the single commission product up to the printed wage sheet. The database
 * tests insert rows through the fixture, run the computation for March 2024 and compare the stored
 * or returned amounts to the cent. They pin down which payments, rewards and shoots fall in the
 * period, where rounding happens, which rate table applies, and that a refused computation leaves
 * the earlier sheet in place. Further tests cover the checks on typed rates and on rewards and
 * penalties. The order of calls matters: a sheet must be computed before it can be adjusted or
 * printed, and computing again replaces it.
 */
#include "PdfTools.h"
#include "CommissionSettings.h"
#include "DbError.h"
#include "PrintRenderer.h"
#include "StaffEvents.h"
#include "StaffPayFixture.h"
#include "StaffPayPrintouts.h"
#include "WageSheet.h"
#include "Yuan.h"

#include <QDir>
#include <map>

namespace pelm::test {

namespace {

// Both ends belong to the period: the tests below count a penalty on 1 March and a reward on 31
// March, and leave out 29 February and 1 April.
const QDate kFirst(2024, 3, 1);
const QDate kLast(2024, 3, 31);

} // namespace

TEST(Commission, CentsFormedInExtendedPrecisionRoundHalfToEven)
{
    // The amount is in yuan and the expected result in cents, so a product is scaled by 100 before
    // it is rounded: 10.5 × 0.25 = 2.625 yuan = 262.5 cents.
    struct Case {
        double amount, rate;
        qint64 cents;
    };
    const Case cases[] = {
        {10.5, 0.25, 262},    // 262.5 exactly: to the even cent
        {11.5, 0.25, 288},    // 287.5 exactly
        {1234.5, 0.01, 1235}, // 0.01 as a double lies above it; rounded to a double the product would be 1234.5
        {-10.5, 0.25, -262},  // refunds above the payments
        {0, 0.3, 0},
        {4999.99, 0.01, 5000},
    };
    // The amount and rate are printed on failure, since the loop reports the same source line for
    // each case.
    for (const Case& c : cases)
        EXPECT_EQ(yuan(c.amount).timesExtended(c.rate), Money::fromFen(c.cents)) << c.amount << " x " << c.rate;
    // The shoot credit adds to a commission before rounding: (600 × 0.05 + 12.34) × 100.
    EXPECT_EQ(yuan(600).timesExtendedPlus(0.05, yuan(12.34)), Money::fromFen(4234));
    // Adding zero must round just as the plain product does, so both calls give 262 here.
    EXPECT_EQ(yuan(10.5).timesExtendedPlus(0.25, Money()), Money::fromFen(262));
}

// One total picks the bracket for both commissions, but each performance is then multiplied by its
// own rate from that row. The test does not call mode(), so it relies on the fixture starting with
// commission by amount.
TEST_F(StaffPayTest, BracketsAreMetInCentsByFirstPlusSecondPerformance)
{
    // The two rates differ within a row and between rows, so a wrong bracket or swapped columns
    // shows in the results.
    bracket(0, 0.01, 0.02);
    bracket(5000, 0.02, 0.03);
    bracket(10000, 0.03, 0.04);
    staff(QStringLiteral("甲"));
    staff(QStringLiteral("乙"));
    staff(QStringLiteral("丙"));
    pay(3000, d(2024, 3, 2), QStringLiteral("一次业绩"), QStringLiteral("甲"));
    // 3000 + 1999.99 = 4999.99, one cent short of the bracket 5000, so 甲 stays on the rates 0.01
    // and 0.02.
    pay(1999.99, d(2024, 3, 3), QStringLiteral("二次业绩"), QStringLiteral("甲"));
    // 5000.00 exactly, which a sum of doubles makes 4999.999999999999.
    pay(3051.95, d(2024, 3, 2), QStringLiteral("一次业绩"), QStringLiteral("乙"));
    pay(1501.36, d(2024, 3, 5), QStringLiteral("一次业绩"), QStringLiteral("乙"));
    // 3051.95 + 1501.36 + 446.69 is 5000.00 when added in cents, which puts 乙 in the bracket 5000.
    // A sum of doubles compared with the threshold would leave him in the bracket 0 and pay about
    // half on the first performance.
    pay(446.69, d(2024, 3, 9), QStringLiteral("二次业绩"), QStringLiteral("乙"));
    // 10 000 reached only with the refund left out: the refund lowers it below.
    pay(6000, d(2024, 3, 2), QStringLiteral("一次业绩"), QStringLiteral("丙"));
    pay(4100, d(2024, 3, 2), QStringLiteral("二次业绩"), QStringLiteral("丙"));
    // 6000 + 4100 - 200 = 9900, so the refund moves 丙 from the bracket 10000 to 5000 and also
    // lowers the second performance to 3900.
    pay(-200, d(2024, 3, 20), QStringLiteral("二次业绩"), QStringLiteral("丙"));
    // If this day counted, the total would be 19899 and the bracket 10000 would apply.
    pay(9999, d(2024, 4, 1), QStringLiteral("一次业绩"), QStringLiteral("丙"));  // outside the window

    // Keyed by name so that the checks do not depend on the order in which the rows are returned.
    std::map<QString, WageRow> rows;
    for (const WageRow& w : ComputeWageRows(kFirst, kLast))
        rows[w.name] = w;
    EXPECT_EQ(rows[QStringLiteral("甲")].firstCommission, Money::fromFen(3000));   // 3000 × 0.01
    EXPECT_EQ(rows[QStringLiteral("甲")].secondCommission, Money::fromFen(4000));  // 1999.99 × 0.02 = 39.9998
    EXPECT_EQ(rows[QStringLiteral("乙")].first, Money::fromFen(455331));
    EXPECT_EQ(rows[QStringLiteral("乙")].firstCommission, Money::fromFen(9107));   // 4553.31 × 0.02
    EXPECT_EQ(rows[QStringLiteral("乙")].secondCommission, Money::fromFen(1340));  // 446.69 × 0.03
    EXPECT_EQ(rows[QStringLiteral("丙")].second, Money::fromFen(390000));
    EXPECT_EQ(rows[QStringLiteral("丙")].firstCommission, Money::fromFen(12000));  // bracket 5000: 6000 × 0.02
    EXPECT_EQ(rows[QStringLiteral("丙")].secondCommission, Money::fromFen(11700)); // 3900 × 0.03

    // Without the bracket 0 a total below 5000 earns nothing.
    db.dm().exec(QStringLiteral("delete from [金额业绩提成] where [满以下金额]=0"));
    // The new rows overwrite the old ones under the same names. Had 甲 no new row, the earlier
    // 30.00 would stay in the map and fail the check for zero.
    for (const WageRow& w : ComputeWageRows(kFirst, kLast))
        rows[w.name] = w;
    EXPECT_EQ(rows[QStringLiteral("甲")].firstCommission, Money::fromFen(0));
    EXPECT_EQ(rows[QStringLiteral("甲")].secondCommission, Money::fromFen(0));
    // 乙 is not affected: his total still meets the bracket 5000, which was not deleted.
    EXPECT_EQ(rows[QStringLiteral("乙")].firstCommission, Money::fromFen(9107));
}

TEST_F(StaffPayTest, WageSheetRowsCarryWagesRewardsAndPenaltiesOfTheWindow)
{
    // 2000 + 100 + 300 - 150 - 50 = 2200, the gross pay before rewards and penalties.
    staff(QStringLiteral("张三"), QStringLiteral("摄影部"), {2000, 100, 300, 150, 50});
    staff(QStringLiteral("李四"), QStringLiteral("门市部"));
    // The fixture's wages are doubles and cannot hold Null, so the columns are emptied by SQL. One
    // is a wage and one a deduction, which covers Null on both sides of the sum.
    db.dm().exec(QStringLiteral("update [员工信息] set [基本工资]=NULL,[养老保险]=NULL where [员工姓名]='李四'"));
    ComputeWageSheet(kFirst, kLast);
    EXPECT_EQ(count(QStringLiteral("员工工资")), 2);
    EXPECT_EQ(wageRow(QStringLiteral("张三")).money(QStringLiteral("应发工资")), Money::fromYuan(2200.0));
    EXPECT_EQ(wageRow(QStringLiteral("李四")).money(QStringLiteral("应发工资")), Money());  // Null counts 0

    reward(QStringLiteral("张三"), 100, kLast);          // the last day counts
    penalty(QStringLiteral("张三"), 30, kFirst);
    reward(QStringLiteral("张三"), 500, d(2024, 4, 1));  // outside
    penalty(QStringLiteral("张三"), 70, d(2024, 2, 29));
    // The trailing space makes it a different name, so names must be compared exactly and not
    // trimmed. Counting it would raise the reward from 100 to 1000.
    reward(QStringLiteral("张三 "), 900, kFirst);         // another name
    ComputeWageSheet(kFirst, kLast);
    const Record r = wageRow(QStringLiteral("张三"));
    EXPECT_EQ(r.text(QStringLiteral("部门")), QStringLiteral("摄影部"));
    EXPECT_EQ(r.money(QStringLiteral("奖励")), Money::fromYuan(100.0));
    EXPECT_EQ(r.money(QStringLiteral("处罚")), Money::fromYuan(30.0));
    // 2200 + 100 - 30 = 2270; the 500 and the 70 lie outside the period.
    EXPECT_EQ(r.money(QStringLiteral("应发工资")), Money::fromYuan(2270.0));
    // Overtime and absence start at zero on a computed sheet; AdjustWage() is what fills them in
    // the later tests.
    EXPECT_EQ(r.money(QStringLiteral("加班费")), Money());
    EXPECT_EQ(r.money(QStringLiteral("考勤(旷工)")), Money());

    // Computing again gives the same sheet, not a second one.
    ComputeWageSheet(kFirst, kLast);
    EXPECT_EQ(count(QStringLiteral("员工工资")), 2);
    EXPECT_EQ(wageRow(QStringLiteral("张三")).money(QStringLiteral("应发工资")), Money::fromYuan(2270.0));
}

TEST_F(StaffPayTest, ShootCreditGoesToPhotographerAndMakeupArtistAtPersonalRates)
{
    // Two rules meet in this sheet: the clerk's own payments use the bracket, while the shoot
    // credit uses the personal rates. The bracket's 0.5 is far from 0.10 and 0.05, so a mix-up
    // cannot go unnoticed.
    mode(0);  // by completed amount: the shoot credit still uses the personal rates
    bracket(0, 0.5, 0.5);
    staff(QStringLiteral("摄影王"), QStringLiteral("摄影部"));
    staff(QStringLiteral("化妆李"), QStringLiteral("化妆部"));
    staff(QStringLiteral("助理赵"), QStringLiteral("摄影部"));
    staff(QStringLiteral("门市A"));
    personal(QStringLiteral("摄影王"), 0.10, 0.05);
    order(QStringLiteral("KH1"), d(2024, 2, 1), QStringLiteral("门市A"), 3000, 0, 600);
    pay(600, d(2024, 3, 2), QStringLiteral("一次业绩"), QStringLiteral("门市A"), QStringLiteral("预约收款"), QStringLiteral("KH1"));
    // Paid before the period, yet it counts for the photographer, because his credit depends on
    // the date of the shoot and takes the order's first payments whatever their date: 600 + 400 =
    // 1000. For the clerk who took the money the payment date decides, so he gets the 600 alone.
    pay(400, d(2024, 2, 1), QStringLiteral("一次业绩"), QStringLiteral("门市A"), QStringLiteral("预约收款"), QStringLiteral("KH1"));
    pay(600, d(2024, 3, 20), QStringLiteral("二次业绩"), QStringLiteral("门市A"), QStringLiteral("选片收款"), QStringLiteral("KH1"));
    shoot(QStringLiteral("KH1"), d(2024, 3, 10), QStringLiteral("摄影王"), QStringLiteral("外请化妆"), QStringLiteral("助理赵"));
    // A second credit from this shoot would double the photographer's first performance to 2000.
    shoot(QStringLiteral("KH1"), d(2024, 4, 2), QStringLiteral("摄影王"));  // outside the window
    ComputeWageSheet(kFirst, kLast);

    const Record p = wageRow(QStringLiteral("摄影王"));
    EXPECT_EQ(p.money(QStringLiteral("一次业绩")), Money::fromYuan(1000.0));
    // 1000 × 0.10 = 100 and 600 × 0.05 = 30; with no basic wage, the two make up the gross pay of
    // 130.
    EXPECT_EQ(p.money(QStringLiteral("一次提成")), Money::fromYuan(100.0));
    EXPECT_EQ(p.money(QStringLiteral("二次业绩")), Money::fromYuan(600.0));
    EXPECT_EQ(p.money(QStringLiteral("二次提成")), Money::fromYuan(30.0));
    EXPECT_EQ(p.money(QStringLiteral("应发工资")), Money::fromYuan(130.0));
    // The assistant earns nothing; the make-up artist from outside has no row to change.
    EXPECT_EQ(wageRow(QStringLiteral("助理赵")).money(QStringLiteral("一次业绩")), Money());
    // Four staff rows give four wage rows: naming 外请化妆 on a shoot adds no fifth one.
    EXPECT_EQ(count(QStringLiteral("员工工资")), 4);
    // The counter clerk keeps his own first pass: 600 in the window at the bracket's 0.5.
    EXPECT_EQ(wageRow(QStringLiteral("门市A")).money(QStringLiteral("一次提成")), Money::fromYuan(300.0));

    // Photographer and make-up artist of one shoot: credited twice; with no personal row the
    // credit adds performance only.
    shoot(QStringLiteral("KH1"), d(2024, 3, 11), QStringLiteral("化妆李"), QStringLiteral("化妆李"));
    ComputeWageSheet(kFirst, kLast);
    const Record m = wageRow(QStringLiteral("化妆李"));
    // Two roles at 1000 and 600 each give 2000 and 1200. The commissions stay zero because the
    // bracket does not stand in for absent personal rates; at 0.5 it would have given 1000 on the
    // first performance.
    EXPECT_EQ(m.money(QStringLiteral("一次业绩")), Money::fromYuan(2000.0));
    EXPECT_EQ(m.money(QStringLiteral("二次业绩")), Money::fromYuan(1200.0));
    EXPECT_EQ(m.money(QStringLiteral("一次提成")), Money());
    EXPECT_EQ(m.money(QStringLiteral("应发工资")), Money());
}

// Rounding is per shoot and per commission, and the gross pay must follow the rounded parts.
// Adding the seven shoots first would make 2.80 × 0.01 = 2.8 cents, which rounds to 3, where the
// sheet is expected to show 0.
TEST_F(StaffPayTest, GrossPayStaysTheExactSumOfItsPartsAfterCredits)
{
    // Each credit is 0.4 cent on either commission: both round away, while their sum (0.8 cent)
    // rounded on the gross apart would add a cent per shoot that no part of the row shows.
    mode(1);
    staff(QStringLiteral("摄影王"), QStringLiteral("摄影部"), {1000.01, 0, 0, 0, 0});
    personal(QStringLiteral("摄影王"), 0.01, 0.01);
    for (int i = 1; i <= 7; ++i) {
        const QString no = QStringLiteral("KH%1").arg(i);
        // The 0.40 is the order's selection payment. No payment of the second performance is
        // entered, so the 2.80 expected there comes from this column of the order.
        order(no, d(2024, 2, 1), {}, 0, 0, 0.40);
        // The payment names no seller and lies before March, so the first performance of 2.80 can
        // come from the shoot credits alone.
        pay(0.40, d(2024, 2, 1), QStringLiteral("一次业绩"), QString(), QStringLiteral("预约收款"), no);
        shoot(no, d(2024, 3, i), QStringLiteral("摄影王"));
    }
    ComputeWageSheet(kFirst, kLast);
    const Record r = wageRow(QStringLiteral("摄影王"));
    EXPECT_EQ(r.money(QStringLiteral("一次业绩")), Money::fromYuan(2.80));
    EXPECT_EQ(r.money(QStringLiteral("二次业绩")), Money::fromYuan(2.80));
    EXPECT_EQ(r.money(QStringLiteral("一次提成")), Money());
    EXPECT_EQ(r.money(QStringLiteral("二次提成")), Money());
    // Adding 0.8 cent rounded to 1 for each of seven shoots would give 1000.08 instead.
    EXPECT_EQ(r.money(QStringLiteral("应发工资")), Money::fromYuan(1000.01));
}

TEST_F(StaffPayTest, PersonalModeTakesTheFirstRowOfANameAndZeroWithout)
{
    mode(2);  // any value but 0 is by employee
    staff(QStringLiteral("甲"));
    staff(QStringLiteral("乙"));
    personal(QStringLiteral("甲"), 0.1, 0.2);
    // A duplicate name is allowed in the table and the earlier row wins; the later one would pay
    // 90 on each performance.
    personal(QStringLiteral("甲"), 0.9, 0.9);
    bracket(0, 0.5, 0.5);  // not used in this mode
    pay(100, d(2024, 3, 2), QStringLiteral("一次业绩"), QStringLiteral("甲"));
    pay(100, d(2024, 3, 2), QStringLiteral("二次业绩"), QStringLiteral("甲"));
    pay(100, d(2024, 3, 2), QStringLiteral("一次业绩"), QStringLiteral("乙"));
    ComputeWageSheet(kFirst, kLast);
    EXPECT_EQ(wageRow(QStringLiteral("甲")).money(QStringLiteral("一次提成")), Money::fromYuan(10.0));
    EXPECT_EQ(wageRow(QStringLiteral("甲")).money(QStringLiteral("二次提成")), Money::fromYuan(20.0));
    // 乙 has a payment but no personal row, so he earns 0 and not the 50 that the bracket would
    // give.
    EXPECT_EQ(wageRow(QStringLiteral("乙")).money(QStringLiteral("一次提成")), Money());
}

// The computation must read and check the rates before it replaces the stored sheet, or one bad
// rate would cost the user the adjustments made by hand.
TEST_F(StaffPayTest, ARateThatIsNoNumberStopsTheComputationAndKeepsTheSheet)
{
    mode(1);
    staff(QStringLiteral("甲"));
    staff(QStringLiteral("乙"));
    ComputeWageSheet(kFirst, kLast);
    // The amounts are first commission, second commission, overtime and absence. The 200 of
    // overtime marks this sheet, because a fresh computation would put it back to zero.
    AdjustWage(QStringLiteral("甲"), {Money(), Money(), yuan(200), Money()});
    // Inserted straight into the table, past CheckRateText(), so the computation itself has to
    // notice it.
    personal(QStringLiteral("乙"), QStringLiteral("0..1"), 0);
    try {
        ComputeWageSheet(kFirst, kLast);
        // FAIL() returns from the test and is not an exception, so the handler below does not
        // swallow it.
        FAIL() << "a rate of 0..1 was taken";
    } catch (const UserError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("0..1"))) << e.message().toStdString();
        // The message names both the text and the employee, so the user can find the row to
        // correct.
        EXPECT_TRUE(e.message().contains(QStringLiteral("乙")));
    }
    EXPECT_EQ(count(QStringLiteral("员工工资")), 2);
    // The 200 is still there, so the old sheet was kept and not rebuilt with the same number of
    // rows.
    EXPECT_EQ(wageRow(QStringLiteral("甲")).money(QStringLiteral("加班费")), Money::fromYuan(200.0));
}

// AdjustWage() takes new values, not increments: the gross pay moves by the difference between the
// new and the stored amounts, and absence counts against it.
TEST_F(StaffPayTest, AdjustmentMovesGrossPayByItsChangesAndBack)
{
    mode(1);
    staff(QStringLiteral("甲"), QStringLiteral("门市部"), {2000, 100, 300, 150, 50});
    personal(QStringLiteral("甲"), 0.1, 0);
    pay(1234.5, d(2024, 3, 2), QStringLiteral("一次业绩"), QStringLiteral("甲"));
    ComputeWageSheet(kFirst, kLast);
    const Record before = wageRow(QStringLiteral("甲"));
    // 1234.5 × 0.1 = 123.45, and with the 2200 of wages the gross pay is 2323.45.
    EXPECT_EQ(before.money(QStringLiteral("一次提成")), Money::fromYuan(123.45));
    EXPECT_EQ(before.money(QStringLiteral("应发工资")), Money::fromYuan(2323.45));

    // The commission is passed unchanged and so adds nothing; 2323.45 + 200 - 50 = 2473.45. The
    // new gross pay is also the return value.
    EXPECT_EQ(AdjustWage(QStringLiteral("甲"), {yuan(123.45), Money(), yuan(200), yuan(50)}), yuan(2473.45));
    const Record adjusted = wageRow(QStringLiteral("甲"));
    EXPECT_EQ(adjusted.money(QStringLiteral("应发工资")), Money::fromYuan(2473.45));
    EXPECT_EQ(adjusted.money(QStringLiteral("一次业绩")), Money::fromYuan(1234.5));  // not written
    // Setting overtime and absence back to zero must undo the change to the cent, with no drift
    // from repeated edits.
    AdjustWage(QStringLiteral("甲"), {yuan(123.45), Money(), Money(), Money()});
    EXPECT_EQ(wageRow(QStringLiteral("甲")).money(QStringLiteral("应发工资")), Money::fromYuan(2323.45));
    // Any amount is taken, negative ones too.
    AdjustWage(QStringLiteral("甲"), {yuan(-10), yuan(5.55), Money(), yuan(-20)});
    // A negative absence raises the pay: 2200 - 10 + 5.55 + 20 = 2215.55.
    EXPECT_EQ(wageRow(QStringLiteral("甲")).money(QStringLiteral("应发工资")), yuan(2200 - 10 + 5.55 + 20));

    db.dm().exec(QStringLiteral("delete from [员工工资]"));
    // With no row for the name, the adjustment is refused and not passed over in silence.
    EXPECT_THROW(AdjustWage(QStringLiteral("甲"), {}), UserError);
}

TEST_F(StaffPayTest, RateTextsAndTheModeAreStoredAsNumbers)
{
    struct Case {
        const char* text;
        bool ok;
    };
    // Empty text is accepted and stands for 0. Other text needs at least one digit and at most one
    // point, which may come first or last.
    const Case cases[] = {{"", true}, {"0.01", true}, {".5", true}, {"1.", true}, {"12", true},
                          {".", false}, {"0..1", false}, {"1.2.3", false}, {"..", false}};
    for (const Case& c : cases) {
        const Check r = CheckRateText(QString::fromUtf8(c.text), QStringLiteral("Edit3"));
        EXPECT_EQ(!r.has_value(), c.ok) << c.text;
        if (r) {
            // The control name passed in comes back as the focus, so one check can serve several
            // input fields.
            EXPECT_EQ(r->focus, QStringLiteral("Edit3"));
            EXPECT_EQ(r->icon, Icon::Error);
        }
    }
    EXPECT_EQ(RateFromText(QString()), 0.0);
    EXPECT_EQ(RateFromText(QStringLiteral(".5")), 0.5);

    staff(QStringLiteral("甲"));
    const qint64 key = AddPersonalRate({QStringLiteral("甲"), QStringLiteral(".5"), QString()});
    // SQLite keeps a type with each value, and typeof() shows it: "real" proves that ".5" was
    // stored as a number and not as the typed text.
    const auto row = db.dm().firstOf(QStringLiteral("select [一次业绩提成],[二次业绩提成],typeof([一次业绩提成]) as [t] from [员工业绩提成] where [编号]=:k"),
                                     {{QStringLiteral("k"), key}});
    ASSERT_TRUE(row);
    EXPECT_EQ(row->text(QStringLiteral("t")), QStringLiteral("real"));
    EXPECT_EQ(row->real(QStringLiteral("一次业绩提成")), 0.5);
    EXPECT_EQ(row->real(QStringLiteral("二次业绩提成")), 0.0);
    // Both the name and the rate are bad here; the name is reported first, and blanks count as no
    // name.
    const auto refusal = CheckPersonalRate({QStringLiteral("  "), QStringLiteral("0..1"), QString()});
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->message, QStringLiteral("员工姓名不能为空！"));
    EXPECT_EQ(refusal->focus, QStringLiteral("ComboBox1"));

    // Null reads as 0 and blanks around a number are ignored, while text that is no number gives
    // nullopt. That keeps a bad rate apart from a rate of zero.
    EXPECT_EQ(StoredRate(QVariant()), std::optional<double>(0.0));
    EXPECT_EQ(StoredRate(QStringLiteral(" 0.05 ")), std::optional<double>(0.05));
    EXPECT_EQ(StoredRate(QStringLiteral("abc")), std::nullopt);
    EXPECT_EQ(RateText(QVariant(0.01)), QStringLiteral("0.01"));

    SaveCommissionMode(true);
    EXPECT_EQ(StoredCommissionMode(), 1);
    SaveCommissionMode(false);
    EXPECT_EQ(StoredCommissionMode(), 0);
    // Without the settings row, reading falls back to 0, commission by amount, but saving is
    // refused and creates no row.
    db.dm().exec(QStringLiteral("delete from [贵宾条件]"));
    EXPECT_EQ(StoredCommissionMode(), 0);
    EXPECT_THROW(SaveCommissionMode(true), UserError);
    EXPECT_EQ(count(QStringLiteral("贵宾条件")), 0);
}

// The checks run in a fixed order, name, reason, date, and report the first failure with the field
// to go to.
TEST_F(StaffPayTest, StaffEventsCheckNameReasonAndDateThenKeepTheirNumber)
{
    struct Case {
        StaffEvent e;
        QString message;
        QString focus;
    };
    const Case cases[] = {
        {{QString(), QString(), Money(), {}, QStringLiteral("2024-03-05")}, QStringLiteral("员工姓名不能为空！"), QStringLiteral("ComboBox1")},
        {{QStringLiteral("甲"), QStringLiteral("  "), Money(), {}, QStringLiteral("2024-03-05")}, QStringLiteral("处罚原因不能为空！"),
         QStringLiteral("Edit1")},
        {{QStringLiteral("甲"), QStringLiteral("迟到"), Money(), {}, QString()}, QStringLiteral("处罚日期不能为空！"), QStringLiteral("DateEdit1")},
        {{QStringLiteral("甲"), QStringLiteral("迟到"), Money(), {}, QStringLiteral("2024-02-30")}, QStringLiteral("处罚日期不是有效的日期！"),
         QStringLiteral("DateEdit1")},
    };
    for (const Case& c : cases) {
        const Check r = CheckStaffEvent(StaffEventKind::Penalty, c.e);
        // An assertion that stops the test, because the next lines read the refusal.
        ASSERT_TRUE(r) << c.message.toStdString();
        EXPECT_EQ(r->message, c.message);
        EXPECT_EQ(r->focus, c.focus);
    }
    // The same rule for a reward: the wording follows the kind of event, and the empty date is not
    // reached.
    EXPECT_EQ(CheckStaffEvent(StaffEventKind::Reward, {QStringLiteral("甲"), QString(), Money(), {}, {}})->message,
              QStringLiteral("奖励原因不能为空！"));

    // The blanks around the texts and the date without leading zeros are deliberate: the check
    // accepts them, and the stored row must hold the trimmed texts and a real date.
    const StaffEvent e{QStringLiteral("甲"), QStringLiteral(" 全勤 "), Money(), QStringLiteral(" 王经理 "), QStringLiteral("2024-3-5")};
    ASSERT_FALSE(CheckStaffEvent(StaffEventKind::Reward, e));
    // true saves a new event and returns its number, with 0 passed as there is none yet; false
    // changes the event whose number is given and returns that same number.
    const qint64 no = SaveStaffEvent(StaffEventKind::Reward, e, true, 0);
    StaffEvent changed = e;
    changed.amount = yuan(88.8);
    EXPECT_EQ(SaveStaffEvent(StaffEventKind::Reward, changed, false, no), no);
    const auto rows = db.dm().allOf(QStringLiteral("select * from [员工奖励]"));
    // One row after two saves shows that the second changed the first and did not add another.
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].integer(QStringLiteral("编号")), no);
    EXPECT_EQ(rows[0].text(QStringLiteral("奖励原因")), QStringLiteral("全勤"));
    EXPECT_EQ(rows[0].text(QStringLiteral("经理签字")), QStringLiteral("王经理"));
    EXPECT_EQ(rows[0].date(QStringLiteral("奖励日期")), d(2024, 3, 5));
    EXPECT_EQ(rows[0].money(QStringLiteral("奖励金额")), Money::fromYuan(88.8));

    // A row deleted meanwhile is not quietly recreated.
    DeleteStaffEvent(StaffEventKind::Reward, no);
    EXPECT_THROW(SaveStaffEvent(StaffEventKind::Reward, changed, false, no), UserError);
    EXPECT_EQ(count(QStringLiteral("员工奖励")), 0);
}

TEST_F(StaffPayTest, PrintoutsCarryTheirColumnsAndSums)
{
    staff(QStringLiteral("甲"), QStringLiteral("门市部"), {2000, 100, 300, 150, 50});
    staff(QStringLiteral("乙"), QStringLiteral("摄影部"), {1500.5, 0, 0, 0, 0});
    ComputeWageSheet(kFirst, kLast);
    // The printout takes the stored rows as they are, so the sheet has to be computed first.
    const Printout wages = WageSheetPrintout(db.dm().ADODS_yggz.all({}), QStringLiteral("统计时间：2024-03-01 至 2024-03-31"));
    int columns = 0;
    // Headers are numbered from 1 without gaps, so counting up to the first absent name gives the
    // number of columns.
    while (wages.has(QStringLiteral("ColumnHeader%1").arg(columns + 1)))
        ++columns;
    EXPECT_EQ(columns, 13);
    EXPECT_EQ(wages.text(QStringLiteral("ColumnHeader2")), QStringLiteral("部门名称"));
    EXPECT_EQ(wages.text(QStringLiteral("ColumnHeader13")), QStringLiteral("应发工资"));
    EXPECT_EQ(wages.text(QStringLiteral("QRLabel1")), QStringLiteral("员工工资表"));
    EXPECT_EQ(wages.text(QStringLiteral("QRLabel2")), QStringLiteral("统计时间：2024-03-01 至 2024-03-31"));
    EXPECT_EQ(wages.text(QStringLiteral("QRLabel3")), QStringLiteral("工资合计："));
    // 2200.00 + 1500.50, printed with two decimals.
    EXPECT_EQ(wages.text(QStringLiteral("QRExpr1")), QStringLiteral("3700.50"));
    const auto lines = wages.bandRows();
    ASSERT_EQ(lines.size(), 2u);
    // 甲 was inserted first, so the printed order is not that of insertion.
    EXPECT_EQ(lines[0].front(), QStringLiteral("乙"));  // by department, then name
    EXPECT_EQ(lines[0].back(), QStringLiteral("1500.50"));
    EXPECT_EQ(lines[1].back(), QStringLiteral("2200.00"));

    reward(QStringLiteral("甲"), 0, kFirst);
    reward(QStringLiteral("乙"), 12.5, kLast);
    const Printout rewards = StaffEventPrintout(StaffEventKind::Reward, db.dm().ADODS_ygjl.all({}), QStringLiteral("统计时间：x"));
    EXPECT_EQ(rewards.text(QStringLiteral("QRLabel1")), QStringLiteral("员工奖励报表"));
    EXPECT_EQ(rewards.text(QStringLiteral("ColumnHeader3")), QStringLiteral("奖励金额"));
    EXPECT_EQ(rewards.text(QStringLiteral("QRLabel3")), QStringLiteral("奖励合计："));
    EXPECT_EQ(rewards.text(QStringLiteral("QRExpr1")), QStringLiteral("12.50"));
    // A period without penalties still prints its title and a total of 0.00.
    const Printout none = StaffEventPrintout(StaffEventKind::Penalty, {}, QStringLiteral("统计时间：x"));
    EXPECT_EQ(none.text(QStringLiteral("QRLabel1")), QStringLiteral("员工处罚报表"));
    EXPECT_EQ(none.text(QStringLiteral("QRLabel3")), QStringLiteral("处罚合计："));
    EXPECT_EQ(none.text(QStringLiteral("QRExpr1")), QStringLiteral("0.00"));
}

// A month's total of a studio's wages has a digit more than any one wage: it prints whole.
TEST_F(StaffPayTest, WageSheetTotalPrintsWhole)
{
    // Each wage is five digits before the point, and the two together reach six: 199999.98. The
    // width of the total must therefore not be taken from that of a single wage.
    staff(QStringLiteral("甲"), QStringLiteral("门市部"), {99999.99, 0, 0, 0, 0});
    staff(QStringLiteral("乙"), QStringLiteral("摄影部"), {99999.99, 0, 0, 0, 0});
    ComputeWageSheet(kFirst, kLast);
    const QString pdf = QDir(db.dir()).filePath(QStringLiteral("wages.pdf"));
    ASSERT_TRUE(writePdf(WageSheetPrintout(db.dm().ADODS_yggz.all({}), QStringLiteral("统计时间：x")), pdf));
    // If no text can be read, the empty string fails the two checks for the amounts; the check for
    // the ellipsis alone would pass on it.
    const QString text = pdfText(pdf).value_or(QString());
    EXPECT_TRUE(text.contains(QStringLiteral("99999.99"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("199999.98"))) << text.toStdString();
    // An ellipsis in the text would mean that some field was cut to fit its width.
    EXPECT_FALSE(text.contains(QStringLiteral("…"))) << text.toStdString();
}

} // namespace pelm::test
