/*
 * Works out the next order number of a table by parsing the running number out of its newest row
 * and adding one, with a look through all rows of that prefix as the fallback. NextCustomerNumber
 * checks the table name first, because the name is spliced into the SQL, and leaves the parsing to
 * CustomerNumberSerial, where 0 means "no usable number". Nothing is reserved or written, so two
 * calls with no insert between them give the same number.
 */
#include "CustomerNumbers.h"

#include "DbError.h"
#include "PelmarDM.h"

namespace pelm {

namespace {

// The table name is put into SQL as an identifier, so it must name an existing table as it stands.
void requireTable(const QString& table)
{
    const bool plain = !table.isEmpty() && !table.contains(QLatin1Char(']')) && !table.contains(QLatin1Char('['));
    if (!plain
        || !DM().firstOf(QStringLiteral("select [name] from sqlite_master where type='table' and name=:t"), {{QStringLiteral("t"), table}}))
        throw DbError(QStringLiteral("没有订单表 %1").arg(table));
}

} // namespace

qint64 CustomerNumberSerial(const QString& customerNo, const QString& prefix)
{
    const QString no = customerNo.trimmed();
    if (!no.startsWith(prefix))
        return 0;
    bool ok = false;
    const QString digits = no.mid(prefix.size());
    // isDigit() also accepts digits of other scripts, hence the limit to ASCII; "ZS12a" gives 0.
    for (QChar c : digits)
        if (!c.isDigit() || c.unicode() > 127)
            return 0;
    const qint64 n = digits.toLongLong(&ok);
    // No digits at all, or more than 64 bits can hold, leaves ok false and gives 0.
    return ok && n > 0 ? n : 0;
}

QString NextCustomerNumber(const QString& table, const QString& prefix)
{
    requireTable(table);
    const QString quoted = QLatin1Char('[') + table + QLatin1Char(']');
    const auto newest = DM().firstOf(QStringLiteral("select [客户编号] from %1 order by [编号] desc limit 1").arg(quoted));
    if (!newest)
        return prefix + QLatin1Char('1');
    qint64 n = CustomerNumberSerial(newest->text(QStringLiteral("客户编号")), prefix);
    if (n == 0) {
        const auto numbers = DM().allOf(
            QStringLiteral("select [客户编号] from %1 where substr([客户编号],1,length(:p))=:p").arg(quoted), {{QStringLiteral("p"), prefix}});
        for (const Record& no : numbers)
            n = qMax(n, CustomerNumberSerial(no.text(QStringLiteral("客户编号")), prefix));
    }
    return prefix + QString::number(n + 1);
}

} // namespace pelm
