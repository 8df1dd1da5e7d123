#pragma once

#include "Money.h"
#include "OrderContext.h"
#include "Printout.h"
#include "Refusal.h"

#include <QDate>
#include <QString>

namespace pelm {

namespace TopUpText {
inline const QString AmountZero = QStringLiteral("补款金额不能为零！");
inline const QString StaffEmpty = QStringLiteral("定单人不能为空！");
inline const QString AskReceipt = QStringLiteral("是否打印收款单？");
inline const QString PackageItem = QStringLiteral("套系补款");
inline const QString GoodsItem = QStringLiteral("商品补款");
} // namespace TopUpText

// The refusals of the two top-ups, before anything is written (error icon). A negative amount is
// taken: it is how an over-payment is set right.
Check CheckPackageTopUp(Money amount);                        // focus CurrencyEdit2
Check CheckGoodsTopUp(const QString& staff, Money amount);    // focus ComboBox1, then CurrencyEdit1

// What a top-up left on the order: its 欠款 after the payment, as the receipt prints it.
struct TopUpPosted {
    Money owedAfter;
};

// A package top-up, in one transaction: the ledger row "套系补款" ("一次业绩", credited to the order's
// first salesperson, dated `paidOn`), then the order read by its customer number (missing: refused,
// nothing written) with 拍照收款 = 套系补款 = runningTotal, 已收款 + amount, 欠款 − amount and
// 拍照收款人 = the salesperson.
TopUpPosted RecordPackageTopUp(const OrderContext& order, Money amount, Money runningTotal, const QDate& paidOn,
                               const QString& salesperson);

// A goods top-up, in one transaction: the ledger row "商品补款" ("二次业绩", credited to the chosen
// salesperson), then the order read by its customer number (missing: refused) with 补款总额 + amount,
// 已收款 + amount and 欠款 − amount.
TopUpPosted RecordGoodsTopUp(const OrderContext& order, Money amount, const QDate& paidOn, const QString& salesperson);

// The receipt of one top-up (or of a package change's payment): the item, the amount in figures and
// capitals, what the order still owes after it, the salesperson and the payment date.
Printout TopUpReceipt(const OrderContext& order, const QString& item, Money amount, Money owedAfter,
                      const QString& salesperson, const QDate& paidOn);

} // namespace pelm
