// Makes a new database file from the schema and seed scripts: pelm_mkdb <out> <schema.sql> [<seed.sql> ...]
// The password is the installation's database password (PELM_DB_PASSWORD, else the delivered default).
#include "Connection.h"
#include "DbError.h"
#include "DatabaseSetup.h"

#include <QFile>
#include <cstdio>

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: pelm_mkdb <out.zpd> <schema.sql> [seed.sql ...]\n");
        return 2;
    }
    QStringList scripts;
    for (int i = 2; i < argc; ++i)
        scripts << QString::fromLocal8Bit(argv[i]);
    try {
        pelm::createDatabaseFromScripts(QString::fromLocal8Bit(argv[1]), pelm::defaultDatabasePassword(), scripts);
    } catch (const pelm::DbError& e) {
        QFile::remove(QString::fromLocal8Bit(argv[1]));
        std::fprintf(stderr, "pelm_mkdb: %s\n", e.what());
        return 1;
    }
    return 0;
}
