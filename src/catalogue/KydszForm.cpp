/*
 * Configures the shared ChoiceListForm for customer origins by handing it the captions, the data
 * set and the CustomerOrigins() description; the one thing added is opening it modally after a
 * Reset.
 */
#include "KydszForm.h"

#include "PelmarDM.h"
#include "SettingLists.h"
#include "Ui.h"
#include "WindowRegistry.h"

namespace pelm {

PELM_WINDOW(TkydszForm, kydszForm)

TkydszForm::TkydszForm(QWidget* parent)
    : ChoiceListForm(QStringLiteral("客源地设置"), QStringLiteral("客源地："), &DM().ADODS_kyd, CustomerOrigins(), parent)
{
    setObjectName(QStringLiteral("kydszForm"));
}

void TkydszForm::OpenFrom(QWidget*)
{
    TkydszForm* f = kydszForm();
    f->Reset();
    ui::execModal(f);
}

} // namespace pelm
