#pragma once

#include <QString>

namespace pelm {

// The referrer ranking (推荐人业绩汇总): per referrer card, the booked orders (预约 set) of a span
// of booking dates that name it in 推荐人员, and their package price less the package discount.

// Replaces the ranking with the one of the days firstDay..lastDay (texts "yyyy-mm-dd", both
// included), in one transaction. Referrers count whether or not their card is a member record.
void RebuildReferrerRanking(const QString& firstDay, const QString& lastDay);

} // namespace pelm
