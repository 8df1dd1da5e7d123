#pragma once

#include "Printout.h"
#include "Record.h"

#include <vector>

namespace pelm {

// The sales list as printed: A4 portrait, one line per sales line, sums at the end.
class TxsspcxreportForm {
public:
    static Printout QuickRep1();
};

Printout SalesList(const std::vector<Record>& lines, const QString& periodLine);

} // namespace pelm
