#include "FinanceWindows.h"

#include "WindowRegistry.h"

namespace pelm {

void RegisterFinanceWindows()
{
    // One line per window: registerWindow(QStringLiteral("TxxxForm"), &xxxForm); and its opener.
}

} // namespace pelm
