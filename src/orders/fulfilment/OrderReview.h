#pragma once

#include "Refusal.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace pelm {

// The order review: finding photo orders by booking period or by member card, and recording the
// reviewer's opinion on one of them. What the goods cost the studio is GoodsCost.h.

namespace ReviewText {
inline const QString NoOrderInPeriod = QStringLiteral("此段时间内没有客户，请调整审核时间段！");
inline const QString CardEmpty = QStringLiteral("会员卡号不能为空！");
inline const QString CardUnknown = QStringLiteral("没有该卡号，请检查卡号！");
inline const QString NumberEmpty = QStringLiteral("审核入口不能为空！");
inline const QString ReviewerEmpty = QStringLiteral("审核人不能为空！");
inline const QString Saved = QStringLiteral("审核保存成功！");
inline const QString PeriodEmpty = QStringLiteral("审核时间段不能为空！");
inline const QString PeriodInvalid = QStringLiteral("审核时间段不是有效的日期！");
inline const QString NumberUnknown = QStringLiteral("没有该客户编号的定单，请检查审核入口！");
} // namespace ReviewText

// The period's two bounds as the date fields show them ("yyyy-mm-dd"); an empty or unreadable bound
// is refused (focus on DateEdit1 or DateEdit2) before anything is searched.
struct ReviewPeriod {
    QDate first;
    QDate last;
};
Check ReadReviewPeriod(const QString& firstText, const QString& lastText, ReviewPeriod& period);

// The customer numbers of the orders booked in the period (预约时间 from the first to the last day,
// both included) whose 预约 is set, oldest order (lowest 编号) first.
QStringList OrdersBookedIn(const ReviewPeriod& period);

// The customer numbers of every order of the card (trimmed), whatever its flags, oldest first.
QStringList OrdersOfCard(const QString& card);

// Writes the opinion (trimmed, may be empty) and the reviewer (trimmed) on the order the combo names.
// Refused: an empty number (focus ComboBox1), no reviewer (focus ComboBox2), a number that names no
// order (nothing written, focus ComboBox1).
Check SaveReview(const QString& customerNo, const QString& opinion, const QString& reviewer);

} // namespace pelm
