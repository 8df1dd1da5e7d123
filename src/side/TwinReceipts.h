#pragma once

#include "Printout.h"
#include "TwinOrders.h"

#include <QString>

namespace pelm {

// The payment receipt of a videography or make-up order. It always states everything paid so far
// (deposit and extra payments) and what is still owed, not the one payment of the moment; its date
// line is the booking date.

// From the order page as it stands: after a save with the number saved, by 打印 with the page's number.
Printout TwinReceiptFromPage(const TwinConfig& config, const TwinOrderPage& page, const QString& customerNo);
// From a stored row of the query page (补打帐单).
Printout TwinReceiptFromRow(const TwinConfig& config, const Record& row);

} // namespace pelm
