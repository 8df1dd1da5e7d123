#pragma once

#include "Money.h"
#include "Printout.h"

#include <QDateTime>
#include <QString>

namespace pelm {

// The payment receipt every business hands over for a payment or a refund: one page of 190 × 93 mm
// with the studio's name and phone, a grid of five rows and the signature lines.
class TyyreportForm {
public:
    // The form as designed: fixed captions, and sample texts in the captions every caller writes.
    static Printout QuickRep1();
};

// What a receipt says. The item and party cells take the photo orders' prefixes; a caller that puts
// other things there (the side businesses) overwrites those captions on the returned printout with
// setText(), as its own window dictates.
struct ReceiptValues {
    QString studioName;    // StudioName
    QString phone;         // the studio's phone, read for every receipt (StudioPhone())
    bool refund = false;   // "退款凭证" with "退款金额：", "退款大写：", "退款日期："
    QString package;       // QRLabel17 "套系名称："
    QString paymentItem;   // QRLabel7 "交费项目：", such as "预约收款"
    QString bride;         // QRLabel3 "女宾姓名："
    QString groom;         // QRLabel4 "男宾姓名："
    QString card;          // QRLabel5 "卡号："
    QString customerNo;    // QRLabel6 "编号："
    Money amount;          // QRLabel8 as "0.00", QRLabel10 in capitals
    Money owed;            // QRLabel9 "欠款："
    QString staff;         // QRLabel11 "服务人员：" the counter staff
    QString paymentDate;   // QRLabel12, as the window shows it (yyyy-mm-dd)
    QString operatorName;  // QRLabel13 "制单人员：" CurrentOperator
    QDateTime printedAt;   // QRLabel16 "打印日期："; invalid: now
};

// The receipt filled as every caller fills it: all fifteen data captions written, none of the
// form's sample texts left.
Printout PaymentReceipt(const ReceiptValues& values);

// The studio's phone as the studio record holds it now (用户信息.联系电话 of its first row).
QString StudioPhone();

// The phone line of receipts and vouchers: "电话：", the phone and two blanks.
QString PhoneLine(const QString& phone);

} // namespace pelm
