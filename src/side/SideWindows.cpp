#include "SideWindows.h"

#include "ThsczForm.h"
#include "ThskszForm.h"
#include "ThskszsForm.h"
#include "ThszsbkForm.h"
#include "WindowRegistry.h"

namespace pelm {

void RegisterSideWindows()
{
    // One line per window: registerWindow(QStringLiteral("TxxxForm"), &xxxForm); and its opener.
    // Dress rental and sale with the dress stock.
    registerWindow(QStringLiteral("ThskszForm"), &hskszForm, &ThskszForm::OpenFrom);
    registerWindow(QStringLiteral("ThskszsForm"), &hskszsForm);
    registerWindow(QStringLiteral("ThsczForm"), &hsczForm, &ThsczForm::OpenFrom);
    registerWindow(QStringLiteral("ThszsbkForm"), &hszsbkForm);
}

} // namespace pelm
