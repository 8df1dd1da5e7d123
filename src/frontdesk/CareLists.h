#pragma once

#include "Filter.h"
#include "Refusal.h"

#include <QDate>
#include <QString>

namespace pelm {

// The birthday and wedding-anniversary lists of the counter: every photo order whatever its state
// (a void order counts, a couple with two orders is listed twice), whose bride's birthday or whose
// wedding falls today, tomorrow, this month or next month, the year never mattering: the same
// "mm-dd" as today or as tomorrow, the current month, or the month after it (January after
// December); a bride born on 29 February is in the day lists only in leap years. Each list is a
// result table, rebuilt from 摄影流程 in the order of 会员编号.

enum class CareDay { Today, Tomorrow, ThisMonth, NextMonth };
inline constexpr CareDay kCareDays[] = {CareDay::Today, CareDay::Tomorrow, CareDay::ThisMonth, CareDay::NextMonth};

// The result tables, by list.
QString BirthdayTable(CareDay day);
QString AnniversaryTable(CareDay day);

// Empties the four birthday tables (the window opens on empty lists), in one transaction.
void EmptyBirthdayLists();
// Rebuilds one birthday table from every order with a birth date, in one transaction: the list is
// complete or as it was. Returns the number of rows listed.
int RebuildBirthdayList(CareDay day, const QDate& today);
// Rebuilds the four anniversary tables from every order with a wedding date, in one transaction.
void RebuildAnniversaryLists(const QDate& today);

// The name search of the anniversary window: orders whose groom's or bride's name holds the typed
// text (trimmed, literal); an empty search is no filter.
Filter WeddingNameFilter(const QString& typed);
// The date search: weddings from the first to the last day, both included, years compared.
Filter WeddingDateFilter(const QDate& first, const QDate& last);
// Both bounds of the date search, as the date edits hold them, must be dates before the search runs:
// an empty one gives "查询日期不能为空！", another that is no date "查询日期不是有效的日期！" (error icon,
// focus on DateEdit1 or DateEdit2).
Check CheckWeddingDates(const QString& firstText, const QString& lastText);

} // namespace pelm
