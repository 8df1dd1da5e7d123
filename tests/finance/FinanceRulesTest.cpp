/*
 * Checks the finance calculations without opening a window: rows go in through the fixture, a
 * calculation runs over a date window, and the results are compared with totals worked out by
 * hand. Some functions just return their totals, while others also refill the queries of the
 * shared data module, so the tests read both sides. The calendar tests rebuild a stored month and
 * make one rebuild fail on purpose. The expense tests pair the checks with the matching saves,
 * which trim the texts.
 */
#include "CounterPerformance.h"
#include "Expenses.h"
#include "FinanceDates.h"
#include "FinanceFixture.h"
#include "FinancialCalendar.h"
#include "IncomeExpense.h"

#include <map>

namespace pelm::test {

namespace {

// Turns a query's rows into name and value pairs, so a comparison does not depend on row order. A
// repeated key overwrites the earlier value, so the query has to give one row for each name.
std::map<QString, double> byName(DataSet& q, const QString& key, const QString& value)
{
    std::map<QString, double> out;
    for (const Record& r : q.rows())
        out[r.text(key)] = r.real(value);
    return out;
}

} // namespace

TEST_F(FinanceTest, CounterPerformanceSplitsClassesAndStaff)
{
    marchLedger();
    // Besides returning the totals this fills the three queries read below, for the first class,
    // the second class and the packages.
    const CounterTotals t = CounterPerformanceTotals(d(2024, 3, 1), d(2024, 3, 31));
    EXPECT_EQ(t.first, Money::fromYuan(700.0));
    EXPECT_EQ(t.second, Money::fromYuan(250.0));
    EXPECT_EQ(t.both, Money::fromYuan(950.0));

    const auto first = byName(db.dm().ADOQ_ygycyj, QStringLiteral("员工姓名"), QStringLiteral("一次业绩"));
    const auto second = byName(db.dm().ADOQ_ygecyj, QStringLiteral("员工姓名"), QStringLiteral("二次业绩"));
    EXPECT_EQ(first, (std::map<QString, double>{{QStringLiteral("A"), 500.0}, {QStringLiteral("B"), 200.0}}));
    // A nets 300 - 50 = 250, and B has no second-class payment, so there is no row for B, not a
    // row with zero.
    EXPECT_EQ(second, (std::map<QString, double>{{QStringLiteral("A"), 250.0}}));
    // Bookings count by their date alone, the void order too.
    const auto packages = byName(db.dm().ADOQ_yytxhz, QStringLiteral("套系名称"), QStringLiteral("套系个数"));
    EXPECT_EQ(packages, (std::map<QString, double>{{QStringLiteral("浪漫经典"), 2.0}, {QStringLiteral("欧式宫廷"), 1.0}}));

    // The totals alone leave the queries shown as they were.
    OpenCounterPerformanceEmpty();
    // The sums do not pass through the shown queries: 950 is returned while the queries just
    // emptied stay at zero rows. An emptied query keeps its columns, so a grid over it still has
    // its headings.
    EXPECT_EQ(CounterPerformanceSums(d(2024, 3, 1), d(2024, 3, 31)).both, Money::fromYuan(950.0));
    EXPECT_EQ(db.dm().ADOQ_ygycyj.recordCount(), 0);
    EXPECT_EQ(db.dm().ADOQ_yytxhz.fieldNames(), (QStringList{QStringLiteral("套系名称"), QStringLiteral("套系个数")}));
}

TEST_F(FinanceTest, IncomeAndExpenseOverTheWindowBothDaysIncluded)
{
    marchLedger();
    const IncomeExpenseTotals t = IncomeExpenseSums(d(2024, 3, 1), d(2024, 3, 31));
    // Income takes the payment without a class too: 500 + 300 + 200 - 50 + 100 = 1050. Expense is
    // 120 + 1000 = 1120, which leaves a gross profit of 1050 - 1120 = -70.
    EXPECT_EQ(t.income, Money::fromYuan(1050.0));
    EXPECT_EQ(t.dailyExpense, Money::fromYuan(120.0));
    EXPECT_EQ(t.operatingExpense, Money::fromYuan(1000.0));
    EXPECT_EQ(t.expense, Money::fromYuan(1120.0));
    EXPECT_EQ(t.grossProfit, Money::fromYuan(-70.0));
    EXPECT_EQ(t.orders, 3);

    // One day: the last day of the window counts, the day after does not.
    const IncomeExpenseTotals day = IncomeExpenseSums(d(2024, 3, 31), d(2024, 3, 31));
    EXPECT_EQ(day.income, Money::fromYuan(100.0));
    EXPECT_EQ(day.orders, 1);
    // A reversed window finds nothing.
    const IncomeExpenseTotals reversed = IncomeExpenseSums(d(2024, 3, 31), d(2024, 3, 1));
    EXPECT_EQ(reversed.income, Money());
    EXPECT_EQ(reversed.grossProfit, Money());
    EXPECT_EQ(reversed.orders, 0);

    OpenIncomeExpenseSummaries(d(2024, 3, 1), d(2024, 3, 31));
    const auto kinds = byName(db.dm().ADOQ_srhz, QStringLiteral("收款项目"), QStringLiteral("金额"));
    // at() throws on a missing kind, whereas operator[] would quietly add it with 0.
    EXPECT_DOUBLE_EQ(kinds.at(QStringLiteral("退款")), -50.0);
    EXPECT_DOUBLE_EQ(kinds.at(QStringLiteral("婚纱租售")), 100.0);
    EXPECT_EQ(db.dm().ADOQ_xjzchz.recordCount(), 1);
    EXPECT_EQ(db.dm().ADOQ_gdfyzchz.recordCount(), 1);
}

TEST_F(FinanceTest, SumsAreRoundedOnceToTheCent)
{
    // 0.30 - 0.10 - 0.20 in binary is -2.8e-17: it must read 0.00, never "-0.00" or a stray bit.
    pay(0.30, d(2024, 3, 5), QStringLiteral("一次业绩"), QStringLiteral("A"));
    pay(-0.10, d(2024, 3, 5), QStringLiteral("一次业绩"), QStringLiteral("A"));
    pay(-0.20, d(2024, 3, 5), QStringLiteral("一次业绩"), QStringLiteral("A"));
    // 0.1 + 0.2 in binary is slightly more than 0.3, so the equality below depends on the sum
    // being rounded to the cent.
    cash(0.1, d(2024, 3, 5));
    cash(0.2, d(2024, 3, 5));
    const CounterTotals c = CounterPerformanceSums(d(2024, 3, 5), d(2024, 3, 5));
    EXPECT_EQ(c.first, Money());
    EXPECT_EQ(c.both.text(), QStringLiteral("0.00"));
    const IncomeExpenseTotals t = IncomeExpenseSums(d(2024, 3, 5), d(2024, 3, 5));
    EXPECT_EQ(t.income, Money());
    EXPECT_EQ(t.dailyExpense, Money::fromYuan(0.3));
    EXPECT_EQ(t.grossProfit, Money::fromYuan(-0.3));
    EXPECT_EQ(t.grossProfit.text(), QStringLiteral("-0.30"));
}

TEST_F(FinanceTest, CalendarBuildsTheMonthDayByDay)
{
    pay(500, d(2024, 3, 5));
    pay(300, d(2024, 3, 5), QStringLiteral("二次业绩"));
    pay(-100, d(2024, 3, 5), QString(), QString(), QStringLiteral("退款"));
    cash(120, d(2024, 3, 5));
    fixed(1000, d(2024, 3, 10));
    cash(50, d(2024, 4, 1));  // outside the month

    for (int round = 0; round < 2; ++round) {  // a second query replaces, never doubles
        // The return value is the number of days in the month. Days without a movement get a row
        // with zeros, so index 4 is the 5th.
        EXPECT_EQ(RebuildFinancialCalendar(2024, 3), 31);
        const std::vector<Record> rows = db.dm().allOf(QStringLiteral("select * from [财务日历]"), {});
        ASSERT_EQ(rows.size(), 31u);
        EXPECT_EQ(rows.front().text(QStringLiteral("日期项目")), QStringLiteral("2024-03-01"));
        EXPECT_EQ(rows.back().text(QStringLiteral("日期项目")), QStringLiteral("2024-03-31"));
        const Record& fifth = rows[4];
        EXPECT_EQ(fifth.text(QStringLiteral("日期项目")), QStringLiteral("2024-03-05"));
        EXPECT_EQ(fifth.money(QStringLiteral("营业收入")), Money::fromYuan(700.0));
        EXPECT_EQ(fifth.money(QStringLiteral("日常支出")), Money::fromYuan(120.0));
        EXPECT_EQ(fifth.money(QStringLiteral("经营支出")), Money());
        // 500 + 300 - 100 = 700 of income, less 120, leaves 580. The fixed expense belongs to the
        // 10th and lowers the profit of that day alone.
        EXPECT_EQ(fifth.money(QStringLiteral("该日毛利")), Money::fromYuan(580.0));
        const Record& tenth = rows[9];
        EXPECT_EQ(tenth.money(QStringLiteral("经营支出")), Money::fromYuan(1000.0));
        EXPECT_EQ(tenth.money(QStringLiteral("该日毛利")), Money::fromYuan(-1000.0));
        EXPECT_EQ(rows[0].money(QStringLiteral("该日毛利")), Money());
    }

    struct Case { int year, month, days; QString last; };
    // 2024 is a leap year and 2023 is not; 1900 is not one either, because a century year has to
    // divide by 400. December covers a month that ends at the turn of the year.
    for (const Case& c : {Case{2024, 2, 29, QStringLiteral("2024-02-29")}, Case{2023, 2, 28, QStringLiteral("2023-02-28")},
                          Case{2023, 12, 31, QStringLiteral("2023-12-31")}, Case{1900, 2, 28, QStringLiteral("1900-02-28")}}) {
        EXPECT_EQ(RebuildFinancialCalendar(c.year, c.month), c.days) << c.year << "-" << c.month;
        const auto rows = db.dm().allOf(QStringLiteral("select * from [财务日历]"), {});
        ASSERT_EQ(static_cast<int>(rows.size()), c.days);
        EXPECT_EQ(rows.back().text(QStringLiteral("日期项目")), c.last);
    }
}

TEST_F(FinanceTest, CalendarQueryLandsWholeOrNotAtAll)
{
    pay(500, d(2024, 3, 5));
    RebuildFinancialCalendar(2024, 3);
    // A statement failing half-way through the next month leaves the month shown before.
    db.exec(QStringLiteral("drop table [固定费用支出]"));
    EXPECT_THROW(RebuildFinancialCalendar(2024, 4), DbError);
    const auto rows = db.dm().allOf(QStringLiteral("select * from [财务日历]"), {});
    // 31 rows with the 500 on the 5th show that March was kept: an April calendar would have 30.
    ASSERT_EQ(rows.size(), 31u);
    EXPECT_EQ(rows[4].money(QStringLiteral("营业收入")), Money::fromYuan(500.0));
    // Depth 0 means the failed rebuild closed its transaction; left open, later work would run
    // inside it.
    EXPECT_EQ(db.conn().transactionDepth(), 0);
}

TEST_F(FinanceTest, CalendarMonthAndDateChecks)
{
    // A Check that tests false means accepted; otherwise it carries the message, the control to
    // focus and the icon. Year 1 is accepted, while 0 and 10000 are refused.
    EXPECT_FALSE(CheckCalendarMonth(2024, 12));
    EXPECT_FALSE(CheckCalendarMonth(1, 1));
    for (const auto& [y, m] : {std::pair{0, 3}, {10000, 3}, {-5, 3}, {2024, 0}, {2024, 13}}) {
        const Check r = CheckCalendarMonth(y, m);
        ASSERT_TRUE(r) << y << "-" << m;
        EXPECT_EQ(r->message, QStringLiteral("查询月份不是有效的日期！"));
    }
    EXPECT_EQ(CalendarDayKey(2024, 3, 5), QStringLiteral("2024-03-05"));

    struct Case { QString text; QString message; };
    // Blank text and text made of blanks both count as empty, and a day that does not exist, such
    // as 30 February, gets the other message.
    for (const Case& c : {Case{QString(), QStringLiteral("查询日期不能为空！")}, Case{QStringLiteral("   "), QStringLiteral("查询日期不能为空！")},
                          Case{QStringLiteral("2024-02-30"), QStringLiteral("查询日期不是有效的日期！")},
                          Case{QStringLiteral("abc"), QStringLiteral("查询日期不是有效的日期！")},
                          Case{QStringLiteral("2024-03-01"), QString()}}) {
        const Check r = CheckDateText(c.text, QStringLiteral("查询日期"), QStringLiteral("DateEdit1"));
        EXPECT_EQ(r ? r->message : QString(), c.message) << c.text.toStdString();
        if (r) {
            EXPECT_EQ(r->focus, QStringLiteral("DateEdit1"));
            EXPECT_EQ(r->icon, Icon::Error);
        }
    }
    // The first date is good here and the second empty, so the focus goes to the second control,
    // DateEdit4.
    const Check second = CheckDateWindow(QStringLiteral("2024-03-01"), QString(), QStringLiteral("查询日期"),
                                         QStringLiteral("DateEdit3"), QStringLiteral("DateEdit4"));
    ASSERT_TRUE(second);
    EXPECT_EQ(second->focus, QStringLiteral("DateEdit4"));

    EXPECT_EQ(TodayLine(d(2024, 3, 5)), QStringLiteral("今天是2024年3月5日  星期二"));
    EXPECT_EQ(TodayLine(d(2024, 3, 10)), QStringLiteral("今天是2024年3月10日  星期日"));
    EXPECT_EQ(PeriodLine(QStringLiteral("2024-03-01"), QStringLiteral("2024-03-31")),
              QStringLiteral("统计时间：2024-03-01 至 2024-03-31"));
}

TEST_F(FinanceTest, CashExpenseChecksThenSavesTrimmed)
{
    struct Case { CashExpense e; QString message; QString focus; };
    // The reason is checked before the payee: the first entry lacks both and is refused for the
    // reason.
    const std::vector<Case> refused = {
        {{QString(), Money::fromYuan(5), QString(), QStringLiteral("2024-03-01")}, QStringLiteral("支出原因不能为空！"), QStringLiteral("Edit1")},
        {{QStringLiteral("   "), Money::fromYuan(5), QStringLiteral("李四"), QStringLiteral("2024-03-01")}, QStringLiteral("支出原因不能为空！"), QStringLiteral("Edit1")},
        {{QStringLiteral("午饭"), Money::fromYuan(5), QStringLiteral("  "), QStringLiteral("2024-03-01")}, QStringLiteral("支款人不能为空！"), QStringLiteral("Edit2")},
        {{QStringLiteral("午饭"), Money::fromYuan(5), QStringLiteral("李四"), QString()}, QStringLiteral("支出日期不能为空！"), QStringLiteral("DateEdit1")},
        {{QStringLiteral("午饭"), Money::fromYuan(5), QStringLiteral("李四"), QStringLiteral("2024-13-01")}, QStringLiteral("支出日期不是有效的日期！"), QStringLiteral("DateEdit1")},
    };
    for (const Case& c : refused) {
        const Check r = CheckCashExpense(c.e);
        ASSERT_TRUE(r) << c.message.toStdString();
        EXPECT_EQ(r->message, c.message);
        EXPECT_EQ(r->focus, c.focus);
    }

    // An amount of zero is accepted. Saving cuts the outer blanks, and the one inside the reason
    // stays.
    const CashExpense lunch{QStringLiteral("  午 饭 "), Money(), QStringLiteral(" 李四 "), QStringLiteral("2024-03-01")};
    EXPECT_FALSE(CheckCashExpense(lunch));
    SaveCashExpense(lunch);
    const auto rows = db.dm().allOf(QStringLiteral("select * from [现金支出]"), {});
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].text(QStringLiteral("支出原因")), QStringLiteral("午 饭"));
    EXPECT_EQ(rows[0].text(QStringLiteral("支款人")), QStringLiteral("李四"));
    EXPECT_EQ(rows[0].money(QStringLiteral("支出金额")), Money());
    EXPECT_EQ(rows[0].date(QStringLiteral("支出日期")), d(2024, 3, 1));
}

