#pragma once

#include <QDate>
#include <QString>
#include <vector>

namespace pelm {

// The monthly wage sheet 员工工资: one row per employee of the staff register, computed for a date
// window (both days included) from the payment ledger, the commission settings, the rewards and
// penalties and the shoot staff; then adjusted row by row. Every amount here is in cents.

// 100 × amount × rate, formed in extended precision (long double, the x87 80-bit format) in that
// order from the two doubles, rounded to the nearest cent, an exact half to the even cent.
// (1234.5, 0.01) gives 1235: the double nearest 0.01 lies above it.
qint64 CommissionCents(double amount, double rate);
// (amount × rate + commission) × 100 the same way: the shoot credit added to a commission.
qint64 CreditedCommissionCents(double amount, double rate, double commission);

struct WageRow {
    QString name;        // 员工姓名
    QString department;  // 部门 (员工信息.所在部门)
    qint64 first = 0;             // 一次业绩
    qint64 firstCommission = 0;   // 一次提成
    qint64 second = 0;            // 二次业绩
    qint64 secondCommission = 0;  // 二次提成
    qint64 basic = 0;             // 基本工资
    qint64 seniority = 0;         // 工龄工资
    qint64 position = 0;          // 岗位工资
    qint64 overtime = 0;          // 加班费
    qint64 reward = 0;            // 奖励
    qint64 penalty = 0;           // 处罚
    qint64 pension = 0;           // 养老保险
    qint64 medical = 0;           // 医疗保险
    qint64 absence = 0;           // 考勤(旷工)

    // 应发工资: the exact sum of the row's parts,
    // 一次提成 + 二次提成 + 基本工资 + 工龄工资 + 岗位工资 + 加班费 + 奖励 − 处罚 − 养老保险 − 医疗保险 − 考勤(旷工).
    qint64 gross() const;
};

// The sheet for the window, without writing anything, in the order of the staff register by
// department (ADODS_ygxx):
// - first pass, every employee: p1 and p2 = his 一次业绩 and 二次业绩 payments (交款明细.门市人员 = his
//   name) dated in the window, refunds lowering them; the rates by the stored mode: by employee his
//   first row of 员工业绩提成 (none: 0), by completed amount the bracket with the highest threshold
//   that p1 + p2 reaches, compared in cents (none reached: 0); 一次提成 = CommissionCents(p1, r1),
//   二次提成 = CommissionCents(p2, r2); his rewards and penalties dated in the window; the wages and
//   deductions of the register (Null counts 0); 加班费 and 考勤(旷工) 0.
// - second pass, every shoot of 拍照服务人员 dated in the window: u = every 一次业绩 payment of its
//   order, whatever its date, and v = the order's 选片收款; its 摄影师, then its 化妆师, when he has a
//   row, gains u in 一次业绩 and v in 二次业绩, with CreditedCommissionCents at his personal rates
//   (in either mode; none: 0). The other roles earn nothing; a name without a row changes nothing.
// A stored rate that holds no number stops the computation with a message naming it.
std::vector<WageRow> ComputeWageRows(const QDate& first, const QDate& last);

// Replaces 员工工资 by the computed sheet, in one transaction: a failure leaves the sheet as it was.
void ComputeWageSheet(const QDate& first, const QDate& last);

// Empties 员工工资 (the staff performance window's opening).
void ClearWageSheet();

// The dialog's values for one row of the sheet.
struct WageAdjustment {
    double firstCommission = 0;   // 一次提成
    double secondCommission = 0;  // 二次提成
    double overtime = 0;          // 加班费
    double absence = 0;           // 考勤(旷工)
};
// Writes the four values into the row of that employee (any amount, negative ones included) and
// 应发工资 as the exact sum of the row's parts; 一次业绩 and 二次业绩 stay. A row no longer there is
// refused. Returns the new 应发工资 in yuan.
double AdjustWage(const QString& name, const WageAdjustment& a);

} // namespace pelm
