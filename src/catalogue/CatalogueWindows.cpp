#include "CatalogueWindows.h"

#include "WindowRegistry.h"

namespace pelm {

void RegisterCatalogueWindows()
{
    // One line per window: registerWindow(QStringLiteral("TxxxForm"), &xxxForm); and its opener.
}

} // namespace pelm
