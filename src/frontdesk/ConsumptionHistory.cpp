/*
 * Gathers a customer's details and spending in steps joined by the member card. An order is looked
 * up by typed card or by customer number, DetailsOfOrder copies its texts and card, and
 * ConsumptionTotalsOf takes such a card as its key. Nothing is written to the database.
 */
#include "ConsumptionHistory.h"

#include "PelmarDM.h"

namespace pelm {

CustomerDetails DetailsOfOrder(const Record& order)
{
    const auto t = [&order](const char* column) { return order.text(QString::fromUtf8(column)); };
    const QDate wedding = order.date(QStringLiteral("结婚日期"));
    CustomerDetails d;
    // Callers read these by position, so the order is fixed: the wedding date is index 9, between
    // the bride's mobile and her address.
    d.fields = {t("男宾姓名"), t("男宾电话"), t("男宾手机"), t("通信地址"),
                t("工作单位"), t("客源地"),   t("女宾姓名"), t("女宾固定电话"),
                t("女宾手机"), wedding.isValid() ? wedding.toString(QStringLiteral("yyyy-MM-dd")) : QString(),
                t("女宾通信地址"), t("女宾工作单位")};
    d.card = t("会员编号");
    return d;
}

std::optional<Record> OpenOrderOfTypedCard(const QString& typedCard)
{
    const QString card = typedCard.trimmed();
    if (card.isEmpty())
        return std::nullopt;
    return DM().ADOQ_hybhwqjxx.first({{QStringLiteral("hybh"), card}});
}

std::optional<Record> OrderOfCustomerNo(const QString& customerNo)
{
    // Unlike a typed card, the number is used as given, without trimming.
    if (customerNo.isEmpty())
        return std::nullopt;
    return DM().ADOQ_sylckhbhxx.first({{QStringLiteral("khbh"), customerNo}});
}

ConsumptionTotals ConsumptionTotalsOf(const QString& card)
{
    ConsumptionTotals t;
    if (card.isEmpty())  // the side businesses' payments carry no card and belong to nobody's history
        return t;
    const Params ofCard{{QStringLiteral("hybh"), card}};
    t.payments = DM().moneySum(QStringLiteral("select sum([金额]) from [交款明细] where [会员编号]=:hybh"), ofCard);
    // Two items at 15.50 and one at 30.00 give 61.00.
    t.goods = DM().moneySum(QStringLiteral("select sum([单价]*[数量]) from [摄影增加商品] where [会员编号]=:hybh"), ofCard);
    return t;
}

QString CardHeading(const QString& card)
{
    return ConsumptionText::CardPrefix + card;
}

QString CoupleHeading(const QString& groom, const QString& bride)
{
    return groom + ConsumptionText::CoupleJoin + bride;
}

} // namespace pelm
