#pragma once

#include "Money.h"
#include "OrderContext.h"
#include "Refusal.h"

#include <QString>

namespace pelm {

namespace PackageChangeText {
inline const QString PackageIssued = QStringLiteral("套系中有部分商品已出库，不能再更换套系！");
inline const QString PackageEmpty = QStringLiteral("套系名称不能为空！");
inline const QString StaffEmpty = QStringLiteral("推单人员不能为空！");
inline const QString PaymentItem = QStringLiteral("更换套系补款");
} // namespace PackageChangeText

// The change as the dialog holds it.
struct PackageChangeEntry {
    QString package;         // the chosen package ('' when none is chosen)
    Money price;             // 套系价格 as typed: it overrides the package's list price
    int photoCount = 0;      // FreePhotoCount: the chosen package's 赠送张数, or the order's count
    bool payNow = false;     // "立即补套系款"
    Money payment;           // 补款金额
    QString staff;           // 推单人员
};

// The refusals, in this order: a package line of the order already issued (exclamation icon, before the
// entries are looked at), no package chosen, an immediate payment without staff (error icon).
Check CheckPackageChange(const QString& customerNo, const PackageChangeEntry& entry);

// What the change left on the order.
struct PackageChanged {
    bool paid = false;     // a payment row was written (box ticked and an amount other than 0)
    Money owedAfter;       // 欠款 after the change and the payment
};

// Moves the order to the package, in one transaction: the order read by its customer number (missing:
// refused, nothing written) gets the package, its price and photo count, 应收款 and 欠款 moved by
// price − oldPrice; every package line of the order is deleted and the package's goods written as new
// lines (the card trimmed), and the package-goods work table rebuilt from them; with the box ticked and a
// payment other than 0, one ledger row "更换套系补款" ("二次业绩", today, the staff) with 已收款 + payment,
// 欠款 − payment and 补款总额 + payment. Replaced and extra lines stay. Refused as CheckPackageChange
// refuses.
PackageChanged ChangePackage(const OrderContext& order, Money oldPrice, const PackageChangeEntry& entry);

} // namespace pelm
