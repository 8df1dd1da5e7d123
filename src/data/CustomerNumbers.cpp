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
        || DM().sum(QStringLiteral("select count(*) from sqlite_master where type='table' and name=:t"), {{"t", table}}) == 0)
        throw DbError(QStringLiteral("没有订单表 %1").arg(table));
}

QStringList readTexts(const QString& sql, const QString& like = {})
{
    DataSet& q = DM().ADOQ_change;
    q.close();
    q.setSql(sql);
    q.clearParams();
    if (!like.isNull())
        q.setParam(QStringLiteral("p"), like);
    q.open();
    QStringList out;
    for (q.first(); !q.eof(); q.next())
        out << q.field(0).asString();
    q.close();
    return out;
}

} // namespace

qint64 CustomerNumberSerial(const QString& customerNo, const QString& prefix)
{
    const QString no = customerNo.trimmed();
    if (!no.startsWith(prefix))
        return 0;
    bool ok = false;
    const QString digits = no.mid(prefix.size());
    for (QChar c : digits)
        if (!c.isDigit() || c.unicode() > 127)
            return 0;
    const qint64 n = digits.toLongLong(&ok);
    return ok && n > 0 ? n : 0;
}

QString NextCustomerNumber(const QString& table, const QString& prefix)
{
    requireTable(table);
    const QString quoted = QLatin1Char('[') + table + QLatin1Char(']');
    const QStringList newest = readTexts(QStringLiteral("select [客户编号] from %1 order by [编号] desc limit 1").arg(quoted));
    if (newest.isEmpty())
        return prefix + QLatin1Char('1');
    qint64 n = CustomerNumberSerial(newest.first(), prefix);
    if (n == 0) {
        const QStringList numbers =
            readTexts(QStringLiteral("select [客户编号] from %1 where substr([客户编号],1,length(:p))=:p").arg(quoted), prefix);
        for (const QString& no : numbers)
            n = qMax(n, CustomerNumberSerial(no, prefix));
    }
    return prefix + QString::number(n + 1);
}

} // namespace pelm
