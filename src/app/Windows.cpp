#include "Windows.h"

#include "AppWindows.h"
#include "CatalogueWindows.h"
#include "FinanceWindows.h"
#include "FrontdeskWindows.h"
#include "FulfilmentWindows.h"
#include "IntakeWindows.h"
#include "MembersWindows.h"
#include "SideWindows.h"
#include "WindowRegistry.h"

namespace pelm {

void RegisterAllWindows()
{
    RegisterAppWindows();
    RegisterCatalogueWindows();
    RegisterIntakeWindows();
    RegisterFulfilmentWindows();
    RegisterSideWindows();
    RegisterFrontdeskWindows();
    RegisterMembersWindows();
    RegisterFinanceWindows();
}

QStringList BuiltWindows()
{
    RegisterAllWindows();
    return registeredWindows();
}

const QStringList& StartUpWindows()
{
    // The log-in window first: it becomes the application's main window, and its creation reads the
    // operators, so a damaged file is refused before anything shows. The main window is there before
    // the log-in shows it, and the photo viewer finds it by name.
    static const QStringList windows = {QStringLiteral("TLoginForm"), QStringLiteral("TmainForm")};
    return windows;
}

void CreateWindows()
{
    DestroyWindows();
    for (const QString& name : StartUpWindows())
        createWindow(name);
}

void DestroyWindows()
{
    destroyWindows();
}

} // namespace pelm
