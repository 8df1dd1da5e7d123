/*
 * Supplies the base list window with its title, data set and column widths, and with the printout
 * that belongs to it; OpenFrom prepares the window before showing it modally.
 */
#include "PsxqfxForm.h"

#include "PsxqfxreportForm.h"
#include "PelmarDM.h"
#include "Ui.h"
#include "WindowRegistry.h"

namespace pelm {

PELM_WINDOW(TpsxqfxForm, psxqfxForm)

TpsxqfxForm::TpsxqfxForm(QWidget* parent)
    : SurveyListWindow(parent, QStringLiteral("psxqfxForm"), QStringLiteral("客户拍摄需求分析"), DM().ADODS_psxq,
                       {0, 70, 70, 70, 70, 70, 70, 70, 70, 300})
{
}

void TpsxqfxForm::OpenFrom(QWidget*)
{
    TpsxqfxForm* f = psxqfxForm();
    f->Prepare();
    ui::execModal(f);
}

// Passes on the rows it is given, without a query of its own.
Printout TpsxqfxForm::ListPrintout(const std::vector<Record>& rows, const QString& periodLine) const
{
    return RequirementAnalysisList(rows, periodLine);
}

} // namespace pelm
