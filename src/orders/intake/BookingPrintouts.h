#pragma once

#include "Printout.h"

#include <QString>
#include <optional>

namespace pelm {

// The two printouts of a saved booking, filled from what the save stored: the order row, its
// deposit and its goods lines (the groom's mobile is the one the customer-details dialog stored).
// Nothing when the order is not in 摄影流程.

// The deposit receipt ("收款凭证"): the deposit as 交费金额, in capitals, and what is owed.
std::optional<Printout> BookingReceipt(const QString& customerNo, const QString& operatorName);

// The booking slip ("预约凭证"): the head of the order and its package and extra goods (the first
// 20 and 10 lines); goods taken out of the package are not listed.
std::optional<Printout> BookingSlip(const QString& customerNo);

} // namespace pelm
