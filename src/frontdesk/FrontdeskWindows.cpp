#include "FrontdeskWindows.h"

#include "JhznForm.h"
#include "KhsrForm.h"
#include "MsrlForm.h"
#include "WindowRegistry.h"
#include "ZgForm.h"

namespace pelm {

void RegisterFrontdeskWindows()
{
    // The main window's commands and the hub's buttons check the rights; an opener prepares and shows.
    registerWindow(QStringLiteral("TzgForm"), &zgForm, &TzgForm::OpenFrom);
    registerWindow(QStringLiteral("TkhsrForm"), &khsrForm, &TkhsrForm::OpenFrom);
    registerWindow(QStringLiteral("TjhznForm"), &jhznForm, &TjhznForm::OpenFrom);
    registerWindow(QStringLiteral("TmsrlForm"), &msrlForm, &TmsrlForm::OpenFrom);
}

} // namespace pelm
