/*
 * Checks the two date texts of a chart window and converts them only once they have passed; a
 * refusal is shown on the window and gives nullopt.
 */
#include "ChartDates.h"

#include "ChartWindow.h"
#include "EntryKit.h"
#include "FinanceDates.h"
#include "Refuse.h"

namespace pelm {

std::optional<std::pair<QDate, QDate>> CheckedChartDates(ChartWindow* w)
{
    if (auto r = CheckDateWindow(w->DateEdit1->text(), w->DateEdit2->text(), QStringLiteral("统计日期"),
                                 QStringLiteral("DateEdit1"), QStringLiteral("DateEdit2"))) {
        refuse(w, *r);
        return std::nullopt;
    }
    return std::make_pair(DateFromText(w->DateEdit1->text()), DateFromText(w->DateEdit2->text()));
}

} // namespace pelm
