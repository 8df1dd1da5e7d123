#include "MembersWindows.h"

#include "KhdcForm.h"
#include "WindowRegistry.h"

namespace pelm {

void RegisterMembersWindows()
{
    // One line per window: registerWindow(QStringLiteral("TxxxForm"), &xxxForm); and its opener.
    registerWindow(QStringLiteral("TkhdcForm"), &khdcForm, &TkhdcForm::OpenFrom);
}

} // namespace pelm
