/*
 * Runs the counter performance queries for a date window in two independent ways: the data
 * module's three shared queries are reopened for the grids, while the totals come from separate
 * sums over the payment ledger. CounterPerformanceTotals does both with the same dates, so grids
 * and totals cover one window.
 */
#include "CounterPerformance.h"

#include "PelmarDM.h"
#include "Values.h"

namespace pelm {

namespace {

// An invalid date is bound as Null, and a comparison with Null matches no row.
const QString kClassSum = QStringLiteral(
    "select sum([金额]) from [交款明细] where [交款时间]>=:time1 and [交款时间]<=:time2 and [业绩项目]=:yjxm");

void openOn(DataSet& q, const QDate& first, const QDate& last)
{
    // Closed first, so that open runs the query with the new dates.
    q.close();
    q.setParam(QStringLiteral("time1"), dateValue(first));
    q.setParam(QStringLiteral("time2"), dateValue(last));
    q.open();
}

Money classSum(const QDate& first, const QDate& last, const QString& performanceClass)
{
    return DM().moneySum(kClassSum, {{QStringLiteral("time1"), dateValue(first)},
                                     {QStringLiteral("time2"), dateValue(last)},
                                     {QStringLiteral("yjxm"), performanceClass}});
}

} // namespace

CounterTotals CounterPerformanceSums(const QDate& first, const QDate& last)
{
    CounterTotals t;
    t.first = classSum(first, last, QStringLiteral("一次业绩"));
    t.second = classSum(first, last, QStringLiteral("二次业绩"));
    // Added from the two rounded sums, so the three figures shown agree: 100.50 and 200.25 give
    // 300.75.
    t.both = t.first + t.second;
    return t;
}

void OpenCounterPerformance(const QDate& first, const QDate& last)
{
    openOn(DM().ADOQ_ygycyj, first, last);
    openOn(DM().ADOQ_ygecyj, first, last);
    openOn(DM().ADOQ_yytxhz, first, last);
}

CounterTotals CounterPerformanceTotals(const QDate& first, const QDate& last)
{
    OpenCounterPerformance(first, last);
    return CounterPerformanceSums(first, last);
}

void OpenCounterPerformanceEmpty()
{
    // The empty-grid sentinel day: no payment or booking is dated 2000-01-01.
    const QDate none(2000, 1, 1);
    OpenCounterPerformance(none, none);
}

void CloseCounterPerformance()
{
    DM().ADOQ_ygycyj.close();
    DM().ADOQ_ygecyj.close();
    DM().ADOQ_yytxhz.close();
}

} // namespace pelm
