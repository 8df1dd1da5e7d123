/*
 * Gives the shared order window its make-up configuration and opens it through the registered
 * accessor.
 */
#include "XnzForm.h"

#include "WindowRegistry.h"

namespace pelm {

PELM_WINDOW(TxnzForm, xnzForm)

TxnzForm::TxnzForm(QWidget* parent) : TwinOrderWindow(MakeUpConfig(), parent)
{
    setObjectName(QStringLiteral("xnzForm"));
}

void TxnzForm::OpenFrom(QWidget*, int startPage)
{
    xnzForm()->Open(startPage);
}

} // namespace pelm
