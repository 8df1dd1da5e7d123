#include "XsspcxForm.h"

#include "FunctionRights.h"
#include "PelmarDM.h"
#include "StockQueries.h"
#include "Ui.h"
#include "WindowRegistry.h"
#include "XsspcxreportForm.h"

namespace pelm {

PELM_WINDOW(TxsspcxForm, xsspcxForm)

TxsspcxForm::TxsspcxForm(QWidget* parent)
    : MovementQueryForm(SalesQuery(), &DM().ADOQ_xsspcx, &DM().ADOQ_xsspcxhz, {70, 70, 120, 50, 50, 60, 80, 70, 70, 120},
                        parent)
{
    setObjectName(QStringLiteral("xsspcxForm"));
}

void TxsspcxForm::OpenFrom(QWidget* from)
{
    if (!CheckFunctionRight(QStringLiteral("销售商品查询"), QStringLiteral("对不起，您无权进行销售商品查询！"), from))
        return;
    TxsspcxForm* f = xsspcxForm();
    f->Reset();
    ui::execModal(f);
}

Printout TxsspcxForm::listPrintout(const std::vector<Record>& rows, const QString& periodLine) const
{
    return SalesList(rows, periodLine);
}

} // namespace pelm
