#pragma once

#include "Money.h"
#include "Record.h"

#include <QString>
#include <vector>

namespace pelm {

// What a booking comes to.
struct BookingAmounts {
    Money receivable;  // 应收款: package price − replaced goods + extra goods − discount
    Money received;    // 已收款: the deposit
    Money owed;        // 欠款: receivable − received (negative when the deposit is larger)
};

// The amounts of a booking from its package price, the discount taken off it, the credit for goods
// taken out of the package, the price of the extra goods and the deposit.
BookingAmounts BookingAmountsOf(Money packagePrice, Money discount, Money replacedGoods, Money extraGoods, Money deposit);

// Σ 数量 × 单价 over goods lines (a work table's rows).
Money GoodsLinesTotal(const std::vector<Record>& lines);

// Whether a price charged stays within a discount right: charged ÷ list price is at least `right`
// (0.80 allows 20 % off, 1.00 none, 0 any price); a price exactly at the limit passes.
bool WithinDiscountRight(Money charged, Money listPrice, double right);

// "当前操作人员最高打折权限为0.80，优惠金额超标！"
QString DiscountRightExceeded(double right);

} // namespace pelm
