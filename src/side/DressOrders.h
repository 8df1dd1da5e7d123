#pragma once

#include "PelmarDM.h"
#include "Refusal.h"

#include <QDateTime>
#include <QString>
#include <optional>

namespace pelm {


namespace DressOrderText {
inline const QString Table = QStringLiteral("婚纱租售");
inline const QString Prefix = QStringLiteral("ZS");
inline const QString Rental = QStringLiteral("出租");
inline const QString Sale = QStringLiteral("出售");
inline const QString LedgerItem = QStringLiteral("婚纱租售");
inline const QString Performance = QStringLiteral("二次业绩");

inline const QString NoRight = QStringLiteral("对不起，您无权进行婚纱租售操作！");
inline const QString CardEmpty = QStringLiteral("会员卡号不能为空！");
inline const QString BrideEmpty = QStringLiteral("女宾姓名不能为空！");
inline const QString MobileEmpty = QStringLiteral("女宾手机不能为空！");
inline const QString DressEmpty = QStringLiteral("婚纱编号不能为空！");
inline const QString PriceZero = QStringLiteral("租售价格不能为零！");
inline const QString StaffEmpty = QStringLiteral("门市负责不能为空！");
inline const QString NoSuchDress = QStringLiteral("该婚纱编号不存在，请仔细检查核对！");
inline const QString DressSold = QStringLiteral("该婚纱已经出售，不能继续租售！");
inline const QString ReturnDateEmpty = QStringLiteral("已选择还件，还件时间不能为空！");
inline const QString TryOnInvalid = QStringLiteral("试穿时间不是有效的日期！");
inline const QString WeddingInvalid = QStringLiteral("结婚时间不是有效的日期！");
inline const QString PickupInvalid = QStringLiteral("取件时间不是有效的日期和时间！");
inline const QString ReturnInvalid = QStringLiteral("还件时间不是有效的日期和时间！");
inline const QString SaleOwing = QStringLiteral("已选择出售，但交款汇总金额不等于实际租售价格，\n这样客户为欠款客户，需要核对交款情况吗？");
inline const QString ReturnOwing = QStringLiteral("已选择还件，但交款汇总金额不等于实际租售价格，\n这样客户为欠款客户，需要核对交款情况吗？");
inline const QString ConfirmSale = QStringLiteral("您选择了婚纱出售状态，该婚纱出售后将不能再次租售，确认出售吗？");
inline const QString AskPrintOrder = QStringLiteral("是否打印定单？");
inline const QString AskPrintReceipt = QStringLiteral("是否打印收款单？");
inline const QString OnlySuperUserCancels = QStringLiteral("报歉，只有超级用户才可以进行退单！");
inline const QString ConfirmCancel = QStringLiteral("确定退单吗？");
inline const QString EnterDressCode = QStringLiteral("请输入婚纱编号！");
inline const QString NoPhoto = QStringLiteral("婚纱照片不存在！");
} // namespace DressOrderText

// The order page of the dress window as typed: texts untrimmed, dates and times as their fields show them.
struct DressOrderPage {
    QString customerNo;   // the loaded order's 客户编号; empty for a new order
    QString groomName;    // 男宾姓名
    QString brideName;    // 女宾姓名
    QString brideMobile;  // 女宾手机
    QString address;      // 联系地址
    QString state;        // 租售状态: "出租" or "出售"
    QString dressCode;    // 婚纱编号
    QString tryOnDate;    // 试穿时间, "yyyy-mm-dd" or empty
    QString weddingDate;  // 结婚时间
    QString pickupDate;   // 取件时间: the date ...
    QString pickupTime;   // ... and its time of day, "hh:mm:ss"
    QString returnDate;   // 还件时间
    QString returnTime;
    QString alterations;  // 修改尺寸
    Money deposit;          // 押金
    Money depositReturned;  // 返还押金
    Money first;            // 一次交款
    Money second;           // 二次交款
    Money third;            // 三次交款
    Money price;            // 实际价格
    QString counterStaff;   // 门市负责
    QString remark;         // 流程备注
    bool returned = false;  // 还件

    bool isSale() const { return state == DressOrderText::Sale; }
};

// What an order still owes: the price less the three payments; the deposit takes no part.
Money DressOwed(Money price, Money first, Money second, Money third);

// A date field's text as a date: an empty field gives an invalid date; false for text that is no date.
bool ParseDressDate(const QString& text, QDate* date);
// A date field and its time field as one moment: an empty date gives an invalid moment, an empty
// time is midnight; false when the two do not make a date and time.
bool ParseDressMoment(const QString& dateText, const QString& timeText, QDateTime* moment);

// The save's refusals, before anything is asked: required fields, the dress (in the stock and not
// sold), the dates and times, and a return date when 还件 is ticked.
Check CheckDressOrder(const DressOrderPage& page);

// The dress field on leaving it: a code the stock lacks or a sold dress is refused and emptied.
Check CheckDressAvailable(const QString& code, bool emptyField);

// The question asked when the payments differ from the price of a sale or a returned rental;
// empty when none is asked (an open rental owes quietly).
QString DressOwingQuestion(const DressOrderPage& page);

// Writes the order in one transaction: a new order under the next "ZS" number, an existing one
// over its row by page.customerNo (no row there: an error, nothing written); the order's ledger rows
// afresh, one "婚纱租售" row per non-zero payment dated today; a sale marks its dress sold.
// The page must have passed CheckDressOrder. Returns the order's number.
QString SaveDressOrder(const DressOrderPage& page, bool isNewOrder);

// Deletes the order and its ledger rows in one transaction; a cancelled sale gives its dress back to
// the stock (by the deleted row's own state and dress). Returns whether an order row was deleted.
bool CancelDressOrder(const QString& customerNo);

// A correction of an order's price and payments, from the arrears list.
struct DressPaymentCorrection {
    qint64 orderId = 0;    // 编号 of the order row
    QString customerNo;    // its 客户编号
    QString counterStaff;  // its 门市负责, the ledger rows' 门市人员
    Money price;
    Money first;
    Money second;
    Money third;
};

// Stores the price, the three payments and what is owed on the order row with that 编号 (none: an
// error, nothing written) and posts the order's ledger rows afresh, dated today; one transaction.
void CorrectDressPayments(const DressPaymentCorrection& c);

} // namespace pelm
