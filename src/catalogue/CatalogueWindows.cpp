#include "CatalogueWindows.h"

#include "GhscxForm.h"
#include "GhsszForm.h"
#include "GhsszsForm.h"
#include "JhspcxForm.h"
#include "KhdcszForm.h"
#include "KydszForm.h"
#include "MydszForm.h"
#include "PsxqszForm.h"
#include "SprkForm.h"
#include "TdyyszForm.h"
#include "WindowRegistry.h"
#include "XsspcxForm.h"

namespace pelm {

void RegisterCatalogueWindows()
{
    // One line per window: registerWindow(QStringLiteral("TxxxForm"), &xxxForm); and its opener.
    registerWindow(QStringLiteral("TpsxqszForm"), &psxqszForm, &TpsxqszForm::OpenFrom);
    registerWindow(QStringLiteral("TkhdcszForm"), &khdcszForm, &TkhdcszForm::OpenFrom);
    registerWindow(QStringLiteral("TmydszForm"), &mydszForm, &TmydszForm::OpenFrom);
    registerWindow(QStringLiteral("TkydszForm"), &kydszForm, &TkydszForm::OpenFrom);
    registerWindow(QStringLiteral("TtdyyszForm"), &tdyyszForm, &TtdyyszForm::OpenFrom);
    registerWindow(QStringLiteral("TsprkForm"), &sprkForm, &TsprkForm::OpenFrom);
    // The supplier windows are reached from the stock-in only.
    registerWindow(QStringLiteral("TghsszForm"), &ghsszForm);
    registerWindow(QStringLiteral("TghsszsForm"), &ghsszsForm);
    registerWindow(QStringLiteral("TghscxForm"), &ghscxForm);
    registerWindow(QStringLiteral("TjhspcxForm"), &jhspcxForm, &TjhspcxForm::OpenFrom);
    registerWindow(QStringLiteral("TxsspcxForm"), &xsspcxForm, &TxsspcxForm::OpenFrom);
}

} // namespace pelm
