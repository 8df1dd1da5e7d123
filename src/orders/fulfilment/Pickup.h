#pragma once

#include "Money.h"
#include "Record.h"
#include "Refusal.h"

#include <QDate>
#include <QString>
#include <vector>

namespace pelm {

namespace PickupText {
inline const QString OnlyFinished = QStringLiteral("只有制作完成了的件才能取走！");
inline const QString DateInvalid = QStringLiteral("取件日期不是有效的日期，请重新输入！");
inline const QString AskOwed = QStringLiteral("该客户没有结清欠款，是否现在补交？");
inline const QString Saved = QStringLiteral("保存成功，别忘记做满意度调查！");
inline const QString NoteSaved = QStringLiteral("流程备注信息保存成功！");
} // namespace PickupText

// The two pickup work tables (临时取件套系商品, 临时取件增加商品) emptied.
void EmptyPickupWorkTables();
// Both work tables emptied, then one row per goods line of the order, in the order the order's goods
// queries return them: 编号, 商品名称, 数量, 取件日期 (the line's own, or today for a line never
// picked up), 制作完成, 取件.
void LoadPickupLines(const QString& customerNo);

// A click on the 取件 cell of a line: only finished lines can be ticked or unticked.
Check CheckTick(bool finished);
// A 取件日期 typed in place: it must read as a date.
Check CheckPickupDateText(const QString& text);

// One row of a pickup work table, as the save writes it back.
struct PickupTick {
    qint64 id = 0;  // the goods line's 编号
    bool picked = false;
    QDate pickedOn;
};
std::vector<PickupTick> PickupTicks(const std::vector<Record>& workRows);

// The pickup visit as the window holds it at 保存.
struct PickupVisit {
    QString card;        // 会员编号, trimmed
    QString customerNo;  // 客户编号, trimmed
    std::vector<PickupTick> package;
    std::vector<PickupTick> extra;
};

// 保存 needs a loaded order with its shoot staff (拍照服务人员); the owed question comes after this.
Check CheckOrderHasShootStaff(const QString& customerNo);

// What the closing credits: the order's payments (refunds negative) and the points they make.
struct PointsAward {
    Money totalPaid;
    double points = 0;
};

// The closing credit of an order: the sum of its 交款明细 rows becomes points (PointsFromAmount at the
// studio's rate, MoneyPerPoint); the card's member row gets the payments on 消费汇总 and the points
// on 会员积分 and 剩余积分, the referrer's member row (推荐人员 of the order) the same points; a card
// or referrer without a member row gets nothing. A Null balance counts as 0. Runs inside the caller's transaction.
PointsAward PickupPointsAward(const QString& card, const QString& customerNo);

struct PickupSaved {
    bool closed = false;    // no goods line of the order is left unpicked
    bool credited = false;  // this save closed the order and credited it
    PointsAward award;
};

// 保存 in one transaction: every line's 取件 and 取件日期 (Null when unticked) written back by 编号;
// when no line of the order is left unpicked, the save that turns the stored 取件 of the order from
// false to true credits the points (PickupPointsAward) and sets it; a closed order saved again
// credits nothing. A line no longer in the file stops the save with an error.
PickupSaved SavePickup(const PickupVisit& visit);

// The order's flags and flow note as the status dialog shows them, read by its 客户编号.
struct OrderStatus {
    bool booked = false, shot = false, selected = false, pickedUp = false;
    QString note;
};
OrderStatus OrderStatusOf(const QString& customerNo);
// 保存备注: the order's 备注信息 (trimmed); an order no longer in the file is an error.
void SaveFlowNote(const QString& customerNo, const QString& note);

} // namespace pelm
