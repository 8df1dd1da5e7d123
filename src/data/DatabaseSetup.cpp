#include "DatabaseSetup.h"

#include "Connection.h"
#include "DbError.h"
#include "SchemaUpgrade.h"

#include <QFile>

namespace pelm {

QString defaultDatabasePassword()
{
    const QByteArray fromEnv = qgetenv("PELM_DB_PASSWORD");
    if (!fromEnv.isEmpty())
        return QString::fromUtf8(fromEnv);
    return QStringLiteral("pq35mz91bkse");
}

void createDatabaseFromScripts(const QString& path, const QString& password, const QStringList& scriptFiles)
{
    Connection::createDatabase(path, password);
    Connection c;
    c.setDatabase(path, password);
    c.openForBuilding();
    Transaction tx(c);
    for (const QString& f : scriptFiles) {
        QFile file(f);
        if (!file.open(QIODevice::ReadOnly))
            throw DbError(QStringLiteral("不能读取 %1").arg(f));
        c.execScript(QString::fromUtf8(file.readAll()));
    }
    // Made from the declared types once the tables are there, as the upgrade of an older file makes them.
    installMoneyTriggers(c.handle());
    // Delivered with the planner's statistics, as every upgraded file is.
    analyse(c.handle());
    tx.commit();
}

} // namespace pelm
