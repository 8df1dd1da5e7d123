/*
 * Runs three money sums, an order count and two groups of shared data module queries over one
 * window of days. The bounds go in as time1 and time2; the sums compare with >= and <=, so passing
 * one day twice asks for that single day. The totals come back by value, while the open functions
 * leave their datasets open until the matching close function or the next opening.
 */
#include "IncomeExpense.h"

#include "PelmarDM.h"
#include "Values.h"

namespace pelm {

namespace {

Params window(const QDate& first, const QDate& last)
{
    return {{QStringLiteral("time1"), dateValue(first)}, {QStringLiteral("time2"), dateValue(last)}};
}

void openOn(DataSet& q, const QDate& first, const QDate& last)
{
    // Closed first, so the following open runs with the new bounds even when the query already
    // shows another window.
    q.close();
    q.setParam(QStringLiteral("time1"), dateValue(first));
    q.setParam(QStringLiteral("time2"), dateValue(last));
    q.open();
}

} // namespace

IncomeExpenseTotals IncomeExpenseSums(const QDate& first, const QDate& last)
{
    IncomeExpenseTotals t;
    t.income = DM().moneySum(
        QStringLiteral("select sum([金额]) from [交款明细] where [交款时间]>=:time1 and [交款时间]<=:time2"),
        window(first, last));
    t.dailyExpense = DM().moneySum(
        QStringLiteral("select sum([支出金额]) from [现金支出] where [支出日期]>=:time1 and [支出日期]<=:time2"),
        window(first, last));
    t.operatingExpense = DM().moneySum(
        QStringLiteral("select sum([金额]) from [固定费用支出] where [日期]>=:time1 and [日期]<=:time2"),
        window(first, last));
    // count of a column skips nulls, so a row without 客户编号 is not counted.
    t.orders = static_cast<qint64>(DM().sum(
        QStringLiteral("select count([客户编号]) from [摄影流程] where [预约时间]>=:time1 and [预约时间]<=:time2"),
        window(first, last)));
    t.expense = t.dailyExpense + t.operatingExpense;
    // Income 1000.00, daily 200.00 and operating 350.00 give an expense of 550.00 and a gross
    // profit of 450.00.
    t.grossProfit = t.income - t.dailyExpense - t.operatingExpense;
    return t;
}

void OpenIncomeExpenseSummaries(const QDate& first, const QDate& last)
{
    openOn(DM().ADOQ_srhz, first, last);
    openOn(DM().ADOQ_xjzchz, first, last);
    openOn(DM().ADOQ_gdfyzchz, first, last);
}

void CloseIncomeExpenseSummaries()
{
    DM().ADOQ_srhz.close();
    DM().ADOQ_xjzchz.close();
    DM().ADOQ_gdfyzchz.close();
}

void OpenFinanceDetails(const QDate& first, const QDate& last)
{
    openOn(DM().ADOQ_jkmx, first, last);
    openOn(DM().ADOQ_xjzc, first, last);
    openOn(DM().ADOQ_gdfyzc, first, last);
}

void CloseFinanceDetails()
{
    DM().ADOQ_jkmx.close();
    DM().ADOQ_xjzc.close();
    DM().ADOQ_gdfyzc.close();
}

} // namespace pelm
