/*
 * Turns the day the dump is made on into the report periods and evenly spaced sample rows that the
 * dump's parts feed to the windows.
 */
#include "Sections.h"

namespace dump {

void Ctx::pinDay(const QDate& day) const
{
    ui.pinClock(QDateTime(day, QTime(10, 0, 0)));
}

Period MonthOf(const QDate& day)
{
    const QDate first(day.year(), day.month(), 1);
    return {first, first.addMonths(1).addDays(-1)};
}

Period YearOf(const QDate& day)
{
    return {QDate(day.year(), 1, 1), QDate(day.year(), 12, 31)};
}

std::vector<Period> ReportPeriods(const QDate& today)
{
    return {MonthOf(today), MonthOf(today.addMonths(-1)), MonthOf(today.addMonths(-57)), YearOf(today)};
}

QString PeriodText(const Period& p)
{
    return p.first.toString(Qt::ISODate) + QStringLiteral(" .. ") + p.second.toString(Qt::ISODate);
}

std::vector<int> Spread(int count, int k)
{
    std::vector<int> rows;
    if (count <= 0)
        return rows;
    if (count <= k) {
        for (int i = 0; i < count; ++i)
            rows.push_back(i);
        return rows;
    }
    // Here count is above k, and k must be at least 2 because k - 1 divides. With count 12 and k
    // 4, i * 11 / 3 gives rows 0, 3, 7 and 11.
    for (int i = 0; i < k; ++i)
        rows.push_back(int((long long)i * (count - 1) / (k - 1)));
    return rows;
}

void SetPeriod(Win& w, const QString& first, const QString& last, const Period& p)
{
    w.set(first, p.first);
    w.set(last, p.second);
}

} // namespace dump
