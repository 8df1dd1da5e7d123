#pragma once

#include "Money.h"

#include <QDate>
#include <QString>
#include <vector>

namespace pelm {

// The monthly wage sheet 员工工资: one row per employee of the staff register, computed for a date
// window (both days included) from the payment ledger, the commission settings, the rewards and
// penalties and the shoot staff; then adjusted row by row.
// A commission is performance.timesExtended(rate): 100 × amount × rate in extended precision, an
// exact half to the even fen ((1234.5, 0.01) gives 12.35: the double nearest 0.01 lies above it); a
// shoot credit is amount.timesExtendedPlus(rate, commission), added before the one rounding.

struct WageRow {
    QString name;        // 员工姓名
    QString department;  // 部门 (员工信息.所在部门)
    Money first;             // 一次业绩
    Money firstCommission;   // 一次提成
    Money second;            // 二次业绩
    Money secondCommission;  // 二次提成
    Money basic;             // 基本工资
    Money seniority;         // 工龄工资
    Money position;          // 岗位工资
    Money overtime;          // 加班费
    Money reward;            // 奖励
    Money penalty;           // 处罚
    Money pension;           // 养老保险
    Money medical;           // 医疗保险
    Money absence;           // 考勤(旷工)

    // 应发工资: the exact sum of the row's parts,
    // 一次提成 + 二次提成 + 基本工资 + 工龄工资 + 岗位工资 + 加班费 + 奖励 − 处罚 − 养老保险 − 医疗保险 − 考勤(旷工).
    Money gross() const;
};

// The sheet for the window, without writing anything, in the order of the staff register by
// department (ADODS_ygxx):
// - first pass, every employee: p1 and p2 = his 一次业绩 and 二次业绩 payments (交款明细.门市人员 = his
//   name) dated in the window, refunds lowering them; the rates by the stored mode: by employee his
//   first row of 员工业绩提成 (none: 0), by completed amount the bracket with the highest threshold
//   that p1 + p2 reaches (none reached: 0); 一次提成 = p1.timesExtended(r1),
//   二次提成 = p2.timesExtended(r2); his rewards and penalties dated in the window; the wages and
//   deductions of the register (Null counts 0); 加班费 and 考勤(旷工) 0.
// - second pass, every shoot of 拍照服务人员 dated in the window: u = every 一次业绩 payment of its
//   order, whatever its date, and v = the order's 选片收款; its 摄影师, then its 化妆师, when he has a
//   row, gains u in 一次业绩 and v in 二次业绩, the commissions credited at his personal rates
//   (in either mode; none: 0). The other roles earn nothing; a name without a row changes nothing.
// A stored rate that holds no number stops the computation with a message naming it.
std::vector<WageRow> ComputeWageRows(const QDate& first, const QDate& last);

// Replaces 员工工资 by the computed sheet, in one transaction: a failure leaves the sheet as it was.
void ComputeWageSheet(const QDate& first, const QDate& last);

// Empties 员工工资 (the staff performance window's opening).
void ClearWageSheet();

// The dialog's values for one row of the sheet.
struct WageAdjustment {
    Money firstCommission;   // 一次提成
    Money secondCommission;  // 二次提成
    Money overtime;          // 加班费
    Money absence;           // 考勤(旷工)
};
// Writes the four values into the row of that employee (any amount, negative ones included) and
// 应发工资 as the exact sum of the row's parts; 一次业绩 and 二次业绩 stay. A row no longer there is
// refused. Returns the new 应发工资.
Money AdjustWage(const QString& name, const WageAdjustment& a);

} // namespace pelm
