#include "FrontdeskWindows.h"

#include "JhznForm.h"
#include "JrywForm.h"
#include "KhcxForm.h"
#include "KhsrForm.h"
#include "KhxfmxForm.h"
#include "KhztForm.h"
#include "MsrlForm.h"
#include "WindowRegistry.h"
#include "WqjkhForm.h"
#include "XfljForm.h"
#include "ZgForm.h"

namespace pelm {

void RegisterFrontdeskWindows()
{
    // The main window's commands and the hub's buttons check the rights; an opener prepares and shows.
    registerWindow(QStringLiteral("TzgForm"), &zgForm, &TzgForm::OpenFrom);
    registerWindow(QStringLiteral("TkhsrForm"), &khsrForm, &TkhsrForm::OpenFrom);
    registerWindow(QStringLiteral("TjhznForm"), &jhznForm, &TjhznForm::OpenFrom);
    registerWindow(QStringLiteral("TjrywForm"), &jrywForm, [](QWidget* from) { TjrywForm::OpenFrom(from, 1); });
    registerOpener(QStringLiteral("TjrywForm:2"), [](QWidget* from) { TjrywForm::OpenFrom(from, 2); });
    registerOpener(QStringLiteral("TjrywForm:3"), [](QWidget* from) { TjrywForm::OpenFrom(from, 3); });
    registerWindow(QStringLiteral("TwqjkhForm"), &wqjkhForm, &TwqjkhForm::OpenFrom);
    registerWindow(QStringLiteral("TmsrlForm"), &msrlForm, &TmsrlForm::OpenFrom);
    registerWindow(QStringLiteral("TkhztForm"), &khztForm, &TkhztForm::OpenFrom);
    // The shoot and selection windows' 消费累积 open it over themselves and it reads their order.
    registerWindow(QStringLiteral("TxfljForm"), &xfljForm, &TxfljForm::OpenFrom);
    registerWindow(QStringLiteral("TkhxfmxForm"), &khxfmxForm);
    registerWindow(QStringLiteral("TkhcxForm"), &khcxForm, [](QWidget* from) { TkhcxForm::OpenFrom(from, 0); });
    registerOpener(QStringLiteral("TkhcxForm:3"), [](QWidget* from) { TkhcxForm::OpenFrom(from, 3); });
}

} // namespace pelm
