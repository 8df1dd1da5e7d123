/*
 * Fills the month table with five counts per day and opens the five order lists those counts come
 * from. A list number from 0 to 4 links the parts: it selects the shared data-module query, the
 * parameters for a day and the matching count. Counting borrows only a query's SQL text, while
 * opening rebinds and reads the shared query itself. Emptying, counting and inserting a month run
 * in one transaction on the main connection.
 */
#include "ShopCalendar.h"

#include "Connection.h"
#include "DbError.h"
#include "PelmarDM.h"
#include "Values.h"

#include <QStringList>

namespace pelm {

namespace {

const QString kTable = QStringLiteral("门市日历");

// The day bounds of the make-up list: a day's first and last second.
QString dayStart(const QDate& day)
{
    return dateText(day) + QStringLiteral(" 00:00:00");
}

QString dayEnd(const QDate& day)
{
    return dateText(day) + QStringLiteral(" 23:59:59");
}

// The parameters of list n for a day.
Params listParams(int list, const QDate& day)
{
    const QVariant date = dateValue(day);
    switch (list) {
    case 0: return {{QStringLiteral("pzsj"), date}};
    case 1: return {{QStringLiteral("xpsj"), date}};
    case 2: return {{QStringLiteral("qjsj"), date}};
    // The make-up list compares a time of day, so it takes two text bounds; the other lists take
    // one date.
    case 3: return {{QStringLiteral("time1"), dayStart(day)}, {QStringLiteral("time2"), dayEnd(day)}};
    case 4: return {{QStringLiteral("scsj"), date}};
    }
    return {};
}

// A day's count is the size of its list, read by the list's own statement, so that the calendar and
// the lists it leads to can never disagree. What is wrapped is the list's own fixed statement text;
// the day goes in as its bound parameters.
int countOf(int list, const QDate& day)
{
    return static_cast<int>(
        DM().sum(QStringLiteral("select count(*) from (%1)").arg(ShopCalendarList(list).sql()), listParams(list, day)));
}

} // namespace

Check CheckShopCalendarMonth(int year, int month)
{
    // Every pair that passes gives QDate a real first day, which RebuildShopCalendar needs for
    // daysInMonth.
    if (year < 1 || year > 9999 || month < 1 || month > 12)
        return Refusal{QStringLiteral("查询月份不是有效的日期！"), Icon::Error, QStringLiteral("RxSpinEdit1"), {}};
    return std::nullopt;
}

QString ShopCalendarDayKey(int year, int month, int day)
{
    // The year gets no padding: 2024, 3, 5 gives "2024-03-05", but year 800 gives "800-03-05".
    return QStringLiteral("%1-%2-%3").arg(year).arg(month, 2, 10, QLatin1Char('0')).arg(day, 2, 10, QLatin1Char('0'));
}

QDate ShopCalendarKeyDate(const QString& key)
{
    const QStringList parts = key.split(QLatin1Char('-'));
    // Single-digit parts such as in "2024-3-05" fail here, and a leading minus sign makes a fourth
    // part.
    if (parts.size() != 3 || parts[1].size() != 2 || parts[2].size() != 2)
        return {};
    bool ok[3] = {false, false, false};
    const int y = parts[0].toInt(&ok[0]);
    const int m = parts[1].toInt(&ok[1]);
    const int d = parts[2].toInt(&ok[2]);
    if (!ok[0] || !ok[1] || !ok[2] || y < 1)
        return {};
    // A day outside its month, such as 30 February, comes back as an invalid QDate.
    return QDate(y, m, d);
}

ShopCalendarDay CountShopCalendarDay(const QDate& day)
{
    ShopCalendarDay c;
    c.day = ShopCalendarDayKey(day.year(), day.month(), day.day());
    c.shoots = countOf(0, day);
    c.selections = countOf(1, day);
    c.pickups = countOf(2, day);
    c.makeUps = countOf(3, day);
    c.tryOns = countOf(4, day);
    return c;
}

void EmptyShopCalendar()
{
    DM().remove(kTable, {});
}

int RebuildShopCalendar(int year, int month)
{
    // Refuses before the transaction starts, so a bad month throws with the old rows still there.
    if (const Check refused = CheckShopCalendarMonth(year, month))
        throw UserError(refused->message);
    const int days = QDate(year, month, 1).daysInMonth();

    Transaction tx(DM().mainADOC);
    EmptyShopCalendar();
    for (int d = 1; d <= days; ++d) {
        // Five count queries run for each day, 155 for a 31-day month.
        const ShopCalendarDay c = CountShopCalendarDay(QDate(year, month, d));
        DM().insert(kTable, {{QStringLiteral("日期项目"), c.day},
                             {QStringLiteral("拍照客户"), c.shoots},
                             {QStringLiteral("选片客户"), c.selections},
                             {QStringLiteral("取件客户"), c.pickups},
                             {QStringLiteral("新娘化妆"), c.makeUps},
                             {QStringLiteral("试穿婚纱"), c.tryOns}});
    }
    tx.commit();
    return days;
}

DataSet& ShopCalendarList(int list)
{
    DataSet* const lists[kShopCalendarLists] = {&DM().ADOQ_msrlpzkh, &DM().ADOQ_msrlxpkh, &DM().ADOQ_msrlqjkh,
                                                &DM().ADOQ_msrlxnz, &DM().ADOQ_msrlhszs};
    // The index is not checked: callers pass 0 to kShopCalendarLists - 1.
    return *lists[list];
}

void OpenShopCalendarLists(const QDate& day)
{
    for (int list = 0; list < kShopCalendarLists; ++list) {
        DataSet& ds = ShopCalendarList(list);
        // The parameters change only while the query is closed; open then reads with the new day.
        ds.close();
        ds.clearParams();
        for (const auto& [name, value] : listParams(list, day))
            ds.setParam(name, value);
        ds.open();
    }
}

void CloseShopCalendarLists()
{
    for (int list = 0; list < kShopCalendarLists; ++list)
        ShopCalendarList(list).close();
}

} // namespace pelm
