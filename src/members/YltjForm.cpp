/*
 * Sets up the shared chart window for one survey question through its spec, and opens it with a
 * chart built just before.
 */
#include "YltjForm.h"

#include "SurveyCharts.h"
#include "Ui.h"
#include "WindowRegistry.h"

namespace pelm {

PELM_WINDOW(TyltjForm, yltjForm)

ChartSpec TyltjForm::Spec()
{
    return SurveyChartSpec(QStringLiteral("yltjForm"), QStringLiteral("比较过几家影楼统计图表"), QStringLiteral("比较过几家影楼统计图表"),
                           QStringLiteral("比较过几家影楼"),
                           {QStringLiteral("排行百分比比较大的影楼说明实力比较强，在客户心中有一定的位置。影楼经营者"),
                            QStringLiteral("看到这组数据应该有种紧迫感，否则若干年后就可能被竞争对手吃掉。")},
                           QStringLiteral("ADODS_khdcbjyl"));
}

TyltjForm::TyltjForm(QWidget* parent) : ChartWindow(Spec(), parent) {}

void TyltjForm::OpenFrom(QWidget*)
{
    // Comes first because execModal holds this function until the window closes, too late for a
    // build.
    yltjForm()->BuildChart();
    ui::execModal(yltjForm());
}

} // namespace pelm
