#pragma once

#include "DumpKit.h"

#include <QDate>
#include <QString>
#include <utility>
#include <vector>

namespace dump {

// What every part of the dump works with: the seam, the file and the day the dump is made on.
struct Ctx {
    DumpUi& ui;
    Out& out;
    QDate today;

    // The program's clock on that day (10:00), for the windows that report "today".
    void pinDay(const QDate& day) const;
    // A new part of the file.
    void section(const QString& title) const { out.section(title); }
};

// A span of days, both included.
using Period = std::pair<QDate, QDate>;
// The month of a day, the year of a day.
Period MonthOf(const QDate& day);
Period YearOf(const QDate& day);
// The periods most reports are dumped over: the month of today, the month before, one month of
// each earlier year of the file's range shown, and the year of today.
std::vector<Period> ReportPeriods(const QDate& today);
QString PeriodText(const Period& p);
// k rows spread evenly over count rows, the first and the last among them (every row when there
// are no more than k).
std::vector<int> Spread(int count, int k);
inline QString U8(const char* text)
{
    return QString::fromUtf8(text);
}
// Types a period into a pair of date fields.
void SetPeriod(Win& w, const QString& first, const QString& last, const Period& p);

// The parts of the dump, in the order they are written.
void DumpFinanceReports(const Ctx& c);
void DumpStaffPay(const Ctx& c);
void DumpServiceAndWalkins(const Ctx& c);
void DumpCharts(const Ctx& c);
void DumpMembers(const Ctx& c);
void DumpCustomerQuery(const Ctx& c);
void DumpStockQueries(const Ctx& c);
void DumpSideBusinesses(const Ctx& c);
void DumpOrders(const Ctx& c);

} // namespace dump
