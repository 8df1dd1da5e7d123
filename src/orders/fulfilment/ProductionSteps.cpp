/*
 * Reads and writes the production log of an order, one row holding an employee and a date column
 * for each step. The table kProductionSteps ties a step's index to its columns, and the same index
 * picks the form fields named in a refusal, so its order matters to reading, checking and saving
 * alike. The order's note is kept apart, in 摄影流程.
 */
#include "ProductionSteps.h"

#include "DbError.h"
#include "PelmarDM.h"
#include "OrderContext.h"
#include "Values.h"

namespace pelm {

std::optional<Record> StepRowOf(const QString& customerNo)
{
    return DM().ADOQ_khztxx.first({{QStringLiteral("khbh"), customerNo.trimmed()}});
}

std::array<StepState, 8> StepsOf(const Record& stepRow)
{
    std::array<StepState, 8> steps;
    for (std::size_t i = 0; i < kProductionSteps.size(); ++i) {
        const QString employee = stepRow.text(QString::fromUtf8(kProductionSteps[i].employeeColumn));
        // The text is not trimmed, so an employee column holding just blanks counts as written.
        steps[i].written = !employee.isEmpty();
        steps[i].employee = employee;
        steps[i].date = stepRow.date(QString::fromUtf8(kProductionSteps[i].dateColumn));
    }
    return steps;
}

// Field names count from 1: step 0 points at ComboBox1 and DateEdit1, step 7 at ComboBox8 and
// DateEdit8.
Check CheckStepSave(int step, const QString& employee, const QDate& date)
{
    if (employee.isEmpty())
        return Refusal{StepText::EmployeeEmpty, Icon::Error, QStringLiteral("ComboBox%1").arg(step + 1), {}};
    if (!date.isValid())
        return Refusal{StepText::DateEmpty, Icon::Error, QStringLiteral("DateEdit%1").arg(step + 1), {}};
    return std::nullopt;
}

void SaveProductionStep(const QString& customerNo, int step, const QString& employee, const QDate& date)
{
    // Tested before the index is used, since an index outside 0 to 7 would read past the table.
    if (step < 0 || step >= static_cast<int>(kProductionSteps.size()))
        throw UserError(StepText::NoStepRow);
    // The form's check is repeated here, so that a caller that skipped it gets an error and not a
    // blank step.
    if (Check refused = CheckStepSave(step, employee, date))
        throw UserError(refused->message);
    const ProductionStep& s = kProductionSteps[static_cast<std::size_t>(step)];
    Transaction tx(DM().mainADOC);
    const int n = DM().update(QStringLiteral("客户状态"),
                              {{QString::fromUtf8(s.employeeColumn), employee}, {QString::fromUtf8(s.dateColumn), dateValue(date)}},
                              {{QStringLiteral("客户编号"), customerNo}});
    // The customer number is matched as given, whereas StepRowOf trims it; no match ends here,
    // before the commit.
    if (n == 0)
        throw UserError(StepText::NoStepRow);
    tx.commit();
}

void SaveOrderNote(const QString& customerNo, const QString& note)
{
    Transaction tx(DM().mainADOC);
    if (DM().update(QStringLiteral("摄影流程"), {{QStringLiteral("备注信息"), note.trimmed()}},
                    {{QStringLiteral("客户编号"), customerNo}}) == 0)
        throw UserError(OrderText::NotFound);
    tx.commit();
}

} // namespace pelm
