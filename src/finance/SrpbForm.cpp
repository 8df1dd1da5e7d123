/*
 * Supplies the chart window with a year's income by month, read from a stored table and not
 * straight from the ledger. openSource rebuilds that table for the year in the spin edit and then
 * opens the dataset named in Spec.
 */
#include "SrpbForm.h"

#include "DataSet.h"
#include "EntryKit.h"
#include "MonthlyTotals.h"
#include "Ui.h"
#include "WindowRegistry.h"

namespace pelm {

PELM_WINDOW(TsrpbForm, srpbForm)

ChartSpec TsrpbForm::Spec()
{
    ChartSpec s;
    s.objectName = QStringLiteral("srpbForm");
    s.caption = QStringLiteral("全年月收入评比");
    s.title = QStringLiteral("全年月收入评比");
    s.rightsName = QStringLiteral("全年月收入评比");
    s.refusal = QStringLiteral("对不起，您无权进行全年月收入评比操作！");
    s.hints = {QStringLiteral("该图例可以直观的反映一年中各个月的毛收入占一年收入的百分比，为经营者提供经营分析和思考"),
               QStringLiteral("为什么有的月份收入比较好，有些月收入不尽人意，是单纯的淡旺季影响还是经营、管理的问题。")};
    s.period = ChartPeriod::Year;
    s.startCaption = QStringLiteral("开始评比");
    s.source = QStringLiteral("ADODS_srzcfx");
    s.labelField = QStringLiteral("分析项目");
    s.valueField = QStringLiteral("统计金额");
    s.values = ChartValues::Money;
    return s;
}

TsrpbForm::TsrpbForm(QWidget* parent) : ChartWindow(Spec(), parent) {}

void TsrpbForm::OpenFrom(QWidget*)
{
    srpbForm()->PreparePeriod();
    ui::execModal(srpbForm());
}

bool TsrpbForm::openSource()
{
    DataSet& months = source();
    // The order matters: the dataset is closed while the table is rewritten and opened only after
    // the commit, so it reads the new months. If the rebuild throws, for instance on a year out of
    // range, the dataset stays closed.
    months.close();
    RebuildMonthlyIncome(RxSpinEdit1->value());
    months.open();
    return true;
}

} // namespace pelm
