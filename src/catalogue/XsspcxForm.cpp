/*
 * Sets up MovementQueryForm with the sales query, its two datasets and ten column widths, and
 * calls Reset before the modal run. The listPrintout override has SalesList build the printed list
 * from the rows.
 */
#include "XsspcxForm.h"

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

void TxsspcxForm::OpenFrom(QWidget*)
{
    TxsspcxForm* f = xsspcxForm();
    f->Reset();
    ui::execModal(f);
}

Printout TxsspcxForm::listPrintout(const std::vector<Record>& rows, const QString& periodLine) const
{
    return SalesList(rows, periodLine);
}

} // namespace pelm
