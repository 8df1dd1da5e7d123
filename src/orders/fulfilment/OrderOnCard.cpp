/*
 * Finds a card's open order and supplies the checks made before an order is loaded or used. An
 * empty Check means go on; each refusal points to Edit1.
 */
#include "OrderOnCard.h"

#include "PelmarDM.h"

namespace pelm {

std::optional<Record> OpenOrderOf(const QString& card)
{
    return DM().ADOQ_hybhwqjxx.first({{QStringLiteral("hybh"), card}});
}

Check CheckCardTyped(const QString& card)
{
    if (card.isEmpty())
        return Refusal{OrderOnCardText::CardEmpty, Icon::Exclamation, QStringLiteral("Edit1"), {}};
    return std::nullopt;
}

Refusal NoOpenOrderRefusal()
{
    return Refusal{OrderOnCardText::NoOpenOrder, Icon::Exclamation, QStringLiteral("Edit1"), {}};
}

// Spaces alone count as no order.
Check CheckOrderLoaded(const QString& customerNo)
{
    if (customerNo.trimmed().isEmpty())
        return Refusal{OrderOnCardText::NoOrderLoaded, Icon::Exclamation, QStringLiteral("Edit1"), {}};
    return std::nullopt;
}

} // namespace pelm
