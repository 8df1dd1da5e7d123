#pragma once

#include "Money.h"

#include <QDate>

namespace pelm {

// Income and expenses over a date window, both days included; every sum to the nearest fen,
// and the derived figures formed from those sums.
struct IncomeExpenseTotals {
    Money income;            // every payment row of the window, refunds included (收入合计)
    Money dailyExpense;      // 现金支出 (日常支出合计)
    Money operatingExpense;  // 固定费用支出 (固定与经营支出合计)
    qint64 orders = 0;       // orders booked in the window, whatever their flags (定单个数)
    Money expense;           // daily + operating (支出合计)
    Money grossProfit;       // income - daily - operating (时段毛利, 该日毛利)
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
