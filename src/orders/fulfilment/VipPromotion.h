#pragma once

#include "Money.h"
#include "Refusal.h"

#include <QString>

namespace pelm {

namespace PromotionText {
inline const QString Confirm = QStringLiteral("客户确定提升为贵宾吗？");
inline const QString AlreadyMember = QStringLiteral("该客户已经是贵宾，不用再提升了！");
inline const QString Done = QStringLiteral("提升贵宾成功！");
} // namespace PromotionText

// A card that is a member already is not promoted again (exclamation icon).
Check CheckVipPromotion(const QString& card);

// "提升贵宾", in one transaction: a member record for the card with the couple's names trimmed,
// the order's working receivable as its total consumption, and PointsFromAmount of it at the
// studio's rate as points earned and points left; nothing redeemed. Returns the points.
// A card that became a member meanwhile is refused and nothing is written.
double PromoteToVip(const QString& card, const QString& groom, const QString& bride, Money receivable);

} // namespace pelm
