#pragma once

#include "Money.h"
#include "Refusal.h"

#include <QString>

namespace pelm {

// The package catalogue (套系名称): a unique name, a price, the free photos and the package cost.
// Orders and package goods name a package by its name, so the name never changes once stored.

namespace PackageText {
inline const QString NameEmpty = QStringLiteral("套系名称不能为空！");
inline const QString NameTaken = QStringLiteral("重复的套系名称！");
inline const QString ConfirmDelete = QStringLiteral("删除该套系名称其套系商品将一并删除，确定删除吗？");
} // namespace PackageText

struct PackageEntry {
    QString name;        // as typed
    Money price;         // 套系价格
    QString freePhotos;  // digits; empty stores 0
};

// Adds the package with cost 0 (adding; a stored name is refused, compared trimmed) or rewrites
// the price and free photos of the row editedRowId; its name and cost stay.
Check SavePackage(const PackageEntry& entry, bool adding, qint64 editedRowId);

// Deletes the package row and its 套系商品 rows in one transaction; orders keep the name.
void DeletePackage(qint64 rowId, const QString& storedName);

} // namespace pelm
