#pragma once

namespace pelm {

// The month totals of a year in 收入支出分析 (分析项目 "yyyy-mm", 统计金额), which the income and
// expense charts draw: one row per month with at least one ledger row, none for the others.
// Each rebuild empties the table first and writes the year's months in one transaction, so the
// table holds either the whole new computation or what it held before. Totals are rounded to cents.

// Every payment row of the year (交款明细.金额 by 交款时间), refunds and cancellations included.
void RebuildMonthlyIncome(int year);
// The cash expenses (现金支出.支出金额 by 支出日期) plus the fixed and operating expenses
// (固定费用支出.金额 by 日期) of the year.
void RebuildMonthlyExpense(int year);

} // namespace pelm
