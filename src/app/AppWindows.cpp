#include "AppWindows.h"

#include "BackupForm.h"
#include "ChangemmForm.h"
#include "CzszForm.h"
#include "GzrysingleForm.h"
#include "LoginForm.h"
#include "MainForm.h"
#include "ReloginForm.h"
#include "RestoreForm.h"
#include "SelctdirectoryForm.h"
#include "SjqlForm.h"
#include "SjysForm.h"
#include "WindowRegistry.h"
#include "YsgcForm.h"

namespace pelm {

void RegisterAppWindows()
{
    registerWindow(QStringLiteral("TLoginForm"), &LoginForm);
    registerWindow(QStringLiteral("TmainForm"), &mainForm);
    registerWindow(QStringLiteral("TchangemmForm"), &changemmForm, &TchangemmForm::OpenFrom);
    registerWindow(QStringLiteral("TreloginForm"), &reloginForm, &TreloginForm::OpenFrom);
    registerWindow(QStringLiteral("TczszForm"), &czszForm, &TczszForm::OpenFrom);
    registerWindow(QStringLiteral("TgzrysingleForm"), &gzrysingleForm);
    // Maintenance (系统维护): the main window's items open these keys.
    registerWindow(QStringLiteral("TrestoreForm"), &restoreForm, &TrestoreForm::OpenFrom);
    registerWindow(QStringLiteral("TbackupForm"), &backupForm, &TbackupForm::OpenFrom);
    registerWindow(QStringLiteral("TsjysForm"), &sjysForm, &TsjysForm::OpenFrom);
    registerWindow(QStringLiteral("TsjqlForm"), &sjqlForm, &TsjqlForm::OpenFrom);
    registerWindow(QStringLiteral("TselctdirectoryForm"), &selctdirectoryForm);
    registerWindow(QStringLiteral("TysgcForm"), &ysgcForm);
}

} // namespace pelm
