#pragma once

#include "Printout.h"
#include "TwinOrders.h"

#include <QString>
#include <map>

namespace pelm {

// The payment receipt of a videography or make-up order. It always states everything paid so far
// (deposit and extra payments) and what is still owed, not the one payment of the moment.

// The receipt's texts by label (QRLabel1 .. QRLabel17; 14 and 15 keep the form's own captions).
using ReceiptTexts = std::map<QString, QString>;

// From the order page as it stands (after a save with the number saved; 打印 with the page's number).
ReceiptTexts TwinReceiptTextsFromPage(const TwinConfig& config, const TwinOrderPage& page, const QString& customerNo);
// From a stored row of the query page (补打帐单).
ReceiptTexts TwinReceiptTextsFromRow(const TwinConfig& config, const Record& row);

Printout TwinReceiptFromPage(const TwinConfig& config, const TwinOrderPage& page, const QString& customerNo);
Printout TwinReceiptFromRow(const TwinConfig& config, const Record& row);

} // namespace pelm
