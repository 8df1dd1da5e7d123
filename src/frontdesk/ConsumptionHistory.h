#pragma once

#include "Record.h"

#include <QString>
#include <array>
#include <optional>

namespace pelm {

// A couple's contact details and what their member card has consumed over every order it has had:
// the booked orders, the payments, the extra goods. Read only.

namespace ConsumptionText {
inline const QString DetailsCaption = QStringLiteral("客户详细资料");
inline const QString HistoryCaption = QStringLiteral("客户消费明细");
inline const QString CardPrefix = QStringLiteral("会员卡号：");
inline const QString CoupleJoin = QStringLiteral(" 和 ");
} // namespace ConsumptionText

// The twelve detail fields in the window's order (Edit1..Edit12): the groom's name, phone, mobile,
// address, work place and origin; the bride's name, phone, mobile, wedding date ("yyyy-mm-dd", empty
// when none), address and work place. And the card whose history the consumption window shows.
struct CustomerDetails {
    std::array<QString, 12> fields;
    QString card;  // 会员编号 of the order
};
CustomerDetails DetailsOfOrder(const Record& order);

// The order the 消费累积 of a workflow window shows. The shoot window: the open order of the card
// typed in its card field (trimmed). The selection window: the order of its loaded 客户编号.
// Nothing when there is none (the button then stops without a word).
std::optional<Record> OpenOrderOfTypedCard(const QString& typedCard);
std::optional<Record> OrderOfCustomerNo(const QString& customerNo);

// "交款合计：" (every payment recorded on the card, refunds negative) and "商品消费合计："
// (单价 × 数量 over the card's extra goods; package goods do not count), each summed by the database
// and rounded once to the fen; no rows, or an empty card, give 0.
struct ConsumptionTotals {
    Money payments;
    Money goods;
};
ConsumptionTotals ConsumptionTotalsOf(const QString& card);

// The consumption window's two heading lines.
QString CardHeading(const QString& card);                           // "会员卡号：" + card
QString CoupleHeading(const QString& groom, const QString& bride);  // groom + " 和 " + bride

} // namespace pelm
