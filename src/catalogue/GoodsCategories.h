#pragma once

#include "Refusal.h"

#include <QString>

namespace pelm {

// Goods categories (商品类型): each is physical goods, kept in stock, or a service without stock.

inline const QString kPhysicalGoods = QStringLiteral("实物商品");
inline const QString kVirtualGoods = QStringLiteral("虚拟商品");

namespace CategoryText {
inline const QString NameEmpty = QStringLiteral("商品类别名称不能为空！");
inline const QString ConfirmDelete = QStringLiteral("删除该类别其所属商品将一并删除，确定删除吗？");
} // namespace CategoryText

struct CategoryEntry {
    QString name;           // as typed
    bool physical = false;  // the "实物商品" tick
};

// The attribute stored for the tick: ticked is "实物商品", anything else "虚拟商品".
QString CategoryAttribute(bool physical);

// Adds the category (adding) or rewrites the row editedRowId; the name is trimmed and need not be
// unique. Goods keep the category text and attribute they were saved with.
Check SaveCategory(const CategoryEntry& entry, bool adding, qint64 editedRowId);

// Deletes the category row and, in the same transaction, every goods row filed under its stored
// name (goods name their category by text, so a second category of the same name loses its goods
// too). Package and order lines keep their goods. Returns the number of goods deleted.
int DeleteCategory(qint64 rowId, const QString& storedName);

} // namespace pelm
