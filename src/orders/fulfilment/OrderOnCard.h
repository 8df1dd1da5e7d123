#pragma once

#include "Record.h"
#include "Refusal.h"

#include <QString>
#include <optional>

namespace pelm {

// What the post-production and pickup windows say about the order they work on.
namespace OrderOnCardText {
inline const QString CardEmpty = QStringLiteral("会员卡号不能为空！");
inline const QString NoOpenOrder = QStringLiteral("没有该卡号的客户或者该卡号的\n客户已经完成了整个流程！");
inline const QString NoOrderLoaded = QStringLiteral("请首先输入会员卡号！");
inline const QString NoShootStaff = QStringLiteral("服务人员是空的，请到拍照流程选择服务人员！");
} // namespace OrderOnCardText

// The card's open order (booked, not picked up): the first row the lookup returns, as the
// finder and a typed card load it. Nothing when the card has none.
std::optional<Record> OpenOrderOf(const QString& card);

// The card typed for loading (trimmed by the caller): empty is refused, the focus on Edit1.
Check CheckCardTyped(const QString& card);
// The refusal when the card has no open order (the focus on Edit1).
Refusal NoOpenOrderRefusal();
// Actions on the loaded order: no 客户编号 means no order is loaded (the focus on Edit1).
Check CheckOrderLoaded(const QString& customerNo);

} // namespace pelm
