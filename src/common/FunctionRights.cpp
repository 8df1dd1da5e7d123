#include "FunctionRights.h"

#include "PelmarDM.h"
#include "Ui.h"

namespace pelm {

bool CheckFunctionRight(const QString& functionName, const QString& refusalText, QWidget* parent)
{
    if (CurrentOperator == kSuperUser)
        return true;
    DataSet& q = DM().ADOQ_findgzqx;
    q.close();
    q.setParam(QStringLiteral("czry"), CurrentOperator);
    q.setParam(QStringLiteral("gnmc"), functionName);
    q.open();
    // A missing row or an empty value refuses too: only a right that was granted lets him in.
    const bool granted = !q.eof() && q.field(0).asBoolean();
    q.close();
    if (!granted)
        ui::error(parent, refusalText);
    return granted;
}

bool RequireSuperUser(const QString& refusalText, QWidget* parent)
{
    if (CurrentOperator == kSuperUser)
        return true;
    ui::warn(parent, refusalText);
    return false;
}

} // namespace pelm
