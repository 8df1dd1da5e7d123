#pragma once

#include "Printout.h"
#include "Record.h"

#include <vector>

namespace pelm {

// The overdue-pickup list as printed: A4 portrait, the title "愈期未取件客户", then one framed line
// per order with card, groom, bride, agreed pickup date, phone, address, package and order taker.
// Printed with its headings also when no order is overdue.
class TwqjkhreportForm {
public:
    // The form as designed, without rows.
    static Printout QuickRep1();
};

// The printout of the rows the overdue list shows, in their order.
Printout OverduePickupsPrintout(const std::vector<Record>& rows);

} // namespace pelm
