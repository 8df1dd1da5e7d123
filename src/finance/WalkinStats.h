#pragma once

#include "Filter.h"

#include <QDate>
#include <QString>
#include <optional>

namespace pelm {

// The walk-in statistics over the register 值柜: the walk-ins of a period, those to follow up, those
// of one clerk, and the booking success rate. Nothing here writes.

namespace WalkinStatsText {
inline const QString AllClerks = QStringLiteral("所有值柜");
inline const QString FollowUp = QStringLiteral("是");
} // namespace WalkinStatsText

// The walk-ins to follow up: 是否跟单 is "是".
Filter FollowUpFilter();
// The walk-ins one clerk served: 值柜门市 equal to the name as a value, so a name holding a quote
// lists exactly his rows.
Filter ClerkFilter(const QString& clerk);

// The two memos of one walk-in, by its 编号; nothing when the row is gone.
struct WalkinNotes {
    QString compared;  // 比较影楼
    QString talk;      // 交谈内容
};
std::optional<WalkinNotes> WalkinNotesOf(qint64 id);

// Success rate over a period, both days included: the bookings still booked (预约 set) whose 预约时间
// falls in it, the walk-ins registered in it, and bookings ÷ (bookings + walk-ins).
struct SuccessRate {
    qint64 bookings = 0;  // 签单数量
    qint64 visitors = 0;  // 进客数量: bookings + walk-ins
    QString rate;         // 成功率, "0.00%" when there is nobody
};
SuccessRate BookingSuccessRate(const QDate& first, const QDate& last);
// The rate as shown: two decimals and "%", "0.00%" for no visitors.
QString SuccessRateText(qint64 bookings, qint64 visitors);

} // namespace pelm
