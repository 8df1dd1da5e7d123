#pragma once

#include "Printout.h"

#include <vector>

namespace pelm {

// What the catalogue's list printouts share: an A4 portrait page, a title band with the title
// (QRLabel1, bold 16 point, centred) and one 9 point line under it (QRLabel2), and framed columns.
Printout ListReport(const QString& title, const QString& line, Qt::Alignment lineAlignment,
                    const QMarginsF& marginsMm = QMarginsF(10, 10, 10, 10));

// A 数量/金额 totals line under the list: "数量合计：" and the sum of the quantity column in it,
// "金额合计：" and the sum of the amount column in it. Each caption fills the column before its sum.
void AddQuantityAndAmountTotals(Printout& report, const std::vector<ListColumn>& columns, const std::vector<double>& lefts,
                                int quantityColumn, int amountColumn);

} // namespace pelm
