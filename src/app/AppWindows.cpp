/*
 * Fills the window registry in a single call, pairing a string key with the function that returns
 * a window and, for the majority, a static OpenFrom. The accessors are handed over as addresses
 * and not called in this function, so the list itself builds no window. The keys are plain
 * strings: a misspelt one still compiles, so a key has to change together with the code that opens
 * by it.
 */
#include "AppWindows.h"

#include "BackSelectForm.h"
#include "BackupForm.h"
#include "BqxxForm.h"
#include "ChangemmForm.h"
#include "CzszForm.h"
#include "GzrysingleForm.h"
#include "HowtobeginForm.h"
#include "LoginForm.h"
#include "MainForm.h"
#include "MrtxForm.h"
#include "PhotoForm.h"
#include "ReloginForm.h"
#include "RestoreForm.h"
#include "SelctdirectoryForm.h"
#include "SjqlForm.h"
#include "SjysForm.h"
#include "SrfForm.h"
#include "UserinfoForm.h"
#include "WindowRegistry.h"
#include "XtjsForm.h"
#include "YsgcForm.h"
#include "ZwdzszForm.h"

namespace pelm {

// The main window's commands check their rights before they call these openers (Navigation.cpp).
void RegisterAppWindows()
{
    registerWindow(QStringLiteral("TLoginForm"), &LoginForm);
    registerWindow(QStringLiteral("TmainForm"), &mainForm);
    registerWindow(QStringLiteral("TmrtxForm"), &mrtxForm, &TmrtxForm::OpenFrom);
    registerWindow(QStringLiteral("ThowtobeginForm"), &howtobeginForm, &ThowtobeginForm::OpenFrom);
    registerWindow(QStringLiteral("TuserinfoForm"), &userinfoForm, &TuserinfoForm::OpenFrom);
    registerWindow(QStringLiteral("TxtjsForm"), &xtjsForm, &TxtjsForm::OpenFrom);
    registerWindow(QStringLiteral("TbqxxForm"), &bqxxForm, &TbqxxForm::OpenFrom);
    registerWindow(QStringLiteral("TchangemmForm"), &changemmForm, &TchangemmForm::OpenFrom);
    registerWindow(QStringLiteral("TreloginForm"), &reloginForm, &TreloginForm::OpenFrom);
    registerWindow(QStringLiteral("TBackSelectForm"), &backSelectForm, &TBackSelectForm::OpenFrom);
    registerWindow(QStringLiteral("TczszForm"), &czszForm, &TczszForm::OpenFrom);
    // No opener is given here, because this window needs a caller that prepares it: the rights
    // editor calls Clear() on it and then runs it modally.
    registerWindow(QStringLiteral("TgzrysingleForm"), &gzrysingleForm);
    registerWindow(QStringLiteral("TzwdzszForm"), &zwdzszForm, &TzwdzszForm::OpenFrom);
    registerWindow(QStringLiteral("TphotoForm"), &photoForm);
    registerWindow(QStringLiteral("TsrfForm"), &srfForm, &TsrfForm::OpenFrom);
    // Maintenance (系统维护): the main window's items open these keys.
    registerWindow(QStringLiteral("TrestoreForm"), &restoreForm, &TrestoreForm::OpenFrom);
    registerWindow(QStringLiteral("TbackupForm"), &backupForm, &TbackupForm::OpenFrom);
    registerWindow(QStringLiteral("TsjysForm"), &sjysForm, &TsjysForm::OpenFrom);
    registerWindow(QStringLiteral("TsjqlForm"), &sjqlForm, &TsjqlForm::OpenFrom);
    // Also without an opener: the backup dialog calls Open() with the folder in its edit and then
    // shows it modally.
    registerWindow(QStringLiteral("TselctdirectoryForm"), &selctdirectoryForm);
    registerWindow(QStringLiteral("TysgcForm"), &ysgcForm);
}

} // namespace pelm
