#pragma once

#include "Money.h"
#include "Printout.h"
#include "Refusal.h"

#include <QDate>
#include <QString>

namespace pelm {

namespace SelectionPaymentText {
inline const QString NoPhotographer = QStringLiteral("请到拍照流程录入摄影师（服务人员）！");
inline const QString SaveGoodsFirst = QStringLiteral("选片收款前注意保存商品，已经保存商品了吗？");
inline const QString AskReceipt = QStringLiteral("是否打印收款单？");
inline const QString Item = QStringLiteral("选片收款");
} // namespace SelectionPaymentText

// The order's photographer: 摄影师 of its first shoot-staff row ('' when none was recorded).
QString SelectionPhotographer(const QString& customerNo);

// What the selection payment dialog holds on "保存", as typed.
struct SelectionPayment {
    QString customerNo;      // the loaded order (客户编号)
    QString card;            // the card, trimmed
    QString selectedOnText;  // 选片时间
    QString staff;           // 二次人员 ('' when none is chosen)
    QString pickupOnText;    // 取件时间
    QString extraGiftText;   // 套系外赠送张数 ('' counts 0)
    QString soldText;        // 摄影师卖片张数 ('' counts 0)
    Money priorTotal;        // the order's 选片收款 before this payment
    Money amount;            // 本次收款 (0: no ledger row)
    QDate paidOn;            // 收款时间 (today)
    QString operatorName;    // CurrentOperator
};

// Every input checked and converted before anything is written, in the dialog's order: the
// selection date, the second salesperson, the pickup date (empty or no date: error icon, focus on the
// field), then the two counts as whole numbers.
Check CheckSelectionPayment(const SelectionPayment& p);

// What the payment stored, for the window to show.
struct SelectionPaid {
    QDate selectedOn;
    QDate pickupOn;
    int extraGifts = 0;
    int sold = 0;
    Money runningTotal;  // 选片收款 after the payment
    QString staff;
};

// The selection payment, in one transaction, after the check: the order read by its customer number
// (missing: refused, nothing written); a ledger row "选片收款" ("二次业绩", credited to the second
// salesperson) when the amount is not 0; the order selected (选片), with its counts, dates, 二次制单 and
// 选片收款人, 选片收款 = the running total, 已收款 + amount and 欠款 − amount from the stored figures;
// the pickup date on every goods line of the order, issued and picked-up lines included.
SelectionPaid RecordSelectionPayment(const SelectionPayment& p);

// The receipt of a selection payment.
struct SelectionReceiptValues {
    QString package, bride, groom, card, customerNo;
    Money amount;
    Money owed;               // the window's 欠款 after the payment
    QString staff;            // 二次人员
    QString paymentDateText;  // 收款时间 as shown
};
Printout SelectionReceipt(const SelectionReceiptValues& v);

} // namespace pelm
