/*
 * Supplies ChoiceListForm with the caption, dataset and list of the cancellation reasons, and
 * calls Reset before the modal run so that an opening starts in add mode.
 */
#include "TdyyszForm.h"

#include "PelmarDM.h"
#include "SettingLists.h"
#include "Ui.h"
#include "WindowRegistry.h"

namespace pelm {

PELM_WINDOW(TtdyyszForm, tdyyszForm)

TtdyyszForm::TtdyyszForm(QWidget* parent)
    : ChoiceListForm(QStringLiteral("退单原因设置"), QStringLiteral("退单原因："), &DM().ADODS_tdyy, CancellationReasons(),
                     parent)
{
    setObjectName(QStringLiteral("tdyyszForm"));
}

void TtdyyszForm::OpenFrom(QWidget*)
{
    TtdyyszForm* f = tdyyszForm();
    f->Reset();
    ui::execModal(f);
}

} // namespace pelm
