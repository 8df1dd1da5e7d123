#pragma once

#include "Money.h"
#include "Refusal.h"

#include <QString>
#include <optional>

namespace pelm {

// A package's goods (套系商品) are edited in the work table 临时套系商品 (编号 holds the goods code)
// and written back on save, together with the package cost. The cost is a running total: loaded
// from 套系成本 and moved by each change of the lines, never summed again from them.

namespace PackageGoodsText {
inline const QString AlreadyIn = QStringLiteral("该商品已存在，如需添加请修改数量即可！");
inline const QString NoPackage = QStringLiteral("请选择套系名称！");
inline const QString Saved = QStringLiteral("设置保存成功！");
inline const QString AllGoods = QStringLiteral("所有商品");
} // namespace PackageGoodsText

struct PackageHeader {
    Money price;             // 套系价格
    qint64 freePhotos = 0;   // 赠送张数
    Money cost;              // 套系成本
};

// Empties the work table.
void ClearPackageWork();

// Loads the package's lines into the (emptied) work table, in stored order, and returns the
// package's price, free photos and cost; nothing when no package has that name (the work table
// is emptied all the same).
std::optional<PackageHeader> LoadPackageIntoWork(const QString& package);

// Adds one of the goods to the work table with quantity 1 and its cost price as the line's unit
// cost; refuses goods already in the table.
Check AddGoodsToWork(const QString& code, const QString& name, Money costPrice);

// Sets the quantity of the work line of that goods code.
void SetWorkQuantity(const QString& code, qint64 quantity);
// Removes the work line of that goods code.
void RemoveWorkLine(const QString& code);

// The running cost after a change of the lines.
Money CostAfterAdd(Money cost, Money unitCost);
Money CostAfterQuantityChange(Money cost, Money unitCost, qint64 oldQuantity, qint64 newQuantity);
Money CostAfterRemove(Money cost, Money unitCost, qint64 quantity);

// Rewrites the package's 套系商品 rows from the work table, in its order, and stores the running
// cost as its 套系成本, in one transaction. Refuses when no package is chosen.
Check SavePackageGoods(const QString& package, Money runningCost);

} // namespace pelm
