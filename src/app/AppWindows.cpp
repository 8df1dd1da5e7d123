#include "AppWindows.h"

#include "ChangemmForm.h"
#include "CzszForm.h"
#include "GzrysingleForm.h"
#include "LoginForm.h"
#include "MainForm.h"
#include "ReloginForm.h"
#include "WindowRegistry.h"

namespace pelm {

void RegisterAppWindows()
{
    registerWindow(QStringLiteral("TLoginForm"), &LoginForm);
    registerWindow(QStringLiteral("TmainForm"), &mainForm);
    registerWindow(QStringLiteral("TchangemmForm"), &changemmForm, &TchangemmForm::OpenFrom);
    registerWindow(QStringLiteral("TreloginForm"), &reloginForm, &TreloginForm::OpenFrom);
    registerWindow(QStringLiteral("TczszForm"), &czszForm, &TczszForm::OpenFrom);
    registerWindow(QStringLiteral("TgzrysingleForm"), &gzrysingleForm);
}

} // namespace pelm
