#pragma once

#include "DbError.h"

#include <QApplication>
#include <QString>
#include <exception>

class QWidget;

namespace pelm {

class TpelmarDMForm;

// The program's one top-level error handler: an error that escapes an event handler rolls back
// what is open, is shown, and the program goes on.
class PelmApplication : public QApplication {
    Q_OBJECT
public:
    PelmApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

// Rolls back any open transaction and shows the message in a box titled 提示信息 (error icon).
void ReportEscapedError(const QString& message);

// Runs f; a database or other error escaping it is reported as above.
template <class F>
void RunReportingErrors(F&& f)
{
    try {
        f();
    } catch (const DbError& e) {
        ReportEscapedError(e.message());
    } catch (const std::exception& e) {
        ReportEscapedError(QString::fromUtf8(e.what()));
    }
}

// Connects the data module to the existing database file; never creates a file.
// Returns the reason it failed (the database's message), or an empty text when it is open.
QString OpenDatabase(TpelmarDMForm& dm, const QString& file, const QString& password);

// The end of a normal exit: closes the connection, compacts the database file and writes the day's
// automatic copy, pruning old ones. False after a failed compaction (already reported): the program
// stays open with its connection closed. A failed copy is not reported and the exit goes on.
bool CompactAndBackupOnExit();

// The whole program: start-up, the message loop, and the end.
int RunProgram(int& argc, char** argv);

} // namespace pelm
