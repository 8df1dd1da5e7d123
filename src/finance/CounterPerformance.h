#pragma once

#include "Money.h"

#include <QDate>

namespace pelm {

// Counter performance over a date window, both days included: what the counter staff took as
// first performance (一次业绩: booking payments and package top-ups) and second performance
// (二次业绩: selection payments and goods top-ups), taken from the payment ledger 交款明细.
// A payment row counts for the staff member in its 门市人员 and in the class in its 业绩项目;
// a row of neither class counts in neither, a refund lowers the class it carries.
struct CounterTotals {
    Money first;   // sum of 一次业绩, to the nearest fen
    Money second;  // sum of 二次业绩, to the nearest fen
    Money both;    // first + second
};

// The totals alone; nothing shown is touched.
CounterTotals CounterPerformanceSums(const QDate& first, const QDate& last);

// Opens the three data-module queries that grids show on the window:
//   ADOQ_ygycyj  员工姓名, 一次业绩   first performance per counter staff member
//   ADOQ_ygecyj  员工姓名, 二次业绩   second performance per counter staff member
//   ADOQ_yytxhz  套系名称, 套系个数   orders booked per package (by 预约时间, whatever the flags)
void OpenCounterPerformance(const QDate& first, const QDate& last);

// Both: the three queries opened on the window, then its totals. What "开始统计" of the counter
// performance pages runs (period report, daily report, staff performance).
CounterTotals CounterPerformanceTotals(const QDate& first, const QDate& last);

// The three queries opened on a window no row falls in (2000-01-01), so that grids over them show
// their column titles and no rows.
void OpenCounterPerformanceEmpty();

// Closes the three queries.
void CloseCounterPerformance();

} // namespace pelm
