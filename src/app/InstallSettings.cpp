/*
 * Works out where the program's INI file and database lie and moves settings between the INI file
 * and an InstallSettings value. ReadInstallSettings starts from the defaults and replaces the ones
 * it finds; it returns the result and leaves Installation() as it is, so the caller has to store
 * it there.
 */
#include "InstallSettings.h"

#include "DatabaseSetup.h"
#include "DbError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStringList>

namespace pelm {

namespace {

// An unquoted comma makes QSettings read a list; the setting is one text, so join it back.
QString textValue(const QSettings& ini, const QString& key, const QString& fallback)
{
    // The text a,b without quotes arrives as the list "a" and "b" and leaves as "a,b". The
    // fallback is for an absent key only: a key that is present but empty gives empty text.
    const QVariant v = ini.value(key);
    if (!v.isValid())
        return fallback;
    if (v.typeId() == QMetaType::QStringList)
        return v.toStringList().join(QLatin1Char(','));
    return v.toString();
}

InstallSettings defaults()
{
    return {QString(), defaultDatabasePassword(), QStringLiteral("8888"), QString()};
}

} // namespace

QString ProgramFolder()
{
    return QCoreApplication::applicationDirPath();
}

QString IniFilePath(const QString& programFile)
{
    const QFileInfo fi(programFile);
    // Only the last extension goes: shop.v2.exe gives shop.v2.INI.
    return fi.dir().filePath(fi.completeBaseName() + QStringLiteral(".INI"));
}

QString IniFilePath()
{
    return IniFilePath(QCoreApplication::applicationFilePath());
}

QString DatabaseFilePath(const QString& programFolder)
{
    return QDir(programFolder).filePath(QStringLiteral("data/pelm.zpd"));
}

InstallSettings ReadInstallSettings(const QString& iniFile)
{
    InstallSettings s = defaults();
    if (!QFileInfo::exists(iniFile))
        return s;
    const QSettings ini(iniFile, QSettings::IniFormat);
    s.inputMethodName = textValue(ini, QStringLiteral("pelmar/Input"), QString());
    s.databasePassword = textValue(ini, QStringLiteral("database/password"), s.databasePassword);
    s.initialPassword = textValue(ini, QStringLiteral("database/InitialPassword"), s.initialPassword);
    s.autoBackupFolder = textValue(ini, QStringLiteral("backup/AutoBackupFolder"), s.autoBackupFolder);
    return s;
}

void WriteInputMethodSetting(const QString& iniFile, const QString& name)
{
    QSettings ini(iniFile, QSettings::IniFormat);
    ini.setValue(QStringLiteral("pelmar/Input"), name);
    // Writes now. Without it the write would wait for the destructor, too late for status() to
    // report a failure.
    ini.sync();
    if (ini.status() != QSettings::NoError)
        throw UserError(QStringLiteral("无法保存输入法设置：不能写入文件 %1").arg(QDir::toNativeSeparators(iniFile)));
}

InstallSettings& Installation()
{
    static InstallSettings s = defaults();
    return s;
}

} // namespace pelm
