#pragma once

#include "Money.h"
#include "Refusal.h"

#include <QString>

namespace pelm {

// One stock-in line as the stock-in window holds it: the picked physical goods, the quantity as
// typed (negative takes goods out), the unit price and who and where it came from.
struct StockInLine {
    QString code;
    QString name;
    QString quantity;
    Money unitPrice;
    QString supplier;
    QString handler;
    QString remark;
};

// Raises the goods' stock by the quantity and records the line in 进货单明细, dated today, with
// the total unit price x quantity; both land together or neither does. Refusals focus the
// window's fields: Edit1 the code, ComboBox2 the handler, Edit3 the quantity.
Check SaveStockIn(const StockInLine& line);

namespace StockInText {
inline const QString CodeEmpty = QStringLiteral("商品编号不能为空！");
inline const QString HandlerEmpty = QStringLiteral("经办人不能为空！");
inline const QString QuantityZero = QStringLiteral("入库数量不能为零！");
inline const QString Saved = QStringLiteral("商品入库保存成功！");
} // namespace StockInText

} // namespace pelm
