#include "MembersWindows.h"

#include "BdgjtjForm.h"
#include "DhsptjForm.h"
#include "GbtjForm.h"
#include "GbzlglForm.h"
#include "HyflForm.h"
#include "HykhxgForm.h"
#include "JfflForm.h"
#include "KhdcForm.h"
#include "KhdcfxForm.h"
#include "MyddcForm.h"
#include "MydtjForm.h"
#include "PsxqfxForm.h"
#include "RdyydcForm.h"
#include "TjryjForm.h"
#include "WindowRegistry.h"
#include "XzbdyyForm.h"
#include "YltjForm.h"

namespace pelm {

void RegisterMembersWindows()
{
    // The openers prepare and show; the main window's command has checked its right before.
    registerWindow(QStringLiteral("TkhdcForm"), &khdcForm, &TkhdcForm::OpenFrom);
    registerWindow(QStringLiteral("TgbtjForm"), &gbtjForm, &TgbtjForm::OpenFrom);
    registerWindow(QStringLiteral("TgbzlglForm"), &gbzlglForm, &TgbzlglForm::OpenFrom);
    registerWindow(QStringLiteral("TjfflForm"), &jfflForm, &TjfflForm::OpenFrom);
    // Reached from the points window only.
    registerWindow(QStringLiteral("ThyflForm"), &hyflForm);
    registerWindow(QStringLiteral("TdhsptjForm"), &dhsptjForm);
    registerWindow(QStringLiteral("ThykhxgForm"), &hykhxgForm, &ThykhxgForm::OpenFrom);
    // "推荐人统计" (outlook) and "推荐人管理" (menu) open it alike, each on its own right.
    registerWindow(QStringLiteral("TtjryjForm"), &tjryjForm, &TtjryjForm::OpenFrom);
    // The survey lists and the satisfaction statistics.
    registerWindow(QStringLiteral("TkhdcfxForm"), &khdcfxForm, &TkhdcfxForm::OpenFrom);
    registerWindow(QStringLiteral("TpsxqfxForm"), &psxqfxForm, &TpsxqfxForm::OpenFrom);
    registerWindow(QStringLiteral("TmydtjForm"), &mydtjForm, &TmydtjForm::OpenFrom);
    // The survey answer charts.
    registerWindow(QStringLiteral("TrdyydcForm"), &rdyydcForm, &TrdyydcForm::OpenFrom);
    registerWindow(QStringLiteral("TyltjForm"), &yltjForm, &TyltjForm::OpenFrom);
    registerWindow(QStringLiteral("TxzbdyyForm"), &xzbdyyForm, &TxzbdyyForm::OpenFrom);
    registerWindow(QStringLiteral("TbdgjtjForm"), &bdgjtjForm, &TbdgjtjForm::OpenFrom);
    registerWindow(QStringLiteral("TmyddcForm"), &myddcForm, &TmyddcForm::OpenFrom);  // by the pickup window
}

} // namespace pelm
