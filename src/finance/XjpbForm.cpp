/*
 * Sets up and feeds a yearly chart of orders counted per clerk: Spec() gives the ChartWindow base
 * its captions, period and field names, and openSource() opens the counts for the chosen year.
 */
#include "XjpbForm.h"

#include "EntryKit.h"
#include "PeriodCounts.h"
#include "Ui.h"
#include "WindowRegistry.h"

namespace pelm {

PELM_WINDOW(TxjpbForm, xjpbForm)

ChartSpec TxjpbForm::Spec()
{
    ChartSpec s;
    s.objectName = QStringLiteral("xjpbForm");
    s.caption = QStringLiteral("最受欢迎的门市小姐评比");
    s.title = QStringLiteral("本年度最受客户欢迎的门市小姐是");
    s.rightsName = QStringLiteral("最受欢迎门市小姐评比");
    s.refusal = QStringLiteral("对不起，您无权进行最受欢迎门市小姐评比操作！");
    s.hints = {QStringLiteral("门市小姐能力的强弱，直接影响着公司的收益，通过接单量来评比最受客户欢迎"),
               QStringLiteral("的门市小姐，借以互相交流门市接单经验，相互学习，加强业务能力的培养。")};
    s.period = ChartPeriod::Year;
    s.startCaption = QStringLiteral("开始评比");
    s.source = QStringLiteral("ADOQ_xjpb");
    s.labelField = QStringLiteral("制单人");
    s.valueField = QStringLiteral("统计数量");
    s.values = ChartValues::Count;
    return s;
}

TxjpbForm::TxjpbForm(QWidget* parent) : ChartWindow(Spec(), parent) {}

// Works on the window that xjpbForm() returns; the opener passed in is not used.
void TxjpbForm::OpenFrom(QWidget*)
{
    xjpbForm()->PreparePeriod();
    ui::execModal(xjpbForm());
}

bool TxjpbForm::openSource()
{
    const int year = RxSpinEdit1->value();
    // Both ends derive from the one year value, so the window is a single calendar year.
    OpenPeriodCounts(source(), YearFirstDay(year), YearLastDay(year));
    return true;
}

} // namespace pelm
