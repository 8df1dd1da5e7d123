#include "IntakeWindows.h"

#include "GhtxForm.h"
#include "PzForm.h"
#include "PzfwryForm.h"
#include "PzhelpForm.h"
#include "SpbkForm.h"
#include "TdyyForm.h"
#include "TxbkForm.h"
#include "WindowRegistry.h"

namespace pelm {

void RegisterIntakeWindows()
{
    registerWindow(QStringLiteral("TpzForm"), &pzForm, &TpzForm::OpenFrom);
    registerWindow(QStringLiteral("TpzfwryForm"), &pzfwryForm);
    registerWindow(QStringLiteral("TtxbkForm"), &txbkForm);
    registerWindow(QStringLiteral("TspbkForm"), &spbkForm);
    registerWindow(QStringLiteral("TghtxForm"), &ghtxForm);
    registerWindow(QStringLiteral("TtdyyForm"), &tdyyForm);
    registerWindow(QStringLiteral("TpzhelpForm"), &pzhelpForm);
}

} // namespace pelm
