/*
 * Turns a reward or penalty entered in the staff event dialog into database reads and writes, with
 * one set of functions for both kinds. The kind picks a fixed set of table and column names, and
 * checking, saving, deleting and filtering build their messages and conditions from it.
 * SaveStaffEvent does not check its input, so CheckStaffEvent has to pass first.
 */
#include "StaffEvents.h"

#include "FinanceDates.h"
#include "PelmarDM.h"
#include "Values.h"

namespace pelm {

const StaffEventNames& staffEventNames(StaffEventKind kind)
{
    // Both sets are built on the first call and live until the program ends, so a caller may keep
    // the returned reference.
    static const StaffEventNames reward{QStringLiteral("员工奖励"), QStringLiteral("奖励原因"), QStringLiteral("奖励金额"),
                                        QStringLiteral("奖励日期"), QStringLiteral("员工奖励"),
                                        QStringLiteral("员工奖励报表"), QStringLiteral("奖励合计：")};
    static const StaffEventNames penalty{QStringLiteral("员工处罚"), QStringLiteral("处罚原因"), QStringLiteral("处罚金额"),
                                         QStringLiteral("处罚日期"), QStringLiteral("员工处罚"),
                                         QStringLiteral("员工处罚报表"), QStringLiteral("处罚合计：")};
    return kind == StaffEventKind::Reward ? reward : penalty;
}

DataSet& staffEventList(StaffEventKind kind)
{
    return kind == StaffEventKind::Reward ? DM().ADODS_ygjl : DM().ADODS_ygcf;
}

Check CheckStaffEvent(StaffEventKind kind, const StaffEvent& e)
{
    const StaffEventNames& n = staffEventNames(kind);
    if (e.name.trimmed().isEmpty())
        return Refusal{QStringLiteral("员工姓名不能为空！"), Icon::Error, QStringLiteral("ComboBox1"), {}};
    if (e.reason.trimmed().isEmpty())
        return Refusal{n.reason + QStringLiteral("不能为空！"), Icon::Error, QStringLiteral("Edit1"), {}};
    return CheckDateText(e.dateText, n.day, QStringLiteral("DateEdit1"));
}

qint64 SaveStaffEvent(StaffEventKind kind, const StaffEvent& e, bool addMode, qint64 editedRecordNo)
{
    const StaffEventNames& n = staffEventNames(kind);
    // The name goes in exactly as chosen, because the wage sheet matches events to staff by the
    // exact name; only the reason and the signature are trimmed. An edit rewrites all five
    // columns, so it can move an event to another person or day.
    const Params values{{QStringLiteral("员工姓名"), e.name},
                        {n.reason, e.reason.trimmed()},
                        {n.amount, e.amount},
                        {n.day, parseDateText(e.dateText)},
                        {QStringLiteral("经理签字"), e.signature.trimmed()}};
    if (addMode)
        return DM().insert(n.table, values);
    DM().updateOne(n.table, values, {{QStringLiteral("编号"), editedRecordNo}});
    return editedRecordNo;
}

void DeleteStaffEvent(StaffEventKind kind, qint64 recordNo)
{
    DM().remove(staffEventNames(kind).table, {{QStringLiteral("编号"), recordNo}});
}

Filter StaffEventFilter(StaffEventKind kind, const QDate& first, const QDate& last, const QString& name)
{
    Filter f = Filter::between(staffEventNames(kind).day, first, last);
    if (!name.isEmpty())
        f &= Filter::equals(QStringLiteral("员工姓名"), name);
    return f;
}

} // namespace pelm
