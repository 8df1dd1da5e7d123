/*
 * Fetches an order by customer number, throwing a UserError rather than returning an empty record,
 * and finds the loaded order behind a widget.
 */
#include "OrderContext.h"

#include "DbError.h"
#include "PelmarDM.h"

#include <QWidget>

namespace pelm {

Record RequireOrder(const QString& customerNo)
{
    if (customerNo.trimmed().isEmpty())
        throw UserError(OrderText::NotFound);
    std::optional<Record> order = DM().ADOQ_sylckhbhxx.first({{QStringLiteral("khbh"), customerNo}});
    if (!order)
        throw UserError(OrderText::NotFound);
    return *order;
}

const LoadedOrderWindow* LoadedOrderOf(const QWidget* from)
{
    // The cast crosses from QWidget to an unrelated interface and gives nullptr for a null pointer
    // or any other widget.
    return dynamic_cast<const LoadedOrderWindow*>(from);
}

} // namespace pelm
