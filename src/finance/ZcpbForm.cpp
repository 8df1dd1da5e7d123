/*
 * Feeds the shared chart window with a year's spending by month: a specification of texts, period,
 * source and plotted fields, plus a hook that recomputes the figures before they are read.
 * OpenFrom resets the period first and then shows the window modally.
 */
#include "ZcpbForm.h"

#include "DataSet.h"
#include "EntryKit.h"
#include "MonthlyTotals.h"
#include "Ui.h"
#include "WindowRegistry.h"

namespace pelm {

PELM_WINDOW(TzcpbForm, zcpbForm)

ChartSpec TzcpbForm::Spec()
{
    ChartSpec s;
    s.objectName = QStringLiteral("zcpbForm");
    s.caption = QStringLiteral("全年月支出评比");
    s.title = QStringLiteral("全年月支出评比");
    s.rightsName = QStringLiteral("全年月支出评比");
    s.refusal = QStringLiteral("对不起，您无权进行全年月支出评比操作！");
    s.hints = {QStringLiteral("企业在经营中为了宣传和扩大规模必要的支出是应该的，该图例可以为经营者提供经营分析和思考，支出多的月份"),
               QStringLiteral("都做什么了，有没有必要支出，支出后有没有收益？该支出包含固定费用和经营费用的支出。")};
    s.period = ChartPeriod::Year;
    s.startCaption = QStringLiteral("开始评比");
    s.source = QStringLiteral("ADODS_srzcfx");
    s.labelField = QStringLiteral("分析项目");
    s.valueField = QStringLiteral("统计金额");
    s.values = ChartValues::Money;
    return s;
}

TzcpbForm::TzcpbForm(QWidget* parent) : ChartWindow(Spec(), parent) {}

void TzcpbForm::OpenFrom(QWidget*)
{
    zcpbForm()->PreparePeriod();
    ui::execModal(zcpbForm());
}

bool TzcpbForm::openSource()
{
    DataSet& months = source();
    // The rebuild runs while the dataset is closed, so the open that follows reads the rows
    // computed for the year in RxSpinEdit1.
    months.close();
    RebuildMonthlyExpense(RxSpinEdit1->value());
    months.open();
    return true;
}

} // namespace pelm
