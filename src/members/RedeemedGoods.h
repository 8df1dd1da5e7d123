#pragma once

#include "Filter.h"

#include <QDate>
#include <QString>
#include <vector>

namespace pelm {

class Record;

// The redeemed-goods log (兑换商品记录) as the statistics window narrows it.

// The rebates of a span of days, the first day from 00:00:00 and the last up to 23:59:59, both
// given as the date fields show them ("yyyy-mm-dd"); a card and a goods text, when not empty after
// trimming, must each be found anywhere in 会员卡号 and 商品名称, as literal text.
Filter RedeemedGoodsFilter(const QString& firstDay, const QString& lastDay, const QString& card,
                           const QString& goods);

// The rebates of the current month up to the end of today.
Filter RedeemedGoodsOfMonth(const QDate& today);

// Writes the listed rebates to a CSV file that spreadsheet programs open: UTF-8 with a byte order
// mark, a heading line, one line per rebate. The file is replaced only once it is complete.
void ExportRedeemedGoodsCsv(const std::vector<Record>& rows, const QString& path);

} // namespace pelm
