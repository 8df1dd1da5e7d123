/*
 * Charts how many bookings each package got between two dates. Nearly all behaviour comes from
 * ChartWindow: Spec supplies the texts, the data set and its label and value columns, and
 * openSource supplies the query for the period. OpenFrom resets the period before it shows the
 * window modally.
 */
#include "TxpbForm.h"

#include "ChartDates.h"
#include "PeriodCounts.h"
#include "Ui.h"
#include "WindowRegistry.h"

namespace pelm {

PELM_WINDOW(TtxpbForm, txpbForm)

ChartSpec TtxpbForm::Spec()
{
    ChartSpec s;
    s.objectName = QStringLiteral("txpbForm");
    s.caption = QStringLiteral("套系欢迎程度评比");
    s.title = QStringLiteral("套系欢迎程度");
    s.rightsName = QStringLiteral("套系欢迎程度评比");
    s.refusal = QStringLiteral("对不起，您无权进行套系欢迎程度评比操作！");
    s.hints = {QStringLiteral("该图例可以为经营者提供思考和帮助，为什么有些套系客户选择的频率高，而有些套系受到客户的冷落，是价格"),
               QStringLiteral("因素还是套系商品的搭配问题，还是门市小姐推销力度不够？套系前面的数字代表有多少客户选择该套系。")};
    s.period = ChartPeriod::Dates;
    s.startCaption = QStringLiteral("开始评比");
    s.source = QStringLiteral("ADOQ_txpb");
    s.labelField = QStringLiteral("套系名称");
    s.valueField = QStringLiteral("统计数量");
    s.values = ChartValues::Count;
    return s;
}

TtxpbForm::TtxpbForm(QWidget* parent) : ChartWindow(Spec(), parent) {}

void TtxpbForm::OpenFrom(QWidget*)
{
    txpbForm()->PreparePeriod();
    ui::execModal(txpbForm());
}

bool TtxpbForm::openSource()
{
    // Refused dates end the attempt before the query is touched; otherwise both dates go to the
    // data set named in Spec.
    const auto dates = CheckedChartDates(this);
    if (!dates)
        return false;
    OpenPeriodCounts(source(), dates->first, dates->second);
    return true;
}

} // namespace pelm
