#include "FrontdeskWindows.h"

#include "WindowRegistry.h"

namespace pelm {

void RegisterFrontdeskWindows()
{
    // One line per window: registerWindow(QStringLiteral("TxxxForm"), &xxxForm); and its opener.
}

} // namespace pelm
