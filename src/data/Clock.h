#pragma once

#include <QDate>
#include <QDateTime>
#include <optional>

namespace pelm {

// The program's clock: every "today" and "now" of a rule or a window reads it, so that a test
// can pin the date a save stamps or a report starts from.
QDate today();
QDateTime now();

// Pins the clock to a moment (it then stands still); std::nullopt returns to the real time.
void setClock(std::optional<QDateTime> pinned);
// The moment the clock is pinned to, if any.
std::optional<QDateTime> pinnedClock();

} // namespace pelm
