/*
 * Ties each mode from 1 to 6 to a data-module query, its day parameter and its offset from today,
 * so that opening and closing need no case of their own.
 */
#include "TodayLists.h"

#include "PelmarDM.h"

namespace pelm {

std::optional<TodayList> TodayListOf(int mode)
{
    switch (mode) {
    case 1: return TodayList{1, QStringLiteral("今天拍照的客户"), &DM().ADOQ_jtpzkh, QStringLiteral("pzsj"), 0, WorkflowStep::Shoot};
    case 2: return TodayList{2, QStringLiteral("今天选片的客户"), &DM().ADOQ_jtxpkh, QStringLiteral("xpsj"), 0, WorkflowStep::Selection};
    case 3: return TodayList{3, QStringLiteral("今天取件的客户"), &DM().ADOQ_jtqjkh, QStringLiteral("qjsj"), 0, WorkflowStep::Pickup};
    case 4: return TodayList{4, QStringLiteral("明天拍照的客户"), &DM().ADOQ_mtpzkh, QStringLiteral("pzsj"), 1, WorkflowStep::Shoot};
    case 5: return TodayList{5, QStringLiteral("明天选片的客户"), &DM().ADOQ_mtxpkh, QStringLiteral("xpsj"), 1, WorkflowStep::Selection};
    case 6: return TodayList{6, QStringLiteral("明天取件的客户"), &DM().ADOQ_mtqjkh, QStringLiteral("qjsj"), 1, WorkflowStep::Pickup};
    default: return std::nullopt;
    }
}

DataSet& OpenTodayList(const TodayList& list, const QDate& today)
{
    DataSet& ds = *list.list;
    ds.close();
    // For modes 4 to 6 a call on 31 March binds 1 April.
    ds.setParam(list.parameter, today.addDays(list.daysAhead));
    ds.open();
    return ds;
}

void CloseTodayLists()
{
    // The unchecked dereference relies on TodayListOf having a case for each of these modes.
    for (int mode = 1; mode <= 6; ++mode)
        TodayListOf(mode)->list->close();
}

} // namespace pelm
