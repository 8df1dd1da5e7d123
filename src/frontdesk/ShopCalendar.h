#pragma once

#include "Refusal.h"

#include <QDate>
#include <QString>

namespace pelm {

class DataSet;

// The shop calendar: the result table 门市日历 holds one row per day of one month, in day order, with
// the day's open photo orders by step (shoot, selection, pickup date on that day), its make-ups not
// paid in full and its dress try-ons of rentals not yet returned. The five lists of a day hold the
// orders behind those counts, read by the same conditions:
// - an open photo order has 预约 set and 取件 clear (a picked-up order counts on no day, a cancelled
//   order kept void on none);
// - a make-up counts on the day its 化妆时间 lies in, from " 00:00:00" to " 23:59:59" both included,
//   while 定金 + 补款 differs from 价格 (compared in cents);
// - a dress order counts on its 试穿时间 while 还件 is clear and it is a rental ("出租"), never a sale.

struct ShopCalendarDay {
    QString day;  // 日期项目, "yyyy-mm-dd"
    int shoots = 0;
    int selections = 0;
    int pickups = 0;
    int makeUps = 0;
    int tryOns = 0;
};

// A month the calendar can be built for: years 1 to 9999, months 1 to 12. Otherwise
// "查询月份不是有效的日期！" (error icon, focus on the year spin), and the table is left alone.
Check CheckShopCalendarMonth(int year, int month);

// The day key: the year as a plain number, the month and day with two digits.
QString ShopCalendarDayKey(int year, int month, int day);
// The day a key names; invalid for anything that is no such key.
QDate ShopCalendarKeyDate(const QString& key);

// The five counts of one day.
ShopCalendarDay CountShopCalendarDay(const QDate& day);

// Empties 门市日历 (every opening of the window).
void EmptyShopCalendar();

// Rebuilds 门市日历 for the month in one transaction: every day of the month lands, day 1 first,
// or the table stays as it was. Returns the number of days written. The month must have passed
// CheckShopCalendarMonth.
int RebuildShopCalendar(int year, int month);

// The five lists of a day (ADOQ_msrlpzkh, ADOQ_msrlxpkh, ADOQ_msrlqjkh, ADOQ_msrlxnz,
// ADOQ_msrlhszs), in the window's order.
DataSet& ShopCalendarList(int list);
inline constexpr int kShopCalendarLists = 5;
// Closes the five lists and opens them again on the day (the window shows them empty on
// emptyGridSentinelDate(), a day no order falls on). The counts of a day are the sizes of its lists.
void OpenShopCalendarLists(const QDate& day);
void CloseShopCalendarLists();

} // namespace pelm
