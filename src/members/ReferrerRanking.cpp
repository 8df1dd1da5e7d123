#include "ReferrerRanking.h"

#include "PelmarDM.h"

namespace pelm {

void RebuildReferrerRanking(const QString& firstDay, const QString& lastDay)
{
    // One pass over the window's booked orders (ADOQ_sylcyysjxx's rows) instead of a lookup and a
    // write per order; the amounts are added in cents, as the money columns hold them.
    static const QString rebuild = QStringLiteral(
        "insert into [推荐人业绩汇总] ([推荐人],[推荐个数],[业绩]) "
        "select [推荐人员], count(*), "
        "sum(round(coalesce([套系价格],0)*100) - round(coalesce([套系打折],0)*100)) / 100.0 "
        "from [摄影流程] where [预约时间]>=:time1 and [预约时间]<=:time2 and [预约]<>0 and [推荐人员]<>'' "
        "group by [推荐人员]");
    Transaction tx(DM().mainADOC);
    DM().remove(QStringLiteral("推荐人业绩汇总"), {});
    DM().exec(rebuild, {{QStringLiteral("time1"), firstDay}, {QStringLiteral("time2"), lastDay}});
    tx.commit();
}

} // namespace pelm
