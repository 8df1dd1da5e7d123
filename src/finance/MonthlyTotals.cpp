/*
 * Recomputes 收入支出分析 from the ledgers, one year at a time. The public functions differ only in the
 * SQL they hand to rebuild and share the one table, so the later call replaces the figures of the
 * earlier one, whichever kind or year those were.
 */
#include "MonthlyTotals.h"

#include "DbError.h"
#include "PelmarDM.h"
#include "Values.h"

#include <QDate>

namespace pelm {

namespace {

const QString kAnalysis = QStringLiteral("收入支出分析");

// One grouped statement a year: a row-by-row accumulation takes a lookup and a write per ledger row.
const QString kIncomeMonths = QStringLiteral(
    "select substr([交款时间],1,7) as [月份],sum([金额]) as [金额] from [交款明细] "
    "where [交款时间]>=:time1 and [交款时间]<=:time2 group by substr([交款时间],1,7) order by 1");
// union all keeps equal rows. Two expenses of 50.00 in the same month must add up to 100.00; a
// plain union would merge them into one 50.00.
const QString kExpenseMonths = QStringLiteral(
    "select [月份],sum([金额]) as [金额] from ("
    "select substr([支出日期],1,7) as [月份],[支出金额] as [金额] from [现金支出] "
    "where [支出日期]>=:time1 and [支出日期]<=:time2 "
    "union all "
    "select substr([日期],1,7),[金额] from [固定费用支出] where [日期]>=:time1 and [日期]<=:time2) "
    "group by [月份] order by 1");

void rebuild(const QString& monthsSql, int year)
{
    const QDate first(year, 1, 1);
    const QDate last(year, 12, 31);
    // QDate accepts negative years, hence the separate lower bound. A year above 9999 would not
    // fit the "yyyy-mm" that substr cuts out as seven characters.
    if (!first.isValid() || year < 1 || year > 9999)
        throw UserError(QStringLiteral("请选择正确的年份！"));
    Transaction tx(DM().mainADOC);
    const std::vector<Record> months = DM().allOf(monthsSql, {{QStringLiteral("time1"), dateValue(first)},
                                                             {QStringLiteral("time2"), dateValue(last)}});
    DM().remove(kAnalysis, {});
    for (const Record& m : months)
        DM().insert(kAnalysis, {{QStringLiteral("分析项目"), m.text(QStringLiteral("月份"))},
                                {QStringLiteral("统计金额"), m.money(QStringLiteral("金额"))}});
    tx.commit();
}

} // namespace

void RebuildMonthlyIncome(int year)
{
    rebuild(kIncomeMonths, year);
}

void RebuildMonthlyExpense(int year)
{
    rebuild(kExpenseMonths, year);
}

} // namespace pelm
