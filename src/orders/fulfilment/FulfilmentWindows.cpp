#include "FulfilmentWindows.h"

#include "BdzdForm.h"
#include "HqForm.h"
#include "KhlcztForm.h"
#include "KhtkForm.h"
#include "OrderContext.h"
#include "QjbkForm.h"
#include "QjForm.h"
#include "QjkhztForm.h"
#include "WindowRegistry.h"
#include "WwcjcxForm.h"
#include "XpForm.h"
#include "XphelpForm.h"
#include "XpskForm.h"
#include "ZcwcqkForm.h"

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
    // Post-production and pickup.
    registerWindow(QStringLiteral("ThqForm"), &hqForm, &ThqForm::OpenFrom);
    registerWindow(QStringLiteral("TzcwcqkForm"), &zcwcqkForm);
    registerWindow(QStringLiteral("TwwcjcxForm"), &wwcjcxForm, &TwwcjcxForm::OpenFrom);
    registerWindow(QStringLiteral("TqjForm"), &qjForm, &TqjForm::OpenFrom);
    registerWindow(QStringLiteral("TqjbkForm"), &qjbkForm);
    registerWindow(QStringLiteral("TbdzdForm"), &bdzdForm);
    registerWindow(QStringLiteral("TqjkhztForm"), &qjkhztForm);
}

} // namespace pelm
