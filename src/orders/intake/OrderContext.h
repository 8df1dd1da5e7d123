#pragma once

#include "Record.h"

#include <QString>
#include <optional>

class QWidget;

namespace pelm {

// The order strings a workflow window hands to the dialog it opens (top-ups, package change,
// cancellation) before showing it. The card is trimmed once, here, so every row the dialog writes
// carries the card as the goods save does.
struct OrderContext {
    QString CustomerNo;    // 客户编号, the row the dialog reads and changes
    QString MemberCardNo;  // the card, trimmed
    QString GroomName;
    QString BrideName;
    QString PackageName;
};

namespace OrderText {
inline const QString LoadFirst = QStringLiteral("请首先输入会员卡号！");
inline const QString NotFound = QStringLiteral("找不到该客户的定单，请重新查找！");
inline const QString FirstPayment = QStringLiteral("一次业绩");
inline const QString LaterPayment = QStringLiteral("二次业绩");
} // namespace OrderText

// The order row (摄影流程) of a customer number, as a dialog reads it before it changes it; a missing
// row is a UserError saying so (OrderText::NotFound), so that nothing is computed from nothing.
Record RequireOrder(const QString& customerNo);

// A window showing one loaded photo order. The windows it opens by key (the production-step log, the
// customer details) read the order from the window they were opened from:
//     if (const LoadedOrderWindow* w = LoadedOrderOf(from)) { w->LoadedCustomerNo(); w->LoadedCardText(); }
class LoadedOrderWindow {
public:
    // The loaded order's 客户编号 as the window shows it; '' when no order is loaded.
    virtual QString LoadedCustomerNo() const = 0;
    // The card field's text as it stands (untrimmed: a caller that looks the card up trims it).
    virtual QString LoadedCardText() const = 0;

protected:
    ~LoadedOrderWindow() = default;
};

// The loaded-order window a target was opened from, or nullptr (opened from elsewhere, or from nothing).
const LoadedOrderWindow* LoadedOrderOf(const QWidget* from);

} // namespace pelm
