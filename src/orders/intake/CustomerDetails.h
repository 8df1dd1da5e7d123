#pragma once

#include "Refusal.h"

#include <QDate>
#include <QString>
#include <optional>

namespace pelm {

// The couple's contact data that the booking leaves empty and the customer-details dialog completes.
struct CustomerDetails {
    QString groomPhone;     // 男宾电话
    QString groomMobile;    // 男宾手机 (required)
    QString address;        // 通信地址
    QString employer;       // 工作单位
    QString origin;         // 客源地 (required)
    QString bridePhone;     // 女宾固定电话
    QString brideMobile;    // 女宾手机 (required; also the member's 联系电话)
    QDate weddingOn;        // 结婚日期, invalid when empty
    QString brideAddress;   // 女宾通信地址
    QString brideEmployer;  // 女宾工作单位
    QDate birthday;         // 出生日期, invalid when empty
};

// What a returning couple gave before: the first order of the card, in table order (for a first
// booking that is the new order, whose contact data is still empty); nothing when the card has none.
std::optional<CustomerDetails> CustomerDetailsOfCard(const QString& card);

// The required fields, in the dialog's order (texts already trimmed).
Check CheckCustomerDetails(const CustomerDetails& d);

// Stores the details on the order and the bride's mobile as the member's phone (when the card is a
// member), together.
void SaveCustomerDetails(const QString& customerNo, const QString& card, const CustomerDetails& d);

inline const QString kCustomerDetailsSaved = QStringLiteral("客户详细资料保存成功！");

// The stored shooting requirement of an order, if it has one.
std::optional<QString> StoredShootingRequirement(const QString& customerNo);

// The requirement text with one more answer: the text, the trimmed answer and "；".
QString WithRequirementAnswer(const QString& text, const QString& answer);

// Saves an order's shooting requirement (trimmed). The first save (`firstSave`) inserts the row with
// the order's head columns and today's date, and does nothing (false) when the order is not in
// 摄影流程; a later one changes the text only.
bool SaveShootingRequirement(const QString& customerNo, const QString& text, bool firstSave);

} // namespace pelm
