#include "MembersWindows.h"

#include "KhdcForm.h"
#include "MyddcForm.h"
#include "WindowRegistry.h"

namespace pelm {

void RegisterMembersWindows()
{
    // One line per window: registerWindow(QStringLiteral("TxxxForm"), &xxxForm); and its opener.
    registerWindow(QStringLiteral("TkhdcForm"), &khdcForm, &TkhdcForm::OpenFrom);
    registerWindow(QStringLiteral("TmyddcForm"), &myddcForm);  // opened by the pickup window
}

} // namespace pelm
