#pragma once

#include "Printout.h"
#include "Record.h"

#include <QDateTime>
#include <vector>

namespace pelm {

// The supplier list as printed: A4 portrait, one line per supplier.
class TghsszreportForm {
public:
    static Printout QuickRep1();
};

// The suppliers as the list shows them (its find filter applied), with the moment of printing.
Printout SupplierList(const std::vector<Record>& suppliers, const QDateTime& printedAt);

} // namespace pelm
