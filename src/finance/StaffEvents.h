#pragma once

#include "Filter.h"
#include "Money.h"
#include "Refusal.h"

#include <QDate>
#include <QString>

namespace pelm {

class DataSet;

// Rewards (员工奖励) and penalties (员工处罚) of the staff: twins that differ only in their table,
// their column names and their texts. One row per event: 编号, 员工姓名, the reason, the amount (as
// entered: 0 and negative amounts are kept), the day, 经理签字.
enum class StaffEventKind { Reward, Penalty };

struct StaffEventNames {
    QString table;         // 员工奖励 / 员工处罚
    QString reason;        // 奖励原因 / 处罚原因
    QString amount;        // 奖励金额 / 处罚金额
    QString day;           // 奖励日期 / 处罚日期
    QString caption;       // 员工奖励 / 员工处罚 (the editor's caption)
    QString reportTitle;   // 员工奖励报表 / 员工处罚报表
    QString sumCaption;    // 奖励合计： / 处罚合计：
};
const StaffEventNames& staffEventNames(StaffEventKind kind);

// The data set of the records window's page: ADODS_ygjl / ADODS_ygcf.
DataSet& staffEventList(StaffEventKind kind);

struct StaffEvent {
    QString name;       // the name chosen in the staff list
    QString reason;     // trimmed when saved
    Money amount;       // the currency edit's value
    QString signature;  // 经理签字, trimmed when saved
    QString dateText;   // the date edit's text
};

// "员工姓名不能为空！" (ComboBox1), then "奖励原因不能为空！" / "处罚原因不能为空！" (Edit1), then the
// date, which must be a date (DateEdit1): the column holds dates, and text that is none would never
// fall in any period.
Check CheckStaffEvent(StaffEventKind kind, const StaffEvent& e);

// Inserts a row (addMode) or changes the row with that 编号, which keeps its 编号 (a row deleted
// meanwhile is refused). Returns the row's 编号.
qint64 SaveStaffEvent(StaffEventKind kind, const StaffEvent& e, bool addMode, qint64 editedRecordNo);
void DeleteStaffEvent(StaffEventKind kind, qint64 recordNo);

// The list's filter: the day from first to last, both included, and the name unless it is empty
// (the list's first entry "所有员工").
Filter StaffEventFilter(StaffEventKind kind, const QDate& first, const QDate& last, const QString& name);

} // namespace pelm
