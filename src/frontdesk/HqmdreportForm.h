#pragma once

#include "Printout.h"
#include "Record.h"

#include <vector>

namespace pelm {

// The anniversary list as printed: A4 portrait, the title, then one framed line per order with its
// number, card, bride, groom, wedding date, the two mobiles and the address.
class ThqmdreportForm {
public:
    // The form as designed, titled "婚 庆 名 单".
    static Printout QuickRep1();
};

// A list under its title ("今天婚庆名单", ..., "婚庆客户查询名单"), with the rows the list shows.
Printout AnniversaryListPrintout(const QString& title, const std::vector<Record>& rows);

} // namespace pelm
