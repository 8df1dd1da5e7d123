/*
 * Supplies the chart window with a count per customer origin. Spec names the dataset and its label
 * and value fields, and openSource runs the dataset over the two dates the user entered. OpenFrom
 * resets the period before the modal run.
 */
#include "KydtjForm.h"

#include "ChartDates.h"
#include "PeriodCounts.h"
#include "Ui.h"
#include "WindowRegistry.h"

namespace pelm {

PELM_WINDOW(TkydtjForm, kydtjForm)

ChartSpec TkydtjForm::Spec()
{
    ChartSpec s;
    s.objectName = QStringLiteral("kydtjForm");
    s.caption = QStringLiteral("客源地统计分析");
    s.title = QStringLiteral("客源地统计分析");
    s.rightsName = QStringLiteral("客源地统计分析");
    s.refusal = QStringLiteral("对不起，您无权进行客源地统计分析操作！");
    s.hints = {QStringLiteral("客源地分析统计可以很清晰的知道客户来自城市的哪个区域以及人数的多寡，犹如作战统帅熟悉"),
               QStringLiteral("作战地图一般，知道哪个地方被攻下来了，哪个地方还被敌人占领。")};
    s.period = ChartPeriod::Dates;
    s.startCaption = QStringLiteral("开始统计");
    s.source = QStringLiteral("ADOQ_kydpb");
    s.labelField = QStringLiteral("客源地");
    s.valueField = QStringLiteral("统计数量");
    s.values = ChartValues::Count;
    return s;
}

TkydtjForm::TkydtjForm(QWidget* parent) : ChartWindow(Spec(), parent) {}

void TkydtjForm::OpenFrom(QWidget*)
{
    kydtjForm()->PreparePeriod();
    ui::execModal(kydtjForm());
}

bool TkydtjForm::openSource()
{
    // Without an accepted pair of dates the method returns before it touches the dataset, which
    // then stays as it was.
    const auto dates = CheckedChartDates(this);
    if (!dates)
        return false;
    OpenPeriodCounts(source(), dates->first, dates->second);
    return true;
}

} // namespace pelm
