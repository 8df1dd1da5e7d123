#pragma once

#include "Refusal.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace pelm {

// The walk-in register (值柜): one row per couple that walks in without booking, added by the clerk
// on duty and never changed afterwards.

namespace WalkinText {
inline const QString GroomEmpty = QStringLiteral("男士姓名不能为空！");
inline const QString BrideEmpty = QStringLiteral("女士姓名不能为空！");
inline const QString PhoneEmpty = QStringLiteral("联系电话不能为空！");
inline const QString ClerkEmpty = QStringLiteral("值柜门市不能为空！");
inline const QString WeddingUnreadable = QStringLiteral("婚期不是有效的日期！");
inline const QString Saved = QStringLiteral("值柜信息保存成功！");
inline const QString FollowUp = QStringLiteral("是");
inline const QString NoFollowUp = QStringLiteral("否");
} // namespace WalkinText

// The chances of signing offered in the register's drop-down list; the first is the default.
QStringList SigningChances();

// The compared-studio boxes: twelve, captioned by the rows of 比较影楼 in table order.
inline constexpr int kComparedStudioBoxes = 12;
// The captions of the boxes (at most twelve; fewer when the table holds fewer rows).
QStringList ComparedStudioCaptions();
// The memo the ticked boxes make: their captions in box order joined by "、", empty when none is ticked.
QString ComparedStudiosText(const QStringList& captions, const QList<bool>& ticked);

// What the register's entry holds, as shown (the window trims nothing).
struct WalkinEntry {
    QString groom;          // 男士姓名
    QString bride;          // 女士姓名
    QString phone;          // 联系电话
    QDate wedding;          // 婚期; invalid when empty
    bool weddingReadable = true;  // false while the field holds text that is no date
    QString employer;       // 工作单位
    QString address;        // 住址
    QString chance;         // 签单成功率, stored exactly as shown
    bool followUp = false;  // 是否需要与该客户继续联系以促其签单
    QString compared;       // 比较过几家影楼
    QString talk;           // 交谈内容
    QString clerk;          // 值柜门市; empty when none is chosen
};

// The checks of a save, in this order: the groom's name, the bride's name, the phone (each trimmed),
// the clerk, then the wedding date, which must be empty or a date. Error icon, focus on the field.
Check CheckWalkin(const WalkinEntry& entry);

// Checks the entry and adds its row, visited on `day`: names, phone, employer, address and memos
// trimmed, the chance as typed, an empty wedding date as Null, "是" or "否" for the follow-up.
Check SaveWalkin(const WalkinEntry& entry, const QDate& day);

// The visitors registered on a day.
int VisitorsOn(const QDate& day);

// The two heading panels: "欢迎光临" + the studio, "今天有" + the count + "个客人光临本店".
QString WelcomeLine(const QString& studioName);
QString VisitorsLine(int count);

} // namespace pelm
