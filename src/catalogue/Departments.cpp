/*
 * Writes departments to their table through the data module, checking the name first and leaving
 * the refresh of open lists to the caller.
 */
#include "Departments.h"

#include "PelmarDM.h"

namespace pelm {

Check SaveDepartment(const QString& typedName, bool adding, qint64 rowId, qint64* savedRowId)
{
    // A name of blanks only trims to nothing and is refused before any write.
    const QString name = typedName.trimmed();
    if (name.isEmpty())
        return Refusal{DepartmentText::NameEmpty, Icon::Error, QStringLiteral("Edit1"), {}};
    const Params values{{QStringLiteral("部门名称"), name}};
    qint64 saved = rowId;
    if (adding)
        saved = DM().insert(QStringLiteral("部门名称"), values);
    else
        DM().updateOne(QStringLiteral("部门名称"), values, {{QStringLiteral("编号"), rowId}});
    if (savedRowId)
        *savedRowId = saved;
    return std::nullopt;
}

void DeleteDepartment(qint64 rowId)
{
    DM().remove(QStringLiteral("部门名称"), {{QStringLiteral("编号"), rowId}});
}

} // namespace pelm
