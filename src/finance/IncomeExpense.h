#pragma once

#include <QDate>

namespace pelm {

// Income and expenses over a date window, both days included; every amount rounded to cents,
// and the derived figures formed from the rounded sums.
struct IncomeExpenseTotals {
    double income = 0;            // every payment row of the window, refunds included (收入合计)
    double dailyExpense = 0;      // 现金支出 (日常支出合计)
    double operatingExpense = 0;  // 固定费用支出 (固定与经营支出合计)
    qint64 orders = 0;            // orders booked in the window, whatever their flags (定单个数)
    double expense = 0;           // daily + operating (支出合计)
    double grossProfit = 0;       // income - daily - operating (时段毛利, 该日毛利)
};

IncomeExpenseTotals IncomeExpenseSums(const QDate& first, const QDate& last);

// The summaries that grids show: ADOQ_srhz (收款项目, 金额), ADOQ_xjzchz (支出原因, 支出金额),
// ADOQ_gdfyzchz (支出项目, 支出金额), each grouped over the window.
void OpenIncomeExpenseSummaries(const QDate& first, const QDate& last);
void CloseIncomeExpenseSummaries();

// The single rows: ADOQ_jkmx (payments), ADOQ_xjzc (cash expenses), ADOQ_gdfyzc (fixed expenses),
// each in date order.
void OpenFinanceDetails(const QDate& first, const QDate& last);
void CloseFinanceDetails();

} // namespace pelm
