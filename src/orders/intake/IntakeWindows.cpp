/*
 * Enters each intake window in the registry under a text key, together with the function that
 * returns the window. Two of them also hand over an OpenFrom function as their opener.
 */
#include "IntakeWindows.h"

#include "GhtxForm.h"
#include "KhxxzlForm.h"
#include "PsxqForm.h"
#include "PzForm.h"
#include "PzfwryForm.h"
#include "PzhelpForm.h"
#include "SpbkForm.h"
#include "TdyyForm.h"
#include "TxbkForm.h"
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
    // The accessor's address is passed, not its result, so this function does not itself ask for
    // any window.
    registerWindow(QStringLiteral("TyyhelpForm"), &yyhelpForm);
    registerWindow(QStringLiteral("TxzspForm"), &xzspForm);
    registerWindow(QStringLiteral("TxgspForm"), &xgspForm);
    registerWindow(QStringLiteral("TkhxxzlForm"), &khxxzlForm);
    registerWindow(QStringLiteral("TpsxqForm"), &psxqForm);
    // Like the booking window above, this one is registered with its own opener; the entries with
    // two arguments name none.
    registerWindow(QStringLiteral("TpzForm"), &pzForm, &TpzForm::OpenFrom);
    registerWindow(QStringLiteral("TpzfwryForm"), &pzfwryForm);
    registerWindow(QStringLiteral("TtxbkForm"), &txbkForm);
    registerWindow(QStringLiteral("TspbkForm"), &spbkForm);
    registerWindow(QStringLiteral("TghtxForm"), &ghtxForm);
    registerWindow(QStringLiteral("TtdyyForm"), &tdyyForm);
    registerWindow(QStringLiteral("TpzhelpForm"), &pzhelpForm);
}

} // namespace pelm
