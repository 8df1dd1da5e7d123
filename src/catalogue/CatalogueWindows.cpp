/*
 * Registers the catalogue windows under their class names, each with the function that returns the
 * window and, for many of them, an opener. Openers come in two shapes: a lambda calling the
 * window's Open, or the static OpenFrom of its class. Windows registered without an opener get no
 * preparation from this table.
 */
#include "CatalogueWindows.h"

#include "BmszForm.h"
#include "GhscxForm.h"
#include "GhsszForm.h"
#include "GhsszsForm.h"
#include "JhspcxForm.h"
#include "KhdcszForm.h"
#include "KydszForm.h"
#include "MydszForm.h"
#include "PsxqszForm.h"
#include "SplbszForm.h"
#include "SplbszsForm.h"
#include "SprkForm.h"
#include "SpxxszForm.h"
#include "SpxxszsForm.h"
#include "TdyyszForm.h"
#include "TxmcszForm.h"
#include "TxmcszsForm.h"
#include "TxspslForm.h"
#include "TxspszForm.h"
#include "WindowRegistry.h"
#include "XsspcxForm.h"
#include "YgszForm.h"
#include "YgszsForm.h"

namespace pelm {

// The accessors are handed over as functions and not called here. Each name is plain text that the
// compiler can't check, so it must match what callers pass.
void RegisterCatalogueWindows()
{
    // The openers prepare and show the lists; the menu command has checked the right before.
    registerWindow(QStringLiteral("TsplbszForm"), &splbszForm, [](QWidget*) { splbszForm()->Open(); });
    registerWindow(QStringLiteral("TsplbszsForm"), &splbszsForm);
    registerWindow(QStringLiteral("TspxxszForm"), &spxxszForm, [](QWidget*) { spxxszForm()->Open(); });
    registerWindow(QStringLiteral("TspxxszsForm"), &spxxszsForm);
    registerWindow(QStringLiteral("TtxmcszForm"), &txmcszForm, [](QWidget*) { txmcszForm()->Open(); });
    registerWindow(QStringLiteral("TtxmcszsForm"), &txmcszsForm);
    registerWindow(QStringLiteral("TtxspszForm"), &txspszForm, [](QWidget*) { txspszForm()->Open(); });
    registerWindow(QStringLiteral("TtxspslForm"), &txspslForm);
    // Open resets the window and also shows it modally, so the lambda has nothing to add; the
    // widget it is given goes unused.
    registerWindow(QStringLiteral("TbmszForm"), &bmszForm, [](QWidget*) { bmszForm()->Open(); });
    registerWindow(QStringLiteral("TygszForm"), &ygszForm, [](QWidget*) { ygszForm()->Open(); });
    registerWindow(QStringLiteral("TygszsForm"), &ygszsForm);
    // One line per window: registerWindow(QStringLiteral("TxxxForm"), &xxxForm); and its opener.
    registerWindow(QStringLiteral("TpsxqszForm"), &psxqszForm, &TpsxqszForm::OpenFrom);
    registerWindow(QStringLiteral("TkhdcszForm"), &khdcszForm, &TkhdcszForm::OpenFrom);
    registerWindow(QStringLiteral("TmydszForm"), &mydszForm, &TmydszForm::OpenFrom);
    registerWindow(QStringLiteral("TkydszForm"), &kydszForm, &TkydszForm::OpenFrom);
    registerWindow(QStringLiteral("TtdyyszForm"), &tdyyszForm, &TtdyyszForm::OpenFrom);
    registerWindow(QStringLiteral("TsprkForm"), &sprkForm, &TsprkForm::OpenFrom);
    // The supplier windows are reached from the stock-in only.
    registerWindow(QStringLiteral("TghsszForm"), &ghsszForm);
    // No opener, because the supplier list itself calls PrepareAdd or PrepareEdit before showing
    // this editor, and the two prepare it differently.
    registerWindow(QStringLiteral("TghsszsForm"), &ghsszsForm);
    // The supplier list asks for this window by name through openTarget, so the string here and
    // the one there must change together.
    registerWindow(QStringLiteral("TghscxForm"), &ghscxForm, &TghscxForm::OpenFrom);
    registerWindow(QStringLiteral("TjhspcxForm"), &jhspcxForm, &TjhspcxForm::OpenFrom);
    registerWindow(QStringLiteral("TxsspcxForm"), &xsspcxForm, &TxsspcxForm::OpenFrom);
}

} // namespace pelm
