#pragma once

#include "Refusal.h"

#include <QDate>
#include <QString>

namespace pelm {

// The date windows of the finance reports: both days included, passed to the database as
// "yyyy-mm-dd" text, which is what the date columns hold.

// The first day of the month / of the year of a day.
QDate MonthStart(const QDate& day);
QDate YearStart(const QDate& day);

// A date typed into a date edit must hold a date before anything runs: empty gives
// "<label>不能为空！", anything else that is no date "<label>不是有效的日期！" (error icon,
// focus on the edit). SQLite would compare such text with the dates and quietly find nothing.
Check CheckDateText(const QString& text, const QString& label, const QString& focus);
// Both edits of a window, the first one first.
Check CheckDateWindow(const QString& firstText, const QString& lastText, const QString& label,
                      const QString& firstFocus, const QString& lastFocus);
// The date a checked text holds.
QDate DateFromText(const QString& text);

// "统计时间：" + first + " 至 " + last, the period line of the finance list printouts.
QString PeriodLine(const QString& firstText, const QString& lastText);

// "今天是2024年3月5日  星期二": numbers without leading zeros, two blanks before the weekday.
QString TodayLine(const QDate& day);

} // namespace pelm
