#include "BookingAmounts.h"

#include "Values.h"

namespace pelm {

BookingAmounts BookingAmountsOf(double packagePrice, double discount, double replacedGoods, double extraGoods,
                                double deposit)
{
    BookingAmounts a;
    a.receivable = roundMoney(roundMoney(packagePrice) - roundMoney(replacedGoods) + roundMoney(extraGoods) - roundMoney(discount));
    a.received = roundMoney(deposit);
    a.owed = roundMoney(a.receivable - a.received);
    return a;
}

double GoodsLinesTotal(const std::vector<Record>& lines)
{
    double total = 0;
    for (const Record& line : lines)
        total += roundMoney(line.money(QStringLiteral("单价")) * line.integer(QStringLiteral("数量")));
    return roundMoney(total);
}

bool WithinDiscountRight(double charged, double listPrice, double right)
{
    // The slack only absorbs the binary noise of the product: the limit itself passes, a cent below fails.
    return roundMoney(charged) >= roundMoney(listPrice) * right - 1e-6;
}

QString DiscountRightExceeded(double right)
{
    return QStringLiteral("当前操作人员最高打折权限为") + QString::number(right, 'f', 2) + QStringLiteral("，优惠金额超标！");
}

} // namespace pelm
