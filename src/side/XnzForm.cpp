#include "XnzForm.h"

#include "FunctionRights.h"
#include "WindowRegistry.h"

namespace pelm {

PELM_WINDOW(TxnzForm, xnzForm)

TxnzForm::TxnzForm(QWidget* parent) : TwinOrderWindow(MakeUpConfig(), parent)
{
    setObjectName(QStringLiteral("xnzForm"));
}

void TxnzForm::OpenFrom(QWidget* from, int startPage)
{
    if (!CheckFunctionRight(QStringLiteral("新娘妆"), QStringLiteral("对不起，您无权进行新娘妆操作！"), from))
        return;
    xnzForm()->Open(startPage);
}

} // namespace pelm
