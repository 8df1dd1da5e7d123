#pragma once

#include "Record.h"

#include <QString>
#include <vector>

namespace pelm {

// What a booking comes to, in yuan rounded to cents.
struct BookingAmounts {
    double receivable = 0;  // 应收款: package price − replaced goods + extra goods − discount
    double received = 0;    // 已收款: the deposit
    double owed = 0;        // 欠款: receivable − received (negative when the deposit is larger)
};

// The amounts of a booking from its package price, the discount taken off it, the credit for goods
// taken out of the package, the price of the extra goods and the deposit.
BookingAmounts BookingAmountsOf(double packagePrice, double discount, double replacedGoods, double extraGoods,
                                double deposit);

// Σ 数量 × 单价 over goods lines (a work table's rows), rounded to cents.
double GoodsLinesTotal(const std::vector<Record>& lines);

// Whether a price charged stays within a discount right: at least `right` (0.80 allows 20 % off,
// 1.00 none, 0 any price) times the list price, both counted to the cent; a price exactly at the
// limit passes.
bool WithinDiscountRight(double charged, double listPrice, double right);

// "当前操作人员最高打折权限为0.80，优惠金额超标！"
QString DiscountRightExceeded(double right);

} // namespace pelm
