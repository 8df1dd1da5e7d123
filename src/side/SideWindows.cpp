#include "SideWindows.h"

#include "DxsrForm.h"
#include "HlsxForm.h"
#include "QjskForm.h"
#include "ThsczForm.h"
#include "ThskszForm.h"
#include "ThskszsForm.h"
#include "ThszsbkForm.h"
#include "WindowRegistry.h"
#include "XnzbkForm.h"
#include "XnzForm.h"

namespace pelm {

void RegisterSideWindows()
{
    // One line per window: registerWindow(QStringLiteral("TxxxForm"), &xxxForm); and its opener.
    // Dress rental and sale with the dress stock.
    registerWindow(QStringLiteral("ThskszForm"), &hskszForm, &ThskszForm::OpenFrom);
    registerWindow(QStringLiteral("ThskszsForm"), &hskszsForm);
    registerWindow(QStringLiteral("ThsczForm"), &hsczForm, &ThsczForm::OpenFrom);
    registerWindow(QStringLiteral("ThszsbkForm"), &hszsbkForm);
    // Videography and make-up, with the daily hub's openers on the query page.
    registerWindow(QStringLiteral("ThlsxForm"), &hlsxForm, [](QWidget* from) { ThlsxForm::OpenFrom(from, 0); });
    registerOpener(QStringLiteral("ThlsxForm:3"), [](QWidget* from) { ThlsxForm::OpenFrom(from, 3); });
    registerWindow(QStringLiteral("TxnzForm"), &xnzForm, [](QWidget* from) { TxnzForm::OpenFrom(from, 0); });
    registerOpener(QStringLiteral("TxnzForm:3"), [](QWidget* from) { TxnzForm::OpenFrom(from, 3); });
    registerWindow(QStringLiteral("TxnzbkForm"), &xnzbkForm);
    // Single-item orders with their pickup payment.
    registerWindow(QStringLiteral("TdxsrForm"), &dxsrForm, &TdxsrForm::OpenFrom);
    registerWindow(QStringLiteral("TqjskForm"), &qjskForm);
}

} // namespace pelm
