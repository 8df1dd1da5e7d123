/*
 * Supplies what the survey analysis adds to SurveyListWindow: the title, the data set ADODS_khdc,
 * the column widths and the printed list. OpenFrom calls Prepare before it shows the window, and
 * ListPrintout passes the rows on to SurveyAnalysisList.
 */
#include "KhdcfxForm.h"

#include "KhdcfxreportForm.h"
#include "PelmarDM.h"
#include "Ui.h"
#include "WindowRegistry.h"

namespace pelm {

PELM_WINDOW(TkhdcfxForm, khdcfxForm)

TkhdcfxForm::TkhdcfxForm(QWidget* parent)
    : SurveyListWindow(parent, QStringLiteral("khdcfxForm"), QStringLiteral("客户调查分析"), DM().ADODS_khdc,
                       {0, 70, 70, 70, 70, 70, 70, 70, 70, 200, 200, 200, 200})
{
}

void TkhdcfxForm::OpenFrom(QWidget*)
{
    TkhdcfxForm* f = khdcfxForm();
    f->Prepare();
    ui::execModal(f);
}

Printout TkhdcfxForm::ListPrintout(const std::vector<Record>& rows, const QString& periodLine) const
{
    return SurveyAnalysisList(rows, periodLine);
}

} // namespace pelm
