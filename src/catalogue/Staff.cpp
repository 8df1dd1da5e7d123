/*
 * Stores and deletes employee records. SaveStaff returns a refusal naming the field at fault, or
 * nothing once the row is written; DeleteStaff removes an employee together with the commission
 * rows under that name.
 */
#include "Staff.h"

#include "PelmarDM.h"

namespace pelm {

Check SaveStaff(const StaffEntry& e, bool adding, qint64 editedRowId)
{
    const QString name = e.name.trimmed();
    if (name.isEmpty())
        return Refusal{StaffText::NameEmpty, Icon::Error, QStringLiteral("Edit1"), {}};
    if (e.department.trimmed().isEmpty())
        return Refusal{StaffText::DepartmentEmpty, Icon::Error, QStringLiteral("ComboBox2"), {}};
    // Only adding needs this check, because a change never writes the name.
    if (adding && DM().ADOQ_ygxmxx.exists({{QStringLiteral("ygxm"), name}}))
        return Refusal{StaffText::NameTaken, Icon::Error, QStringLiteral("Edit1"), {}};

    // Both branches share these values. The name is left out so that an update cannot alter it;
    // the insert below puts it in front.
    Params values{
        {QStringLiteral("出生日期"), e.birthDate},
        {QStringLiteral("身份证号"), e.idNumber.trimmed()},
        {QStringLiteral("联系电话"), e.phone.trimmed()},
        {QStringLiteral("通讯地址"), e.address.trimmed()},
        {QStringLiteral("合同日期"), e.contractDate},
        {QStringLiteral("岗位级别"), e.position},
        {QStringLiteral("所在部门"), e.department},
        {QStringLiteral("岗位工资"), e.postWage},
        {QStringLiteral("基本工资"), e.baseWage},
        {QStringLiteral("医疗保险"), e.medical},
        {QStringLiteral("养老保险"), e.pension},
        {QStringLiteral("工龄工资"), e.seniority},
        {QStringLiteral("照片"), e.photoPath},
        {QStringLiteral("备注"), e.remark.trimmed()},
    };
    if (adding) {
        values.insert(values.begin(), {QStringLiteral("员工姓名"), name});
        DM().insert(QStringLiteral("员工信息"), values);
    } else {
        DM().updateOne(QStringLiteral("员工信息"), values, {{QStringLiteral("编号"), editedRowId}});
    }
    return std::nullopt;
}

void DeleteStaff(qint64 rowId, const QString& storedName)
{
    // Commission rows are found by name, so storedName must be the name as stored, not an edited
    // text. Both deletes count only once commit() is reached.
    Transaction tx(DM().mainADOC);
    DM().remove(QStringLiteral("员工业绩提成"), {{QStringLiteral("员工姓名"), storedName}});
    DM().remove(QStringLiteral("员工信息"), {{QStringLiteral("编号"), rowId}});
    tx.commit();
}

} // namespace pelm
