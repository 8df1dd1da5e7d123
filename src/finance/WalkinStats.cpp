/*
 * Builds filters over the walk-in register, reads one walk-in's memos, and derives a booking
 * success rate from two counts taken over the same date window.
 */
#include "WalkinStats.h"

#include "PelmarDM.h"
#include "Values.h"

namespace pelm {

Filter FollowUpFilter()
{
    return Filter::equals(QStringLiteral("是否跟单"), WalkinStatsText::FollowUp);
}

Filter ClerkFilter(const QString& clerk)
{
    return Filter::equals(QStringLiteral("值柜门市"), clerk);
}

std::optional<WalkinNotes> WalkinNotesOf(qint64 id)
{
    const std::optional<Record> row = DM().ADOQ_zgbhxx.first({{QStringLiteral("bh"), id}});
    if (!row)
        return std::nullopt;
    return WalkinNotes{row->text(QStringLiteral("比较影楼")), row->text(QStringLiteral("交谈内容"))};
}

QString SuccessRateText(qint64 bookings, qint64 visitors)
{
    if (visitors == 0)
        return QStringLiteral("0.00%");
    // The cast to double comes before the division, so 1 booking among 3 visitors gives 33.33% and
    // not an integer quotient.
    return formatMoney(static_cast<double>(bookings) * 100.0 / static_cast<double>(visitors)) + QLatin1Char('%');
}

SuccessRate BookingSuccessRate(const QDate& first, const QDate& last)
{
    const Params period{{QStringLiteral("time1"), dateText(first)}, {QStringLiteral("time2"), dateText(last)}};
    // An SQL count over a column skips Null, so a walk-in without 男宾姓名 is not counted.
    const auto walkins = static_cast<qint64>(
        DM().sum(QStringLiteral("select count([男宾姓名]) from [值柜] where [进店时间]>=:time1 and [进店时间]<=:time2"), period));
    SuccessRate r;
    r.bookings = static_cast<qint64>(DM().sum(QStringLiteral("select count([客户编号]) from [摄影流程] where [预约时间]>=:time1 "
                                                             "and [预约时间]<=:time2 and [预约]<>0"),
                                              period));
    // Bookings and walk-ins add up as separate visitors: 3 and 7 give 10, shown as 30.00%.
    r.visitors = r.bookings + walkins;
    r.rate = SuccessRateText(r.bookings, r.visitors);
    return r;
}

} // namespace pelm
