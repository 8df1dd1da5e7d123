#pragma once

#include "Printout.h"
#include "SingleItemOrders.h"

#include <QDateTime>

namespace pelm {

// The pickup receipt of a single-item order on the shared payment receipt, the same in both modes of
// the pickup payment: this payment, in figures and in capitals, and what is owed after it (the debt the
// dialog showed less the payment). The customer's phone is on its contact line, the studio's
// (studioPhone, read at print time) on the title's phone line.
Printout SingleItemPickupReceipt(const PickupPayment& payment, const QString& studioPhone, const QDateTime& printedAt = {});

} // namespace pelm
