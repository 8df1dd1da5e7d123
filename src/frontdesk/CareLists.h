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
// December); a bride born on 29 February is in the day lists only in leap years. Each birthday
// list is a result table, rebuilt from 摄影流程 in the order of 会员编号; the anniversary lists are
// the rows of every order the anniversary window reads once for its name search, filtered.

enum class CareDay { Today, Tomorrow, ThisMonth, NextMonth };
inline constexpr CareDay kCareDays[] = {CareDay::Today, CareDay::Tomorrow, CareDay::ThisMonth, CareDay::NextMonth};

// The result tables, by list.
QString BirthdayTable(CareDay day);

// Empties the four birthday tables (the window opens on empty lists), in one transaction.
void EmptyBirthdayLists();
// Rebuilds one birthday table from every order with a birth date, in one transaction: the list is
// complete or as it was. Returns the number of rows listed.
int RebuildBirthdayList(CareDay day, const QDate& today);
// An anniversary list over the rows of every order (in the order of 会员编号): the orders whose
// wedding date, stored "yyyy-mm-dd", has the day's "-mm-dd" or the month's "-mm-" after its year;
// an order without one, or with a text that is no such date, is in none.
Filter AnniversaryFilter(CareDay day, const QDate& today);

// The name search of the anniversary window: orders whose groom's or bride's name holds the typed
// text (trimmed, literal); an empty search is no filter.
Filter WeddingNameFilter(const QString& typed);
// Both bounds of the date search, as the date edits hold them, must be dates before the search runs:
// an empty one gives "查询日期不能为空！", another that is no date "查询日期不是有效的日期！" (error icon,
// focus on DateEdit1 or DateEdit2).
Check CheckWeddingDates(const QString& firstText, const QString& lastText);

} // namespace pelm