TEST_F(FinanceTest, FixedExpensesAndTheirItemCatalogue)
{
    EXPECT_EQ(CheckFixedExpense({QStringLiteral("  "), Money::fromYuan(1), QStringLiteral("2024-03-01")})->message, QStringLiteral("项目名称不能为空！"));
    EXPECT_EQ(CheckFixedExpense({QStringLiteral("房租"), Money::fromYuan(1), QStringLiteral("x")})->focus, QStringLiteral("DateEdit1"));
    // Half a cent rounds up: 1000.005 is stored as 1000.01.
    SaveFixedExpense({QStringLiteral(" 广告 "), Money::fromYuan(1000.005), QStringLiteral("2024-03-10")});
    const auto rows = db.dm().allOf(QStringLiteral("select * from [固定费用支出]"), {});
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].text(QStringLiteral("项目")), QStringLiteral("广告"));
    EXPECT_EQ(rows[0].money(QStringLiteral("金额")), Money::fromYuan(1000.01));
    EXPECT_EQ(rows[0].date(QStringLiteral("日期")), d(2024, 3, 10));

    EXPECT_EQ(CheckExpenseItemName(QStringLiteral(" "))->message, QStringLiteral("项目名称不能为空！"));
    // Names need not be unique: the second is 房租 as well apart from its blanks, yet the two calls
    // return different numbers. Rename and delete go by that number, so b is renamed and a removed
    // without touching the other.
    const qint64 a = AddExpenseItem(QStringLiteral("房租"));
    const qint64 b = AddExpenseItem(QStringLiteral(" 房租 "));
    EXPECT_NE(a, b);
    RenameExpenseItem(b, QStringLiteral("水电"));
    DeleteExpenseItem(a);
    const auto items = db.dm().allOf(QStringLiteral("select * from [费用项目]"), {});
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].integer(QStringLiteral("编号")), b);
    EXPECT_EQ(items[0].text(QStringLiteral("项目名称")), QStringLiteral("水电"));
    // Expense rows keep their item's text whatever becomes of the item.
    EXPECT_EQ(db.number(QStringLiteral("select count(*) from [固定费用支出] where [项目]='广告'")), 1);
}

} // namespace pelm::test
