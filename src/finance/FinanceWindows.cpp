#include "FinanceWindows.h"

#include "WindowRegistry.h"
#include "ZgtjForm.h"

namespace pelm {

void RegisterFinanceWindows()
{
    // One line per window: registerWindow(QStringLiteral("TxxxForm"), &xxxForm); and its opener.
    registerWindow(QStringLiteral("TzgtjForm"), &zgtjForm, &TzgtjForm::OpenFrom);
}

} // namespace pelm
