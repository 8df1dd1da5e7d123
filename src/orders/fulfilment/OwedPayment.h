#pragma once

#include "Money.h"
#include "Printout.h"
#include "Refusal.h"

#include <QDate>
#include <QString>

namespace pelm {

namespace OwedPaymentText {
inline const QString StaffEmpty = QStringLiteral("门市人员不能为空！");
inline const QString PerformanceEmpty = QStringLiteral("业绩项目不能为空！");
inline const QString AskReceipt = QStringLiteral("是否打印收款单？");
inline const QString Item = QStringLiteral("取件补款");
inline const QString FirstPerformance = QStringLiteral("一次业绩");
inline const QString SecondPerformance = QStringLiteral("二次业绩");
inline const QString RuleLine1 = QStringLiteral("如果客户取件都取走了，那么欠款一定在这个流程结清，");
inline const QString RuleLine2 = QStringLiteral("否则，我们认为您为客户抹零。");
} // namespace OwedPaymentText

// The pickup payment as the dialog holds it at 保存: the order handed over by the pickup window and
// what the counter entered.
struct OwedPayment {
    QString card;          // 会员编号
    QString customerNo;    // 客户编号
    QString groom;         // 男宾姓名
    QString bride;         // 女宾姓名
    QString package;       // 套系名称
    Money owed;            // 客户欠款 as the pickup window shows it
    Money amount;          // 补交金额 (may be negative: money handed back)
    QDate paidOn;          // 补款时间
    QString staff;         // 门市负责 ('' when none is chosen)
    QString performance;   // 一次业绩 / 二次业绩 ('' when none is chosen)
    QString operatorName;  // CurrentOperator
};

// Staff first, then the performance class, for any amount.
Check CheckOwedPayment(const OwedPayment& p);

// Records the payment in one transaction: one "取件补款" row in 交款明细 and the order's 取件收款 and
// 已收款 raised by it, 欠款 lowered, from the stored values. An amount of 0 writes nothing. Returns
// the order's 欠款 after it (for 0, the stored 欠款); an order no longer in the file is an error and
// nothing is written.
Money RecordOwedPayment(const OwedPayment& p);

// The receipt of the payment, with what the order owes after it.
Printout OwedPaymentReceipt(const OwedPayment& p, Money owedAfter);

} // namespace pelm
