#pragma once

#include "BookingAmounts.h"
#include "Refusal.h"

#include <QDate>
#include <QString>

namespace pelm {

// What the booking window holds when "保存" is pressed: its fields, texts trimmed (the card once,
// when it was typed and confirmed). The goods are the three work tables.
struct Booking {
    QString card;          // 会员卡号
    QString manualNo;      // 手工编号
    QString groom;         // 男宾姓名
    QString bride;         // 女宾姓名
    QString package;       // 套系名称 as the list shows it ('' when none is chosen)
    Money packagePrice;
    QDate bookedOn;        // 预约时间
    QDate shootOn;         // 拍照时间, invalid when left empty
    QDate weddingOn;       // 结婚日期, invalid when left empty
    QString photoCount;    // 套系张数 as typed ('' stores 0)
    QString department;    // 定单部门
    QString staff;         // 定单人员
    Money discount;        // 预约打折: the amount taken off the package price
    Money deposit;         // 预约收款
    QString referrer;      // 推荐人卡号 ('' for none)
    QString remarks;       // 备注信息
    QString operatorName;  // CurrentOperator
};

// The open order of a card: its 摄影流程 row that is booked and not yet picked up.
bool HasOpenOrder(const QString& card);

// "开单": a card may open an order when it is given and carries no open order.
Check CheckCardForBooking(const QString& card);

// The booking's amounts from its fields and the goods now in the work tables.
BookingAmounts BookingAmountsFor(const Booking& b);

// Everything the save checks, in its order, before it asks to go on. `discountRight` is the right of
// the operator's position (0 for 超级用户, who is never limited); only the package price and the
// discount enter that check.
Check CheckBooking(const Booking& b, double discountRight);

struct BookingSaved {
    QString customerNo;
    BookingAmounts amounts;
    bool promoted = false;  // the card became a VIP member ("该客户已升级为贵宾！")
};

// Writes the booking in one transaction: the order under a new customer number, its production-step
// row, the deposit when it is not zero, its goods from the work tables, and the member record when
// the card is not a member yet and the receivable reaches the VIP threshold. Check it first.
BookingSaved SaveBooking(const Booking& b);

// Texts the booking shows.
namespace BookingText {
inline const QString OpenOrder = QStringLiteral("该卡号的客户没有完成取件操作，\n不能再进行预约！");
inline const QString Promoted = QStringLiteral("该客户已升级为贵宾！");
inline const QString ConfirmSave = QStringLiteral("确定保存吗？");
inline const QString CardOpened = QStringLiteral("客户开单成功！");
inline const QString CardEmpty = QStringLiteral("会员卡号不能为空！");
} // namespace BookingText

} // namespace pelm
