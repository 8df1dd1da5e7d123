#pragma once

#include "Filter.h"
#include "Refusal.h"

#include <QString>

namespace pelm {

// The suppliers the stock-in names. Stock-in lines refer to a supplier by name only, so deleting
// one leaves them as they are; the name cannot change once saved.
struct Supplier {
    QString name;
    QString contact;
    QString phone;
    QString address;
    QString remark;
};

// Adds the supplier (a name not yet used) or changes the row of that 编号 (its name stays);
// every text is saved trimmed. Refusals focus the name field, Edit1.
Check SaveSupplier(bool adding, qint64 editedId, const Supplier& typed);
void DeleteSupplier(qint64 id);

// The find dialog's search: each non-empty field (trimmed) must occur in its column; an empty
// filter when all are empty.
Filter SupplierFilter(const Supplier& typed);

namespace SupplierText {
inline const QString NameEmpty = QStringLiteral("供货商名称不能为空！");
inline const QString NameTaken = QStringLiteral("供货商名称不能重复！");
inline const QString ConfirmDelete = QStringLiteral("是否要删除该供货商信息？");
} // namespace SupplierText

} // namespace pelm
