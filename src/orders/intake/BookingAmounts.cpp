#include "BookingAmounts.h"

namespace pelm {

BookingAmounts BookingAmountsOf(Money packagePrice, Money discount, Money replacedGoods, Money extraGoods, Money deposit)
{
    BookingAmounts a;
    a.receivable = packagePrice - replacedGoods + extraGoods - discount;
    a.received = deposit;
    a.owed = a.receivable - a.received;
    return a;
}

Money GoodsLinesTotal(const std::vector<Record>& lines)
{
    Money total;
    for (const Record& line : lines)
        total += line.money(QStringLiteral("单价")).times(line.integer(QStringLiteral("数量")));
    return total;
}

bool WithinDiscountRight(Money charged, Money listPrice, double right)
{
    if (listPrice.isZero())
        return !charged.isNegative();
    // The share of two whole-fen amounts: a price exactly at the limit divides to the very double the
    // right is held as (8000 ÷ 10000 is 0.8), so the limit passes and a fen below fails.
    const double share = static_cast<double>(charged.fen()) / static_cast<double>(listPrice.fen());
    return listPrice.isNegative() ? share <= right : share >= right;
}

QString DiscountRightExceeded(double right)
{
    return QStringLiteral("当前操作人员最高打折权限为") + QString::number(right, 'f', 2) + QStringLiteral("，优惠金额超标！");
}

} // namespace pelm
