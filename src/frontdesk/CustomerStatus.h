#pragma once

#include "Filter.h"

#include <QString>

namespace pelm {

// The customer status list (ADODS_khzt): every booked order (预约 set; an order cancelled but kept
// is not), in the order of 客户编号 as text, with its four step flags and what it owes. The window
// loads it once per opening and narrows it by a typed text without a new query.

namespace CustomerStatusText {
inline const QString Caption = QStringLiteral("客户状态");
inline const QString HintLine1 = QStringLiteral(
    "拍照流程结束的标志是[拍照服务人员]的填写。选片结束的标志是选片收款是否操作。取件结束的标志");
inline const QString HintLine2 = QStringLiteral("是看所有商品包括套系赠送和增加商品是否全部取走，全部取走就表示取件结束。");
} // namespace CustomerStatusText

// The column a search looks in, as the window's four radio buttons choose it.
enum class StatusSearch { Groom, Bride, Card, Package };

// 男宾姓名, 女宾姓名, 会员卡号 (the list's name for 会员编号) or 套系名称.
QString StatusSearchColumn(StatusSearch by);

// The rows whose chosen column holds the typed text anywhere, the text trimmed and taken literally
// (quotes and wildcards are plain characters); an empty or blank text is no filter.
Filter CustomerStatusFilter(StatusSearch by, const QString& typed);

} // namespace pelm
