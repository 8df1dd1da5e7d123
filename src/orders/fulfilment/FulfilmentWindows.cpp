#include "FulfilmentWindows.h"

#include "ShddForm.h"
#include "WindowRegistry.h"
#include "XglcztForm.h"

namespace pelm {

void RegisterFulfilmentWindows()
{
    // One line per window: registerWindow(QStringLiteral("TxxxForm"), &xxxForm); and its opener.
    // Order review (tool button and the hub's two "进入") and the flow-status editor.
    registerWindow(QStringLiteral("TshddForm"), &shddForm, &TshddForm::OpenFrom);
    registerWindow(QStringLiteral("TxglcztForm"), &xglcztForm, &TxglcztForm::OpenFrom);
}

} // namespace pelm
