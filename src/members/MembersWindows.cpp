#include "MembersWindows.h"

#include "BdgjtjForm.h"
#include "KhdcForm.h"
#include "RdyydcForm.h"
#include "WindowRegistry.h"
#include "XzbdyyForm.h"
#include "YltjForm.h"

namespace pelm {

void RegisterMembersWindows()
{
    // One line per window: registerWindow(QStringLiteral("TxxxForm"), &xxxForm); and its opener.
    registerWindow(QStringLiteral("TkhdcForm"), &khdcForm, &TkhdcForm::OpenFrom);
    // The survey answer charts.
    registerWindow(QStringLiteral("TrdyydcForm"), &rdyydcForm, &TrdyydcForm::OpenFrom);
    registerWindow(QStringLiteral("TyltjForm"), &yltjForm, &TyltjForm::OpenFrom);
    registerWindow(QStringLiteral("TxzbdyyForm"), &xzbdyyForm, &TxzbdyyForm::OpenFrom);
    registerWindow(QStringLiteral("TbdgjtjForm"), &bdgjtjForm, &TbdgjtjForm::OpenFrom);
}

} // namespace pelm
