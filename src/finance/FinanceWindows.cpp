/*
 * Fills the window registry with the finance, staff pay and chart windows. Each entry ties a text
 * key to the function that yields the window and, for many, to an opener that prepares and shows
 * it. Nothing is opened here: the openers run later, when a key is used, so the keys are the
 * contract with whoever opens a window.
 */
#include "FinanceWindows.h"

#include "Clock.h"
#include "CwbbForm.h"
#include "CwzcmxForm.h"
#include "FinanceDates.h"
#include "GdfylrForm.h"
#include "GdfyszForm.h"
#include "GdfyzcForm.h"
#include "KydtjForm.h"
#include "RcwbbForm.h"
#include "SrpbForm.h"
#include "TdyytjForm.h"
#include "TxpbForm.h"
#include "WindowRegistry.h"
#include "XjpbForm.h"
#include "XjzcForm.h"
#include "ZcpbForm.h"
#include "ZgtjForm.h"
// staff pay
#include "FwyjForm.h"
#include "GztcszForm.h"
#include "GzktxForm.h"
#include "YgcfForm.h"
#include "YgjcjlForm.h"
#include "YgjlForm.h"
#include "YgyjForm.h"

namespace pelm {

void RegisterFinanceWindows()
{
    // The main window's commands check the rights; an opener prepares its window and shows it.
    registerWindow(QStringLiteral("TxjzcForm"), &xjzcForm, [](QWidget*) { xjzcForm()->Open(); });
    registerWindow(QStringLiteral("TrcwbbForm"), &rcwbbForm, [](QWidget*) { rcwbbForm()->Open(); });
    // The date is worked out inside the lambda, so a program left running past the end of a month
    // still opens on the current month.
    registerWindow(QStringLiteral("TcwbbForm"), &cwbbForm, [](QWidget*) { cwbbForm()->Open(MonthStart(today())); });
    // A key with a suffix adds another way to open a window already registered above; it therefore
    // gives only an opener and no window function.
    registerOpener(QStringLiteral("TcwbbForm:year"), [](QWidget*) { cwbbForm()->Open(YearStart(today())); });
    registerOpener(QStringLiteral("TcwbbForm:1"), [](QWidget*) { cwbbForm()->Open(MonthStart(today()), 1); });
    registerWindow(QStringLiteral("TgdfylrForm"), &gdfylrForm, [](QWidget*) { gdfylrForm()->Open(); });
    registerWindow(QStringLiteral("TgdfyszForm"), &gdfyszForm, [](QWidget*) { gdfyszForm()->Open(); });
    // Registered without an opener of its own, unlike the windows whose Open must run first.
    registerWindow(QStringLiteral("TgdfyzcForm"), &gdfyzcForm);
    registerWindow(QStringLiteral("TcwzcmxForm"), &cwzcmxForm);
    // OpenFrom is passed directly and so receives the calling widget, which the lambdas in this
    // function ignore.
    registerWindow(QStringLiteral("TzgtjForm"), &zgtjForm, &TzgtjForm::OpenFrom);
    // staff pay
    registerWindow(QStringLiteral("TgztcszForm"), &gztcszForm, [](QWidget*) { gztcszForm()->Open(); });
    registerWindow(QStringLiteral("TygjcjlForm"), &ygjcjlForm, [](QWidget*) { ygjcjlForm()->Open(); });
    registerWindow(QStringLiteral("TygjlForm"), &ygjlForm);
    registerWindow(QStringLiteral("TygcfForm"), &ygcfForm);
    registerWindow(QStringLiteral("TygyjForm"), &ygyjForm, [](QWidget*) { ygyjForm()->Open(); });
    registerOpener(QStringLiteral("TygyjForm:4"), [](QWidget*) { ygyjForm()->Open(4); });
    registerWindow(QStringLiteral("TgzktxForm"), &gzktxForm);
    registerWindow(QStringLiteral("TfwyjForm"), &fwyjForm, [](QWidget*) { fwyjForm()->Open(); });
    // The income, expense, booking and cancellation charts.
    registerWindow(QStringLiteral("TsrpbForm"), &srpbForm, &TsrpbForm::OpenFrom);
    registerWindow(QStringLiteral("TzcpbForm"), &zcpbForm, &TzcpbForm::OpenFrom);
    registerWindow(QStringLiteral("TtxpbForm"), &txpbForm, &TtxpbForm::OpenFrom);
    registerWindow(QStringLiteral("TxjpbForm"), &xjpbForm, &TxjpbForm::OpenFrom);
    registerWindow(QStringLiteral("TkydtjForm"), &kydtjForm, &TkydtjForm::OpenFrom);
    registerWindow(QStringLiteral("TtdyytjForm"), &tdyytjForm, &TtdyytjForm::OpenFrom);
}

} // namespace pelm
