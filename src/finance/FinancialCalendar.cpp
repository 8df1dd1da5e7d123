/*
 * Builds a month's worth of daily totals in a result table from three source tables. The month is
 * checked first, then the old rows are deleted and one row per day is inserted, all in one
 * transaction.
 */
#include "FinancialCalendar.h"

#include "Connection.h"
#include "PelmarDM.h"
#include "Values.h"

#include <QDate>

namespace pelm {

Check CheckCalendarMonth(int year, int month)
{
    if (year < 1 || year > 9999 || month < 1 || month > 12)
        return Refusal{QStringLiteral("查询月份不是有效的日期！"), Icon::Error, QStringLiteral("RxSpinEdit1"), {}};
    return std::nullopt;
}

QString CalendarDayKey(int year, int month, int day)
{
    // Year 2024, month 3, day 5 gives "2024-03-05"; a year below 1000 is not padded.
    return QStringLiteral("%1-%2-%3").arg(year).arg(month, 2, 10, QLatin1Char('0')).arg(day, 2, 10, QLatin1Char('0'));
}

void ClearFinancialCalendar()
{
    DM().exec(QStringLiteral("delete from [财务日历]"));
}

int RebuildFinancialCalendar(int year, int month)
{
    const QDate firstDay(year, month, 1);
    // An invalid month has 0 days in Qt, so the loop would write nothing and the commit would
    // leave the table empty; hence the required check.
    const int days = firstDay.daysInMonth();

    Transaction tx(DM().mainADOC);
    ClearFinancialCalendar();
    for (int d = 1; d <= days; ++d) {
        const QVariant day = dateValue(QDate(year, month, d));
        const Money income = DM().moneySum(
            QStringLiteral("select sum([金额]) from [交款明细] where [交款时间]=:jksj"), {{QStringLiteral("jksj"), day}});
        const Money daily = DM().moneySum(
            QStringLiteral("select sum([支出金额]) from [现金支出] where [支出日期]=:zcrq"), {{QStringLiteral("zcrq"), day}});
        const Money operating = DM().moneySum(
            QStringLiteral("select sum([金额]) from [固定费用支出] where [日期]=:rq"), {{QStringLiteral("rq"), day}});
        // Income 1000, daily 200 and operating 300 give 500; the result may be negative.
        DM().insert(QStringLiteral("财务日历"), {{QStringLiteral("日期项目"), CalendarDayKey(year, month, d)},
                                                 {QStringLiteral("营业收入"), income},
                                                 {QStringLiteral("日常支出"), daily},
                                                 {QStringLiteral("经营支出"), operating},
                                                 {QStringLiteral("该日毛利"), income - daily - operating}});
    }
    tx.commit();
    return days;
}

} // namespace pelm
