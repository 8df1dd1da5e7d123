#pragma once

#include "Money.h"
#include "Refusal.h"

#include <QString>
#include <optional>

namespace pelm {

// The goods catalogue (商品信息): code, name, unit, prices, category with its attribute, stock,
// area and remark. The stock (数量) is stock-in's and the issuing windows' business, never the editor's.

namespace GoodsText {
inline const QString CodeEmpty = QStringLiteral("商品编号不能为空！");
inline const QString NameEmpty = QStringLiteral("商品名称不能为空！");
inline const QString CategoryEmpty = QStringLiteral("商品分类不能为空！");
inline const QString CodeTaken = QStringLiteral("商品编号不同重复！");
inline const QString ConfirmDelete = QStringLiteral("确定删除该商品信息吗？");
inline const QString AllGoods = QStringLiteral("所有商品");
} // namespace GoodsText

struct GoodsEntry {
    QString code;
    QString name;
    QString unit;
    Money costPrice;       // 进价
    Money salePrice;       // 卖价
    QString category;      // the category list's text
    QString attribute;     // the attribute shown beside the category
    QString area;          // digits; empty stores 0
    QString remark;
};

// The attribute of the category of that name, or nothing when there is no such category.
std::optional<QString> CategoryAttributeOf(const QString& category);

// Checks the entry, then adds the goods with stock 0 (adding) or rewrites the row editedRowId,
// its code and stock left as they are. Adding refuses a code already stored (compared trimmed).
Check SaveGoods(const GoodsEntry& entry, bool adding, qint64 editedRowId);

// Deletes the goods row; package and order lines that carry its code stay.
void DeleteGoods(qint64 rowId);

} // namespace pelm
