#include "FrontdeskWindows.h"

#include "JhznForm.h"
#include "KhcxForm.h"
#include "KhsrForm.h"
#include "WindowRegistry.h"
#include "ZgForm.h"

namespace pelm {

void RegisterFrontdeskWindows()
{
    // The main window's commands and the hub's buttons check the rights; an opener prepares and shows.
    registerWindow(QStringLiteral("TzgForm"), &zgForm, &TzgForm::OpenFrom);
    registerWindow(QStringLiteral("TkhsrForm"), &khsrForm, &TkhsrForm::OpenFrom);
    registerWindow(QStringLiteral("TjhznForm"), &jhznForm, &TjhznForm::OpenFrom);
    registerWindow(QStringLiteral("TkhcxForm"), &khcxForm, [](QWidget* from) { TkhcxForm::OpenFrom(from, 0); });
    registerOpener(QStringLiteral("TkhcxForm:3"), [](QWidget* from) { TkhcxForm::OpenFrom(from, 3); });
}

} // namespace pelm
