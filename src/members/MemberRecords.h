#pragma once

#include "Money.h"
#include "Refusal.h"

#include <QString>

namespace pelm {

// The membership scheme's settings (贵宾条件, one row) and the member records (贵宾信息).

namespace MemberText {
inline const QString RateZero = QStringLiteral("消费积分金额不对为零！");
inline const QString ConditionsSaved = QStringLiteral("设置保存成功！");
inline const QString MemberSaved = QStringLiteral("贵宾信息保存成功！");
inline const QString ConfirmDelete = QStringLiteral("确定删除该贵宾资料吗？");
inline const QString NoPhoto = QStringLiteral("贵宾照片不存在！");
} // namespace MemberText

struct VipConditions {
    Money threshold;  // 消费金额: a booking's receivable from which its card becomes a member
    Money rate;       // 消费积分: yuan per point
};

// The settings as stored (zeros when the row is missing).
VipConditions ReadVipConditions();

// Stores threshold and rate; 提成方式 stays as it is. A rate of 0 is refused and
// nothing is written. A file that lost its one row gets it back, so the save never reports a
// success it did not write.
Check SaveVipConditions(Money threshold, Money rate);

// Writes the ID number and phone (trimmed) and the picture path of the member record `id`; card
// and names are not touched. A record deleted meanwhile is an error.
void SaveMemberRecord(qint64 id, const QString& idNumber, const QString& phone, const QString& photoPath);

// Deletes the member record only: orders, payments and redeemed goods keep the card number.
void DeleteMemberRecord(qint64 id);

} // namespace pelm
