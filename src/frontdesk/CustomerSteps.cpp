/*
 * Maps each workflow step to its right and to its window, in two separate switches.
 * OpenCustomerInStep checks no right itself, so CheckStepRight has to be called first and its
 * answer obeyed. A new step needs a case in both.
 */
#include "CustomerSteps.h"

#include "FunctionRights.h"
#include "HqForm.h"
#include "PzForm.h"
#include "QjForm.h"
#include "XpForm.h"

namespace pelm {

bool CheckStepRight(WorkflowStep step, QWidget* from)
{
    switch (step) {
    case WorkflowStep::Shoot:
        return CheckFunctionRight(QStringLiteral("拍照"), QStringLiteral("对不起，您无权进行拍照操作！"), from);
    case WorkflowStep::Selection:
        return CheckFunctionRight(QStringLiteral("选片"), QStringLiteral("对不起，您无权进行选片操作！"), from);
    case WorkflowStep::PostProduction:
        return CheckFunctionRight(QStringLiteral("后期"), QStringLiteral("对不起，您无权进行后期操作！"), from);
    case WorkflowStep::Pickup:
        return CheckFunctionRight(QStringLiteral("取件"), QStringLiteral("对不起，您无权进行取件操作！"), from);
    }
    // Reached only by a value outside the enum, which is refused without a message.
    return false;
}

void OpenCustomerInStep(WorkflowStep step, const QString& card, QWidget* from)
{
    // Each case hands over the card unchanged; whether an open order exists is left to the window.
    switch (step) {
    case WorkflowStep::Shoot:
        TpzForm::OpenOnCard(card, from);
        return;
    case WorkflowStep::Selection:
        TxpForm::OpenOnCard(card, from);
        return;
    case WorkflowStep::PostProduction:
        ThqForm::OpenOnCard(card, from);
        return;
    case WorkflowStep::Pickup:
        TqjForm::OpenOnCard(card, from);
        return;
    }
}

} // namespace pelm
