/*
 * Reads the shared overdue query afresh for a given day and returns it open.
 */
#include "OverduePickups.h"

#include "PelmarDM.h"

namespace pelm {

DataSet& OpenOverduePickups(const QDate& today)
{
    DataSet& ds = DM().ADOQ_yqwqkh;
    ds.close();
    ds.setParam(QStringLiteral("qjsj"), today);
    ds.open();
    return ds;
}

} // namespace pelm
