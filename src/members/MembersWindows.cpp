#include "MembersWindows.h"

#include "WindowRegistry.h"

namespace pelm {

void RegisterMembersWindows()
{
    // One line per window: registerWindow(QStringLiteral("TxxxForm"), &xxxForm); and its opener.
}

} // namespace pelm
