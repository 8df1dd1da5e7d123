#pragma once

#include "Printout.h"
#include "Record.h"

#include <vector>

namespace pelm {

// The redeemed-goods list: A4 portrait, the title "返利商品统计" (QRLabel1), the period line
// (QRLabel2) and one framed line per rebate.
class TdhsptjreportForm {
public:
    static Printout QuickRep1();
};

// The list of the given rows (as the statistics window lists them) under its period line.
Printout RedeemedGoodsList(const std::vector<Record>& rows, const QString& periodLine);

} // namespace pelm
