#pragma once

#include "Money.h"
#include "OrderContext.h"
#include "Printout.h"
#include "Refusal.h"

#include <QDate>
#include <QString>

namespace pelm {

namespace CancellationText {
inline const QString GoodsIssued = QStringLiteral("套系中有部分商品已出库，不能再退单！");
inline const QString RefundNegative = QStringLiteral("退款金额不能为负数！");
inline const QString Confirm = QStringLiteral("客户确定退单吗？");
inline const QString AskPrint = QStringLiteral("打印退单吗？");
inline const QString LedgerItem = QStringLiteral("客户退单");
} // namespace CancellationText

// The cancellation as the dialog holds it.
struct CancellationEntry {
    bool voidOrder = true;  // 1: void the order and refund; 2 (false): delete the order and its payments
    Money refund;           // 退款金额, a positive amount
    QString note;           // 退款备注
    QString reason1;        // 退单原因一 ('' when none chosen)
    QString reason2;        // 退单原因二
    QDate date;             // 退款日期
};

// The refusals before the question: a package or extra line of the order already issued
// (exclamation icon), then a refund typed as a negative amount (error icon, focus on it).
Check CheckCancellation(const QString& customerNo, Money refund);

// Cancels the order, in one transaction; the order must be there (OrderText::NotFound, nothing written)
// and no line of it issued.
// Void: the order keeps its row with 预约, 拍照, 选片, 取件 cleared, 应收款, 已收款, 欠款 0 and no
// referrer; a refund other than 0 is one ledger row "客户退单" of minus the refund ("一次业绩", credited
// to the order's 制单人); one 退单客户 row per chosen reason, the note trimmed.
// Delete: the order row and every ledger row of its number go; no reason is recorded.
// Both: the order's production-step row, shoot staff and goods lines (package, replaced, extra) go.
void CancelOrder(const OrderContext& order, const CancellationEntry& entry);

// The cancellation slip on the receipt form: the refund in figures and capitals, nothing owed.
Printout CancellationSlip(const OrderContext& order, const QString& orderTaker, Money refund, const QDate& date);

} // namespace pelm
