#pragma once

#include "Money.h"

#include <QString>

namespace pelm {

// What an order's goods cost the studio, at the goods' current purchase price (商品信息.进价):
// shown in the order review, never stored.
struct GoodsCost {
    Money package;  // 套系成本: the package goods lines (摄影套系商品), 进价 × 数量
    Money extra;    // 二次成本: the extra goods lines (摄影增加商品), the same
    Money total() const { return package + extra; }  // 成本合计
};

// The order's goods cost. A line whose goods code is no longer in 商品信息 adds nothing; the goods
// taken out of the package (摄影替换商品) are not costed.
GoodsCost OrderGoodsCost(const QString& customerNo);

} // namespace pelm
