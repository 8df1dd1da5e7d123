/*
 * Sets up the shared order window with the videography configuration and opens it on the requested
 * page.
 */
#include "HlsxForm.h"

#include "WindowRegistry.h"

namespace pelm {

PELM_WINDOW(ThlsxForm, hlsxForm)

ThlsxForm::ThlsxForm(QWidget* parent) : TwinOrderWindow(VideographyConfig(), parent)
{
    setObjectName(QStringLiteral("hlsxForm"));
}

void ThlsxForm::OpenFrom(QWidget*, int startPage)
{
    hlsxForm()->Open(startPage);
}

} // namespace pelm
