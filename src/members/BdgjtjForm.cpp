/*
 * Opens a modal chart window whose texts and data set name come from Spec.
 */
#include "BdgjtjForm.h"

#include "SurveyCharts.h"
#include "Ui.h"
#include "WindowRegistry.h"

namespace pelm {

PELM_WINDOW(TbdgjtjForm, bdgjtjForm)

ChartSpec TbdgjtjForm::Spec()
{
    return SurveyChartSpec(QStringLiteral("bdgjtjForm"), QStringLiteral("对本店的感觉统计图表"), QStringLiteral("对本店的感觉统计图表"),
                           QStringLiteral("对本店的感觉统计图表"),
                           {QStringLiteral("凡是国际性大公司都非常重视客户反馈回来的信息，宝洁如何，微软也如此，"),
                            QStringLiteral("看看你花心血打拼的影楼在客户心中的位置吧。")},
                           QStringLiteral("ADODS_khdcbdgj"));
}

// Spec is static because it runs before the base class is constructed.
TbdgjtjForm::TbdgjtjForm(QWidget* parent) : ChartWindow(Spec(), parent) {}

void TbdgjtjForm::OpenFrom(QWidget*)
{
    // Comes first, since the modal call returns only after closing.
    bdgjtjForm()->BuildChart();
    ui::execModal(bdgjtjForm());
}

} // namespace pelm
