#include "CatalogueWindows.h"

#include "BmszForm.h"
#include "SplbszForm.h"
#include "SplbszsForm.h"
#include "SpxxszForm.h"
#include "SpxxszsForm.h"
#include "TxmcszForm.h"
#include "TxmcszsForm.h"
#include "TxspslForm.h"
#include "TxspszForm.h"
#include "WindowRegistry.h"
#include "YgszForm.h"
#include "YgszsForm.h"

namespace pelm {

void RegisterCatalogueWindows()
{
    // The openers prepare and show the lists; the menu command has checked the right before.
    registerWindow(QStringLiteral("TsplbszForm"), &splbszForm, [](QWidget*) { splbszForm()->Open(); });
    registerWindow(QStringLiteral("TsplbszsForm"), &splbszsForm);
    registerWindow(QStringLiteral("TspxxszForm"), &spxxszForm, [](QWidget*) { spxxszForm()->Open(); });
    registerWindow(QStringLiteral("TspxxszsForm"), &spxxszsForm);
    registerWindow(QStringLiteral("TtxmcszForm"), &txmcszForm, [](QWidget*) { txmcszForm()->Open(); });
    registerWindow(QStringLiteral("TtxmcszsForm"), &txmcszsForm);
    registerWindow(QStringLiteral("TtxspszForm"), &txspszForm, [](QWidget*) { txspszForm()->Open(); });
    registerWindow(QStringLiteral("TtxspslForm"), &txspslForm);
    registerWindow(QStringLiteral("TbmszForm"), &bmszForm, [](QWidget*) { bmszForm()->Open(); });
    registerWindow(QStringLiteral("TygszForm"), &ygszForm, [](QWidget*) { ygszForm()->Open(); });
    registerWindow(QStringLiteral("TygszsForm"), &ygszsForm);
}

} // namespace pelm
