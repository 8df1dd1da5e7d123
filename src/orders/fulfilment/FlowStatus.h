#pragma once

#include "Refusal.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace pelm {

// The flow-status editor's rules: the four flow flags of a photo order, their four dates and its note,
// read and written as one row of 摄影流程 and nothing else (no goods line, payment or member balance).

namespace FlowText {
inline const QString CardEmpty = QStringLiteral("会员卡号不能为空！");
inline const QString CardUnknown = QStringLiteral("没有该卡号，请检查卡号！");
inline const QString NumberEmpty = QStringLiteral("客户编号不能为空！");
inline const QString Saved = QStringLiteral("修改流程状态成功！");
inline const QString OrderGone = QStringLiteral("没有该客户编号的定单，请重新选择客户编号！");
// "预约时间不是有效的日期！" and so on, by the date's caption.
QString DateInvalid(const QString& caption);
// The card already has the open order `other`: a card keeps at most one open order.
QString AnotherOpenOrder(const QString& other);
} // namespace FlowText

// The flags, dates and note of one order as the editor shows them.
struct FlowStatus {
    std::array<bool, 4> flags{};   // 预约, 拍照, 选片, 取件
    std::array<QString, 4> dates;  // 预约时间, 拍照时间, 选片时间, 取件时间 as "yyyy-mm-dd"; '' for none
    QString note;                  // 备注信息
};

// The columns behind FlowStatus, in its order, and the dates' captions in the editor.
inline const std::array<QString, 4> kFlowFlagColumns{QStringLiteral("预约"), QStringLiteral("拍照"),
                                                      QStringLiteral("选片"), QStringLiteral("取件")};
inline const std::array<QString, 4> kFlowDateColumns{QStringLiteral("预约时间"), QStringLiteral("拍照时间"),
                                                      QStringLiteral("选片时间"), QStringLiteral("取件时间")};

// The order's flow status; nothing when no order has the number.
std::optional<FlowStatus> ReadFlowStatus(const QString& customerNo);

// Writes the nine columns of the order in one statement: a date text that is empty stores Null, the note
// trimmed. Refused before anything is written: an empty number (focus ComboBox1), a date text that is no
// date (focus its DateEdit1..4), a number no order has any more, and a status that reopens the order
// (预约 set, 取件 clear, where it was not open) while another order of its card is open (exclamation
// icon, naming that order). An order that is open already may be corrected as it stands.
Check SaveFlowStatus(const QString& customerNo, const FlowStatus& status);

} // namespace pelm
