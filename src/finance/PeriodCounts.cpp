/*
 * Reruns a chart query with new day bounds, closing it first so that they take effect, and
 * supplies a year's outer days.
 */
#include "PeriodCounts.h"

#include "DataSet.h"
#include "Values.h"

namespace pelm {

void OpenPeriodCounts(DataSet& query, const QDate& first, const QDate& last)
{
    query.close();
    query.setParam(QStringLiteral("time1"), dateValue(first));
    query.setParam(QStringLiteral("time2"), dateValue(last));
    query.open();
}

QDate YearFirstDay(int year)
{
    return QDate(year, 1, 1);
}

QDate YearLastDay(int year)
{
    return QDate(year, 12, 31);
}

} // namespace pelm
