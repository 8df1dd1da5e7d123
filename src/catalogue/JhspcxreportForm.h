#pragma once

#include "Printout.h"
#include "Record.h"

#include <vector>

namespace pelm {

// The stock-in list as printed: A4 portrait, one line per stock-in line, sums at the end.
class TjhspcxreportForm {
public:
    static Printout QuickRep1();
};

Printout StockInList(const std::vector<Record>& lines, const QString& periodLine);

} // namespace pelm
