#pragma once

#include "DressOrders.h"
#include "Printout.h"

namespace pelm {

// The payment receipt of a dress order, as the dress window prints it from its page (after a save,
// with the saved number, or by 打印 without saving).
Printout DressReceiptFromPage(const DressOrderPage& page, const QString& customerNo);

// The same from a stored order row (the name list's 补打帐单).
Printout DressReceiptFromOrder(const Record& order);

// The receipt of a payment correction: the order's totals after it.
Printout DressCorrectionReceipt(const DressPaymentCorrection& correction);

} // namespace pelm
