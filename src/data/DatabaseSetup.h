#pragma once

#include <QString>
#include <QStringList>

namespace pelm {

// The password the delivered database is protected with; an installation may set its own.
QString defaultDatabasePassword();

// Makes a new encrypted database file and runs the given SQL scripts in it, then makes the money triggers
// (installMoneyTriggers), in one transaction.
// Throws DbError; a file that already exists is refused.
void createDatabaseFromScripts(const QString& path, const QString& password, const QStringList& scriptFiles);

} // namespace pelm
