#pragma once

#include "ChartWindow.h"

#include <ostream>

namespace pelm {

// Bars as the failure messages show them.
inline void PrintTo(const ChartBar& b, std::ostream* os)
{
    *os << '"' << b.label.toStdString() << "\" " << b.value;
}

} // namespace pelm
