#include "IntakeWindows.h"

#include "WindowRegistry.h"

namespace pelm {

void RegisterIntakeWindows()
{
    // One line per window: registerWindow(QStringLiteral("TxxxForm"), &xxxForm); and its opener.
}

} // namespace pelm
