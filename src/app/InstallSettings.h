#pragma once

#include <QString>

namespace pelm {

// The settings of an installation, kept in the INI file beside the program.
struct InstallSettings {
    QString inputMethodName;   // [pelmar] Input; empty when missing
    QString databasePassword;  // [database] password; the delivered password when missing
    QString initialPassword;   // [database] InitialPassword: 超级用户's password as delivered
    QString autoBackupFolder;  // [backup] AutoBackupFolder: the folder of the copies made at exit; empty: the default
};

// The folder of the running program file.
QString ProgramFolder();
// The program file's path with its extension replaced by ".INI".
QString IniFilePath(const QString& programFile);
QString IniFilePath();
// <program folder>/data/pelm.zpd
QString DatabaseFilePath(const QString& programFolder);

// Reads the INI file; a missing file, section or key gives the defaults.
InstallSettings ReadInstallSettings(const QString& iniFile);

// Stores the input method for text fields in the INI file ([pelmar] Input), creating the file
// and section when missing and keeping the other settings. A file that cannot be written is a
// UserError.
void WriteInputMethodSetting(const QString& iniFile, const QString& name);

// The settings of this run: the defaults until start-up has read the INI file.
InstallSettings& Installation();

// The input method for text fields, read from the INI file at start-up.
inline QString InputMethodName;

} // namespace pelm
