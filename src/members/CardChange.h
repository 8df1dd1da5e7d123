#pragma once

#include "Refusal.h"

#include <QDate>
#include <QString>

namespace pelm {

// Moving a customer to a new member card, and correcting a couple's data on every order of a card.
// The card is the customer's key in every table (摄影流程.会员编号 equals 贵宾信息.会员卡号).

namespace CardText {
inline const QString OldEmpty = QStringLiteral("原会员卡号不能为空！");
inline const QString NewEmpty = QStringLiteral("新会员卡号不能为空！");
inline const QString OldUnknown = QStringLiteral("原会员卡号不存在！");
inline const QString NewTaken = QStringLiteral("新会员卡号已存在！");
inline const QString Changed = QStringLiteral("会员卡号修改成功！");
inline const QString CardEmpty = QStringLiteral("会员卡号不能为空！");
inline const QString CardUnknown = QStringLiteral("会员卡号不存在！");
inline const QString GroomEmpty = QStringLiteral("男宾姓名不能为空！");
inline const QString BrideEmpty = QStringLiteral("女宾姓名不能为空！");
inline const QString NotConfirmed = QStringLiteral("请确认会员卡号！");
inline const QString DataSaved = QStringLiteral("会员资料修改成功！");
} // namespace CardText

// Moves every row of the old card (trimmed) to the new one, in one transaction: redeemed goods,
// member record, payments, production steps, shoot staff, orders, the three goods tables and
// cancellations. Orders that name the old card as referrer keep it, and so do the shooting
// requirements and surveys. Refused, writing nothing: an empty card, an old card without orders,
// a new card with orders or with a member record of its own (two records of one card would result).
Check ChangeMemberCard(const QString& oldCard, const QString& newCard);

// The couple's data as the member data page shows it.
struct CoupleData {
    QString groom;         // 男宾姓名
    QString groomPhone;    // 男宾电话
    QString address;       // 通信地址
    QString groomMobile;   // 男宾手机
    QString workplace;     // 工作单位
    QString origin;        // 客源地 ('' for none chosen)
    QString bride;         // 女宾姓名
    QDate weddingDate;     // 结婚日期; invalid stores Null
    QString brideAddress;  // 女宾通信地址
    QDate birthday;        // 出生日期 (the bride's); invalid stores Null
    QString bridePhone;    // 女宾固定电话
    QString brideMobile;   // 女宾手机
};

// The data of the card's first order (table order) into `data`; refused for an empty card and a
// card without orders.
Check ReadCoupleData(const QString& card, CoupleData& data);

// Checks, then writes the data (texts trimmed) on every order of the card, and names and phone on its
// redeemed goods and member record, in one transaction. Only a card the page has confirmed is saved.
Check SaveCoupleData(const QString& card, bool confirmed, const CoupleData& data);

} // namespace pelm
