#pragma once

#include <QString>

class QWidget;

namespace pelm {

// The workflow windows a list row of the front desk opens on its member card (the customer query's
// pop-up items, the shop calendar's and today's lists' double clicks).
enum class WorkflowStep { Shoot, Selection, PostProduction, Pickup };

// The step window's own right ("拍照", "选片", "后期", "取件"): true when the operator holds it, else its
// refusal ("对不起，您无权进行拍照操作！" ...) is shown over `from` and false comes back. The shortcuts
// call it before they look at their list, so an empty list refuses too.
bool CheckStepRight(WorkflowStep step, QWidget* from);

// Opens the step's window on the card's open order through that window's own load by card
// (TpzForm / TxpForm / ThqForm / TqjForm ::OpenOnCard): a card without an open order gets
// "没有该卡号的客户或者该卡号的" / "客户已经完成了整个流程！" and nothing opens. The right is the
// caller's to check first. Nothing comes back from the opened window.
void OpenCustomerInStep(WorkflowStep step, const QString& card, QWidget* from);

} // namespace pelm
