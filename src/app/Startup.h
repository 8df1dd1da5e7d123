#pragma once

#include "ErrorReport.h"

#include <QApplication>
#include <QString>

namespace pelm {

class TpelmarDMForm;

// The program's last-resort error handler: an error that escapes an event handler not connected
// through wire() rolls back what is open, is shown, and the program goes on.
class PelmApplication : public QApplication {
    Q_OBJECT
public:
    PelmApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

// Connects the data module to the existing database file; never creates a file.
// Returns the reason it failed (the database's message), or an empty text when it is open.
QString OpenDatabase(TpelmarDMForm& dm, const QString& file, const QString& password);

// Opens the database and creates the start-up windows, the splash on screen. Whatever fails on the way
// (the file, a window's first reads) is shown in a message box, the splash and the windows gone
// first; the connection is closed and the result is false. The file is only read.
bool StartUp(TpelmarDMForm& dm, const QString& databaseFile, const QString& password);

// Shows the log-in window, placed so that the splash (still up until the log-in) does not cover it.
void ShowLogInWindow();

// The end of a normal exit: closes the connection, compacts the database file and writes the day's
// automatic copy, pruning old ones. False after a failed compaction (already reported): the program
// stays open with its connection closed. A failed copy is not reported and the exit goes on.
bool CompactAndBackupOnExit();

// The whole program: start-up, the message loop, and the end.
int RunProgram(int& argc, char** argv);

} // namespace pelm
