/*
 * Turns a photo customer's card into a member record, with starting points derived from the
 * order's receivable. The check can be called alone to give an early refusal, and the promotion
 * runs it again before it writes.
 */
#include "VipPromotion.h"

#include "DbError.h"
#include "MemberPoints.h"
#include "PelmarDM.h"

namespace pelm {

Check CheckVipPromotion(const QString& card)
{
    if (DM().ADOQ_gbkhxx.exists({{QStringLiteral("hykh"), card}}))
        return Refusal{PromotionText::AlreadyMember, Icon::Exclamation, QString(), {}};
    return std::nullopt;
}

double PromoteToVip(const QString& card, const QString& groom, const QString& bride, Money receivable)
{
    Transaction tx(DM().mainADOC);
    // An earlier check by the caller may be out of date by now. Throwing here leaves the function
    // before the insert and the commit.
    if (Check refused = CheckVipPromotion(card))
        throw UserError(refused->message);
    const double points = PointsFromAmount(receivable, MoneyPerPoint());
    DM().insert(QStringLiteral("贵宾信息"), {
        {QStringLiteral("会员卡号"), card},
        {QStringLiteral("身份证号"), QString()},
        {QStringLiteral("男宾姓名"), groom.trimmed()},
        {QStringLiteral("女宾姓名"), bride.trimmed()},
        {QStringLiteral("联系电话"), QString()},
        {QStringLiteral("消费汇总"), receivable},
        {QStringLiteral("会员积分"), points},
        {QStringLiteral("积分返利"), 0},
        {QStringLiteral("剩余积分"), points},
        {QStringLiteral("照片"), QString()},
    });
    tx.commit();
    return points;
}

} // namespace pelm
