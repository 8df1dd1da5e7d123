#include "FulfilmentWindows.h"

#include "BdzdForm.h"
#include "HqForm.h"
#include "QjbkForm.h"
#include "QjForm.h"
#include "QjkhztForm.h"
#include "WindowRegistry.h"
#include "WwcjcxForm.h"
#include "ZcwcqkForm.h"

namespace pelm {

void RegisterFulfilmentWindows()
{
    // One line per window: registerWindow(QStringLiteral("TxxxForm"), &xxxForm); and its opener.
    // Post-production and pickup.
    registerWindow(QStringLiteral("ThqForm"), &hqForm, &ThqForm::OpenFrom);
    registerWindow(QStringLiteral("TzcwcqkForm"), &zcwcqkForm);
    registerWindow(QStringLiteral("TwwcjcxForm"), &wwcjcxForm, &TwwcjcxForm::OpenFrom);
    registerWindow(QStringLiteral("TqjForm"), &qjForm, &TqjForm::OpenFrom);
    registerWindow(QStringLiteral("TqjbkForm"), &qjbkForm);
    registerWindow(QStringLiteral("TbdzdForm"), &bdzdForm);
    registerWindow(QStringLiteral("TqjkhztForm"), &qjkhztForm);
}

} // namespace pelm
