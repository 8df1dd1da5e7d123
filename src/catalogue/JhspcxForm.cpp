/*
 * Supplies the stock-in side of the movement query: its query, its two data sets, the column
 * widths and the printout. Searching, summarising and closing run in MovementQueryForm.
 */
#include "JhspcxForm.h"

#include "JhspcxreportForm.h"
#include "PelmarDM.h"
#include "StockQueries.h"
#include "Ui.h"
#include "WindowRegistry.h"

namespace pelm {

PELM_WINDOW(TjhspcxForm, jhspcxForm)

TjhspcxForm::TjhspcxForm(QWidget* parent)
    : MovementQueryForm(StockInQuery(), &DM().ADOQ_jhspcx, &DM().ADOQ_jhspcxhz, {0, 70, 70, 120, 50, 50, 60, 120, 70, 150},
                        parent)
{
    setObjectName(QStringLiteral("jhspcxForm"));
}

void TjhspcxForm::OpenFrom(QWidget*)
{
    TjhspcxForm* f = jhspcxForm();
    // Reset must precede the modal run, which otherwise would start without the empty list and
    // default period.
    f->Reset();
    ui::execModal(f);
}

Printout TjhspcxForm::listPrintout(const std::vector<Record>& rows, const QString& periodLine) const
{
    return StockInList(rows, periodLine);
}

} // namespace pelm
