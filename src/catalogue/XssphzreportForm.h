#pragma once

#include "Printout.h"
#include "StockQueries.h"

#include <vector>

namespace pelm {

// The summary per goods name shared by the goods queries and the finance's sales summary.
class TxssphzreportForm {
public:
    static Printout QuickRep1();
};

// The summary of these rows under the caller's title and date line.
Printout GoodsSummary(const std::vector<GoodsSummaryRow>& rows, const QString& title, const QString& dateLine);

} // namespace pelm
