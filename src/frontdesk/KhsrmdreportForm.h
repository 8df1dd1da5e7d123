#pragma once

#include "Printout.h"
#include "Record.h"

#include <vector>

namespace pelm {

// The birthday list as printed: A4 portrait, the title, then one framed line per bride with card,
// bride, birthday, groom, the three phones and the address.
class TkhsrmdreportForm {
public:
    // The form as designed, titled "客户生日名单".
    static Printout QuickRep1();
};

// One page's list under its title ("今天过生日客户", ...), with the rows the page's list holds.
Printout BirthdayListPrintout(const QString& title, const std::vector<Record>& rows);

} // namespace pelm
