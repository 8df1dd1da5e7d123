#pragma once

#include "Money.h"
#include "Refusal.h"

#include <QDate>
#include <QString>

namespace pelm {

// The staff register (员工信息). Every other table names an employee by 员工姓名, so the name is
// unique and never changes once stored.

namespace StaffText {
inline const QString NameEmpty = QStringLiteral("员工姓名不能为空！");
inline const QString DepartmentEmpty = QStringLiteral("部门名称不能为空！");
inline const QString NameTaken = QStringLiteral("员工姓名不同重复！");
inline const QString ConfirmDelete = QStringLiteral("确定删除该员工信息吗？");
inline const QString NoPhoto = QStringLiteral("家具照片不存在！");
inline const QString AllDepartments = QStringLiteral("所有部门");
} // namespace StaffText

struct StaffEntry {
    QString name;
    QDate birthDate;      // invalid: stored as Null
    QString idNumber;
    QString phone;
    QString address;
    QDate contractDate;   // invalid: stored as Null
    QString position;     // as shown; may be empty
    QString department;   // as shown; required
    Money postWage;       // 岗位工资
    Money baseWage;       // 基本工资
    Money medical;        // 医疗保险
    Money pension;        // 养老保险
    Money seniority;      // 工龄工资
    QString remark;
    QString photoPath;    // the picture file's path; the file itself is not copied
};

// Checks the entry, then adds the employee (adding; a stored name is refused, compared trimmed)
// or rewrites the row editedRowId, all but the name.
Check SaveStaff(const StaffEntry& entry, bool adding, qint64 editedRowId);

// Deletes the employee row and his commission rows (员工业绩提成) in one transaction; wages,
// orders and payments that name him keep the name.
void DeleteStaff(qint64 rowId, const QString& storedName);

} // namespace pelm
