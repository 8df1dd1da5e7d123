/*
 * Gives each test its own database by copying a template that is built once per process from the
 * schema and seed scripts. The constructor copies the file, then opens it through a new data
 * module, which exec() and number() use.
 */
#include "TestDb.h"

#include "DatabaseSetup.h"

#include <QFile>
#include <mutex>

namespace pelm::test {

QString schemaFile() { return QStringLiteral(PELM_SQL_DIR "/schema.sql"); }
QString seedFile() { return QStringLiteral(PELM_SQL_DIR "/seed.sql"); }

namespace {
// Making a database costs a key derivation and the whole schema; tests copy one template instead.
QString templateFile()
{
    static QTemporaryDir dir;
    static QString path;
    static std::once_flag once;
    // Later calls, from other threads too, reuse the finished file; if the build throws, the next
    // call tries again.
    std::call_once(once, [] {
        path = dir.filePath(QStringLiteral("template.zpd"));
        createDatabaseFromScripts(path, TestDb::password(), {schemaFile(), seedFile()});
    });
    return path;
}
} // namespace

TestDb::TestDb()
{
    path_ = dir_.filePath(QStringLiteral("pelm.zpd"));
    QFile::copy(templateFile(), path_);
    QFile::setPermissions(path_, QFile::ReadOwner | QFile::WriteOwner);
    dm_ = std::make_unique<TpelmarDMForm>();
    // The copy opens only with the password the template was created with.
    dm_->mainADOC.setDatabase(path_, password());
    dm_->mainADOC.open();
}

TestDb::~TestDb() = default;

void TestDb::exec(const QString& sql)
{
    conn().execScript(sql);
}

double TestDb::number(const QString& sql)
{
    DataSet q(&conn(), QStringLiteral("probe"), sql);
    return q.scalar();
}

} // namespace pelm::test
