/*
 * Carries out two corrections keyed by a member card: moving its rows to another card, and
 * rewriting a couple's data. Each function trims the card, runs its checks and returns either
 * nullopt for success or a refusal naming the widget concerned. The checks come before the
 * transaction opens, so a refusal leaves the tables untouched, and the updates of one action share
 * one commit.
 */
#include "CardChange.h"

#include "PelmarDM.h"

namespace pelm {

namespace {

Refusal refusal(const QString& text, const QString& focus, Icon icon = Icon::Error)
{
    return Refusal{text, icon, focus, {}};
}

// Only rows found by this query make a card known here, so ChangeMemberCard has to look into 贵宾信息
// separately for a new card that has a member record but no orders.
bool hasOrders(const QString& card)
{
    return DM().ADOQ_hybhxx.exists({{QStringLiteral("hybh"), card}});
}

} // namespace

Check ChangeMemberCard(const QString& oldText, const QString& newText)
{
    const QString oldCard = oldText.trimmed();
    const QString newCard = newText.trimmed();
    if (oldCard.isEmpty())
        return refusal(CardText::OldEmpty, QStringLiteral("Edit1"));
    if (newCard.isEmpty())
        return refusal(CardText::NewEmpty, QStringLiteral("Edit2"));
    if (!hasOrders(oldCard))
        return refusal(CardText::OldUnknown, QStringLiteral("Edit1"));
    // Entering the same card twice also ends here: the old card has just been found to have
    // orders, so the new one counts as taken.
    if (hasOrders(newCard) || DM().firstOf(QStringLiteral("select 1 from [贵宾信息] where [会员卡号]=:c"), {{QStringLiteral("c"), newCard}}))
        return refusal(CardText::NewTaken, QStringLiteral("Edit2"));

    // The card column is called 会员卡号 in some tables and 会员编号 in others, so each table is listed
    // with its own. A table missing from this list keeps the old card.
    static const std::pair<const char*, const char*> tables[] = {
        {"兑换商品记录", "会员卡号"}, {"贵宾信息", "会员卡号"},     {"交款明细", "会员编号"},
        {"客户状态", "会员编号"},     {"拍照服务人员", "会员卡号"}, {"摄影流程", "会员编号"},
        {"摄影套系商品", "会员编号"}, {"摄影替换商品", "会员编号"}, {"摄影增加商品", "会员编号"},
        {"退单客户", "会员卡号"},
    };
    // All ten updates run before the commit; an exception in the loop skips it.
    Transaction tx(DM().mainADOC);
    for (const auto& [table, column] : tables) {
        const QString c = QString::fromUtf8(column);
        DM().update(QString::fromUtf8(table), {{c, newCard}}, {{c, oldCard}});
    }
    tx.commit();
    return std::nullopt;
}

Check ReadCoupleData(const QString& text, CoupleData& d)
{
    const QString card = text.trimmed();
    if (card.isEmpty())
        return refusal(CardText::CardEmpty, QStringLiteral("Edit3"));
    // Only the first order is read, while SaveCoupleData writes to every order of the card, so
    // saving makes differing orders alike.
    const auto order = DM().ADOQ_hybhxx.first({{QStringLiteral("hybh"), card}});
    if (!order)
        return refusal(CardText::CardUnknown, QStringLiteral("Edit3"));
    // Filled only after both checks, so a refusal leaves the caller's data as it was.
    d.groom = order->text(QStringLiteral("男宾姓名"));
    d.groomPhone = order->text(QStringLiteral("男宾电话"));
    d.address = order->text(QStringLiteral("通信地址"));
    d.groomMobile = order->text(QStringLiteral("男宾手机"));
    d.workplace = order->text(QStringLiteral("工作单位"));
    d.origin = order->text(QStringLiteral("客源地"));
    d.bride = order->text(QStringLiteral("女宾姓名"));
    d.weddingDate = order->date(QStringLiteral("结婚日期"));
    d.brideAddress = order->text(QStringLiteral("女宾通信地址"));
    d.birthday = order->date(QStringLiteral("出生日期"));
    d.bridePhone = order->text(QStringLiteral("女宾固定电话"));
    d.brideMobile = order->text(QStringLiteral("女宾手机"));
    return std::nullopt;
}

Check SaveCoupleData(const QString& text, bool confirmed, const CoupleData& d)
{
    const QString card = text.trimmed();
    if (card.isEmpty())
        return refusal(CardText::CardEmpty, QStringLiteral("Edit3"));
    if (d.groom.trimmed().isEmpty())
        return refusal(CardText::GroomEmpty, QStringLiteral("Edit4"));
    if (d.bride.trimmed().isEmpty())
        return refusal(CardText::BrideEmpty, QStringLiteral("Edit9"));
    if (!confirmed)
        return refusal(CardText::NotConfirmed, QStringLiteral("BitBtn3"), Icon::Exclamation);

    // These two tables have a single phone column, which takes the groom's phone, not his mobile.
    const Params names{{QStringLiteral("男宾姓名"), d.groom.trimmed()},
                       {QStringLiteral("女宾姓名"), d.bride.trimmed()},
                       {QStringLiteral("联系电话"), d.groomPhone.trimmed()}};
    Transaction tx(DM().mainADOC);
    DM().update(QStringLiteral("摄影流程"),
                {{QStringLiteral("男宾姓名"), d.groom.trimmed()},
                 {QStringLiteral("男宾电话"), d.groomPhone.trimmed()},
                 {QStringLiteral("通信地址"), d.address.trimmed()},
                 {QStringLiteral("男宾手机"), d.groomMobile.trimmed()},
                 {QStringLiteral("工作单位"), d.workplace.trimmed()},
                 {QStringLiteral("客源地"), d.origin},
                 {QStringLiteral("女宾姓名"), d.bride.trimmed()},
                 {QStringLiteral("结婚日期"), d.weddingDate},
                 {QStringLiteral("女宾通信地址"), d.brideAddress.trimmed()},
                 {QStringLiteral("出生日期"), d.birthday},
                 {QStringLiteral("女宾固定电话"), d.bridePhone.trimmed()},
                 {QStringLiteral("女宾手机"), d.brideMobile.trimmed()}},
                {{QStringLiteral("会员编号"), card}});
    DM().update(QStringLiteral("兑换商品记录"), names, {{QStringLiteral("会员卡号"), card}});
    DM().update(QStringLiteral("贵宾信息"), names, {{QStringLiteral("会员卡号"), card}});
    tx.commit();
    return std::nullopt;
}

} // namespace pelm
