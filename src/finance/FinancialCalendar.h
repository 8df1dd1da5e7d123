#pragma once

#include "Refusal.h"

#include <QString>

namespace pelm {

// The financial calendar: the result table 财务日历 holds one row per day of one month with the
// day's income (交款明细), daily expense (现金支出), operating expense (固定费用支出) and gross
// profit, in day order. Both finance report windows show it through ADODS_cwrl.

// A month the calendar can be built for: years 1 to 9999 (the dates the program can write),
// months 1 to 12. Otherwise "查询月份不是有效的日期！" (error icon, focus on the year).
Check CheckCalendarMonth(int year, int month);

// The day key of the table: the year as a plain number, the month and day with two digits.
QString CalendarDayKey(int year, int month, int day);

// Empties the table (each report window does this when it opens).
void ClearFinancialCalendar();

// Rebuilds the table for the month in one transaction: the month lands whole or the table stays
// as it was. Returns the number of days written. The month must have passed CheckCalendarMonth.
int RebuildFinancialCalendar(int year, int month);

} // namespace pelm
