/*
 * Supplies one survey question's titles, advice and counter dataset to the shared chart window,
 * then builds and shows it.
 */
#include "XzbdyyForm.h"

#include "SurveyCharts.h"
#include "Ui.h"
#include "WindowRegistry.h"

namespace pelm {

PELM_WINDOW(TxzbdyyForm, xzbdyyForm)

ChartSpec TxzbdyyForm::Spec()
{
    return SurveyChartSpec(QStringLiteral("xzbdyyForm"), QStringLiteral("最终选择本店的原因"), QStringLiteral("最终选择本店的原因统计图表"),
                           QStringLiteral("最终选择本店的原因"),
                           {QStringLiteral("通过最终选择本店的原因可以了解我们自身的优势，并努力继续发扬光大。"),
                            QStringLiteral("同时也要找到不足，为企业的稳定发展奠定基础。")},
                           QStringLiteral("ADODS_khdcxzbd"));
}

TxzbdyyForm::TxzbdyyForm(QWidget* parent) : ChartWindow(Spec(), parent) {}

void TxzbdyyForm::OpenFrom(QWidget*)
{
    // Has to come before the modal call, which holds this function until the window is closed.
    xzbdyyForm()->BuildChart();
    ui::execModal(xzbdyyForm());
}

} // namespace pelm
