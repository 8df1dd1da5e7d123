#pragma once

#include "Refusal.h"

#include <QString>

namespace pelm {

// Departments (部门名称): a list of names, edited in its own window. Names need not be unique;
// employees hold their department by its text, so renaming or deleting one leaves them as they are.

namespace DepartmentText {
inline const QString NameEmpty = QStringLiteral("部门名称不能为空！");
inline const QString Saved = QStringLiteral("设置保存成功！");
} // namespace DepartmentText

// Adds the trimmed name as a new department (adding) or renames the row rowId. On success the
// saved row's 编号 is put in savedRowId when given.
Check SaveDepartment(const QString& typedName, bool adding, qint64 rowId, qint64* savedRowId = nullptr);

void DeleteDepartment(qint64 rowId);

} // namespace pelm
