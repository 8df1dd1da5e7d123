#include "HlsxForm.h"

#include "FunctionRights.h"
#include "WindowRegistry.h"

namespace pelm {

PELM_WINDOW(ThlsxForm, hlsxForm)

ThlsxForm::ThlsxForm(QWidget* parent) : TwinOrderWindow(VideographyConfig(), parent)
{
    setObjectName(QStringLiteral("hlsxForm"));
}

void ThlsxForm::OpenFrom(QWidget* from, int startPage)
{
    if (!CheckFunctionRight(QStringLiteral("婚礼摄像"), QStringLiteral("对不起，您无权进行婚礼摄像操作！"), from))
        return;
    hlsxForm()->Open(startPage);
}

} // namespace pelm
