/*
 * Reads an order's three money columns and moves them in pairs, so receivable minus received minus
 * owed never changes.
 */
#include "SelectionOrder.h"

namespace pelm {

SelectionFigures SelectionFigures::of(const Record& order)
{
    return {order.money(QStringLiteral("应收款")), order.money(QStringLiteral("已收款")), order.money(QStringLiteral("欠款"))};
}

void SelectionFigures::moveGoods(Money amount)
{
    receivable += amount;
    owed += amount;
}

// With 300 received and 700 owed, paying 200 gives 500 and 500.
void SelectionFigures::movePaid(Money amount)
{
    received += amount;
    owed -= amount;
}

} // namespace pelm
