#include "IntakeWindows.h"

#include "KhxxzlForm.h"
#include "PsxqForm.h"
#include "WindowRegistry.h"
#include "XgspForm.h"
#include "XzspForm.h"
#include "YyForm.h"
#include "YyhelpForm.h"

namespace pelm {

void RegisterIntakeWindows()
{
    // One line per window: registerWindow(QStringLiteral("TxxxForm"), &xxxForm); and its opener.
    registerWindow(QStringLiteral("TyyForm"), &yyForm, &TyyForm::OpenFrom);
    registerWindow(QStringLiteral("TyyhelpForm"), &yyhelpForm);
    registerWindow(QStringLiteral("TxzspForm"), &xzspForm);
    registerWindow(QStringLiteral("TxgspForm"), &xgspForm);
    registerWindow(QStringLiteral("TkhxxzlForm"), &khxxzlForm);
    registerWindow(QStringLiteral("TpsxqForm"), &psxqForm);
}

} // namespace pelm
