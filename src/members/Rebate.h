#pragma once

#include "Money.h"
#include "Refusal.h"

#include <QString>
#include <vector>

namespace pelm {

class Record;

// Points redeemed for goods: one point pays one yuan of the price. Points are kept in hundredths
// (as money in cents) wherever they are added up, so 100.00 - 60.00 - 40.00 is exactly 0.00.

namespace RebateText {
inline const QString ConfirmSave = QStringLiteral("确认保存返利商品吗？");
inline const QString Channel = QStringLiteral("会员返利");  // 销售单明细.销售途径
inline const QString AllServiceGoods = QStringLiteral("所有虚拟商品");
inline const QString AllPhysicalGoods = QStringLiteral("所有实物商品");
inline const QString ServiceGoods = QStringLiteral("虚拟商品");
inline const QString PhysicalGoods = QStringLiteral("实物商品");
} // namespace RebateText

// A number of points in hundredths, rounded as money is.
qint64 PointsCents(double points);
// The points an amount of goods costs, in hundredths: a point redeems one yuan.
qint64 PointsCents(Money amount);
// The "0.00" text the rebate window shows; text that is no number reads 0.
QString PointsText(qint64 cents);
qint64 PointsCentsOfText(const QString& text);

// The member the rebate is for, as the member list holds him.
struct RebateMember {
    qint64 id = 0;  // 贵宾信息.编号
    QString card, bride, groom, idNumber, phone;
    qint64 redeemed = 0;   // 积分返利
    qint64 earned = 0;     // 会员积分
    qint64 remaining = 0;  // 剩余积分
};
RebateMember RebateMemberOf(const Record& memberRow);

// One basket line (临时会员返利).
struct RebateLine {
    QString code;  // 编号: the goods code
    QString name;
    qint64 unitCents = 0;  // 单价: points per unit
    qint64 quantity = 0;
    QString staff;         // 服务人员
    qint64 cents() const { return unitCents * quantity; }
};
RebateLine RebateLineOf(const Record& basketRow);

// The two running figures of the rebate window: points redeemed including the basket, points left.
struct RebatePoints {
    qint64 redeemed = 0;
    qint64 remaining = 0;
};
// A line put into the basket costs its points; a line taken out gives them back.
RebatePoints AfterAdding(RebatePoints p, qint64 lineCents);
RebatePoints AfterRemoving(RebatePoints p, qint64 lineCents);

// What the save writes, as the rebate window shows it.
struct RebateSave {
    qint64 memberId = 0;
    QString card, groom, bride, phone;  // trimmed by the save
    RebatePoints points;                // the member's new 积分返利 and 剩余积分
    std::vector<RebateLine> lines;      // the basket, in its order
    QString operatorName;               // 门市人员 of the ledger rows
};

// In one transaction: per line a 兑换商品记录 row stamped with the moment of its insert, a
// 销售单明细 row of today ("会员返利", 客户编号 empty), and for physical goods the stock lowered
// by the quantity (it may go below zero; goods no longer listed keep nothing to lower); then the
// member's 积分返利 and 剩余积分. 会员积分 is not touched. Any failure writes nothing of it.
void SaveRebate(const RebateSave& save);

} // namespace pelm
