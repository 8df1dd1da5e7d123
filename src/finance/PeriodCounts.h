#pragma once

#include <QDate>

namespace pelm {

class DataSet;

// The booking and cancellation charts count over a window of days, both included: ADOQ_txpb
// (bookings per package), ADOQ_xjpb (per counter clerk), ADOQ_kydpb (per customer origin),
// ADOQ_tdyypb (cancellations per reason) and the cancellation list ADOQ_tdkh. A booking is an
// order with 预约 set, so an order cancelled and kept void counts in none of the booking charts.

// Opens one of them with time1 = first and time2 = last ("yyyy-mm-dd").
void OpenPeriodCounts(DataSet& query, const QDate& first, const QDate& last);

// 1 January and 31 December of a year.
QDate YearFirstDay(int year);
QDate YearLastDay(int year);

} // namespace pelm
