#pragma once

#include <QString>

namespace pelm {

// The customer number a new photo order gets: the next "KH" number of the order table, moved on
// while the candidate is still the key of rows that outlive their order (shooting requirements and
// in-store surveys survive a data cleaning and a cancellation), or of another order. So a new couple
// never inherits an old couple's requirements or survey, and an older order's higher number is
// never handed out a second time.
QString NextBookingNumber();

// Whether a customer number is the key of an order, a shooting requirement or a survey.
bool BookingNumberHeld(const QString& customerNo);

} // namespace pelm
