#pragma once

#include "Refusal.h"

#include <QString>
#include <optional>

namespace pelm {

// A typed whole number ("-3", "12", blanks around it allowed); nothing for an empty text or
// anything else ("-", "1-2", a number too large for a count).
std::optional<int> parseWholeNumber(const QString& typed);
// The refusal of a text that is no whole number, focused on the field it came from.
Refusal notAWholeNumber(const QString& typed, const QString& focus);

} // namespace pelm
