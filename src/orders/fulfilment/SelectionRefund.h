#pragma once

#include "Money.h"
#include "Printout.h"
#include "Refusal.h"

#include <QDate>
#include <QString>

namespace pelm {

namespace RefundText {
inline const QString StaffEmpty = QStringLiteral("门市人员不能为空！");
inline const QString AmountZero = QStringLiteral("退款金额不能为零！");
inline const QString AskVoucher = QStringLiteral("是否打印退款单？");
inline const QString Item = QStringLiteral("客户退款");
} // namespace RefundText

// The refusals of a refund before anything is written (error icon): no counter staff (focus
// ComboBox1), an amount of 0 (focus CurrencyEdit1). A negative amount is taken: the money then moves
// the other way.
Check CheckRefund(const QString& staff, Money amount);

struct RefundPosted {
    Money owedAfter;  // the order's stored 欠款 after the refund
};

// A refund, in one transaction: the order read by its customer number (missing: refused, nothing
// written), a ledger row "客户退款" of −amount ("二次业绩", credited to the counter staff, dated
// `refundedOn`), and the order's stored 已收款 − amount and 欠款 + amount.
RefundPosted RecordRefund(const QString& customerNo, const QString& card, Money amount, const QDate& refundedOn,
                          const QString& staff, const QString& operatorName);

// The refund voucher: the payment receipt as a refund ("退款凭证", "退费项目：客户退款").
struct RefundVoucherValues {
    QString package, bride, groom, card, customerNo;
    Money amount;
    Money owedAfter;
    QString staff;
    QString refundDateText;  // 退款时间 as shown
};
Printout RefundVoucher(const RefundVoucherValues& v);

} // namespace pelm
