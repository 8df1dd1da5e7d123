#include "FulfilmentWindows.h"

#include "KhlcztForm.h"
#include "KhtkForm.h"
#include "OrderContext.h"
#include "WindowRegistry.h"
#include "XpForm.h"
#include "XphelpForm.h"
#include "XpskForm.h"

namespace pelm {

void RegisterFulfilmentWindows()
{
    // One line per window: registerWindow(QStringLiteral("TxxxForm"), &xxxForm); and its opener.
    // Selection.
    registerWindow(QStringLiteral("TxpForm"), &xpForm, &TxpForm::OpenFrom);
    registerWindow(QStringLiteral("TxphelpForm"), &xphelpForm);
    registerWindow(QStringLiteral("TxpskForm"), &xpskForm);
    registerWindow(QStringLiteral("TkhtkForm"), &khtkForm);
    registerWindow(QStringLiteral("TkhlcztForm"), &khlcztForm, [](QWidget* from) {
        // The window it is opened from shows the order; from any other place no order is loaded.
        const LoadedOrderWindow* order = LoadedOrderOf(from);
        TkhlcztForm::OpenForOrder(from, order ? order->LoadedCustomerNo() : QString());
    });
}

} // namespace pelm
