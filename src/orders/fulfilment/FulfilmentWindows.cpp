#include "FulfilmentWindows.h"

#include "WindowRegistry.h"

namespace pelm {

void RegisterFulfilmentWindows()
{
    // One line per window: registerWindow(QStringLiteral("TxxxForm"), &xxxForm); and its opener.
}

} // namespace pelm
