/*
 * Describes one survey chart through Spec and hands it to the generic chart window, which does the
 * drawing.
 */
#include "RdyydcForm.h"

#include "SurveyCharts.h"
#include "Ui.h"
#include "WindowRegistry.h"

namespace pelm {

PELM_WINDOW(TrdyydcForm, rdyydcForm)

ChartSpec TrdyydcForm::Spec()
{
    return SurveyChartSpec(QStringLiteral("rdyydcForm"), QStringLiteral("入店原因调查"), QStringLiteral("入店原因调查统计图表"),
                           QStringLiteral("入店原因调查"),
                           {QStringLiteral("通过入店原因调查可以直观的了解客户是通过什么途径来到本店的，也可以检验广告"),
                            QStringLiteral("投放的效果，企划部应该多看看。")},
                           QStringLiteral("ADODS_khdcrdyy"));
}

TrdyydcForm::TrdyydcForm(QWidget* parent) : ChartWindow(Spec(), parent) {}

// The chart is built before the modal call, since that call returns only once the window is
// closed.
void TrdyydcForm::OpenFrom(QWidget*)
{
    rdyydcForm()->BuildChart();
    ui::execModal(rdyydcForm());
}

} // namespace pelm
