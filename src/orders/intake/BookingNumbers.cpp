#include "BookingNumbers.h"

#include "CustomerNumbers.h"
#include "PelmarDM.h"

#include <QSet>

namespace pelm {

namespace {

const QString kPrefix = QStringLiteral("KH");
const QString kOrders = QStringLiteral("摄影流程");

// The tables whose rows are keyed by a photo order's customer number and may outlive the order.
const QStringList& keyedTables()
{
    static const QStringList tables{kOrders, QStringLiteral("拍摄需求"), QStringLiteral("客户调查")};
    return tables;
}

} // namespace

bool BookingNumberHeld(const QString& customerNo)
{
    for (const QString& table : keyedTables()) {
        if (DM().firstOf(QStringLiteral("select 1 from [%1] where [客户编号]=:khbh limit 1").arg(table),
                         {{QStringLiteral("khbh"), customerNo}}))
            return true;
    }
    return false;
}

QString NextBookingNumber()
{
    const QString first = NextCustomerNumber(kOrders, kPrefix);
    if (!BookingNumberHeld(first))
        return first;
    // Rare (after a cleaning, or when an older order carries a higher number): read every held
    // number once rather than look each candidate up in three tables.
    QSet<QString> held;
    for (const QString& table : keyedTables()) {
        const auto rows = DM().allOf(
            QStringLiteral("select [客户编号] from [%1] where substr([客户编号],1,2)=:p").arg(table), {{QStringLiteral("p"), kPrefix}});
        for (const Record& r : rows)
            held.insert(r.text(QStringLiteral("客户编号")));
    }
    qint64 n = CustomerNumberSerial(first, kPrefix);
    QString candidate = first;
    while (held.contains(candidate))
        candidate = kPrefix + QString::number(++n);
    return candidate;
}

} // namespace pelm
