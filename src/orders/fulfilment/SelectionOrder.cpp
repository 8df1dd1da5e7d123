#include "SelectionOrder.h"

#include "Values.h"

namespace pelm {

SelectionFigures SelectionFigures::of(const Record& order)
{
    return {order.money(QStringLiteral("应收款")), order.money(QStringLiteral("已收款")), order.money(QStringLiteral("欠款"))};
}

void SelectionFigures::moveGoods(double amount)
{
    receivable = roundMoney(receivable + amount);
    owed = roundMoney(owed + amount);
}

void SelectionFigures::movePaid(double amount)
{
    received = roundMoney(received + amount);
    owed = roundMoney(owed - amount);
}

} // namespace pelm
