#pragma once

#include "Money.h"
#include "Record.h"

#include <QString>

namespace pelm {

// The selection window loads, edits and saves an order's goods with the shoot's order rules
// (ShootOrder.h: OpenOrderOfCard, CheckCardToLoad, EmptyShootWorkTables, LoadShootWorkTables,
// CheckReplaceable, CheckDeletable, ReplacementCredit, LineAmount, SaveShootGoods) and reads the order
// a dialog changes with RequireOrder (OrderContext.h).

namespace SelectionText {
inline const QString LoadFirst = QStringLiteral("请首先输入会员卡号！");
inline const QString GoodsSaved = QStringLiteral("选片信息保存成功！");
} // namespace SelectionText

// The selection window's three working figures: what the order comes to, what has been paid and what
// is owed. The goods actions and the goods-entry dialog move the receivable and
// the debt together; payments, top-ups and refunds move the paid amount against the debt. The goods
// save writes all three to the order.
struct SelectionFigures {
    Money receivable;  // 应收款
    Money received;    // 已收款
    Money owed;        // 欠款

    static SelectionFigures of(const Record& order);
    // Goods worth `amount` added to the order (negative: taken off).
    void moveGoods(Money amount);
    // `amount` paid (negative: refunded).
    void movePaid(Money amount);
};

} // namespace pelm
