#include "SideWindows.h"

#include "WindowRegistry.h"

namespace pelm {

void RegisterSideWindows()
{
    // One line per window: registerWindow(QStringLiteral("TxxxForm"), &xxxForm); and its opener.
}

} // namespace pelm
