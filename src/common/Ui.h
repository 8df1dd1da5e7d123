#pragma once

#include "Clock.h"
#include "Refusal.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QUrl>

class QDialog;
class QWidget;

namespace pelm {
class Printout;
}

namespace pelm::ui {

// Every message box, modal window, file chooser, printout and link opening goes through here,
// so that tests can drive a whole handler, answers included, without anything blocking.

using Icon = pelm::Icon;

// A message box titled "提示信息" with an OK button.
void message(QWidget* parent, const QString& text, Icon icon = Icon::Information);
inline void info(QWidget* parent, const QString& text) { message(parent, text, Icon::Information); }
inline void warn(QWidget* parent, const QString& text) { message(parent, text, Icon::Exclamation); }
inline void error(QWidget* parent, const QString& text) { message(parent, text, Icon::Error); }
// OK/Cancel question titled "提示信息" with the question icon; true on OK.
bool confirm(QWidget* parent, const QString& text);

// Shows a window modally and returns its result (QDialog::Accepted / Rejected).
int execModal(QDialog* dialog);

QString chooseOpenFile(QWidget* parent, const QString& caption, const QString& dir = {}, const QString& filter = {});
QString chooseSaveFile(QWidget* parent, const QString& caption, const QString& dir = {}, const QString& filter = {});
QString chooseDirectory(QWidget* parent, const QString& caption, const QString& dir = {});

// A printout in the print preview, from which the user may print it.
void preview(QWidget* parent, const Printout& printout);
// A printout straight to the printer.
void print(QWidget* parent, const Printout& printout);

// The program's clock (pinned in tests).
inline QDate today() { return pelm::today(); }
inline QDateTime now() { return pelm::now(); }
void openUrl(const QUrl& url);

// The seam itself. The default driver shows real windows; tests install a scripted one.
class Driver {
public:
    virtual ~Driver() = default;
    virtual void message(QWidget* parent, const QString& title, const QString& text, Icon icon) = 0;
    virtual bool confirm(QWidget* parent, const QString& title, const QString& text) = 0;
    virtual int execModal(QDialog* dialog) = 0;
    virtual QString chooseFile(QWidget* parent, const QString& kind, const QString& caption, const QString& dir,
                               const QString& filter) = 0;
    virtual void showPrintout(QWidget* parent, const Printout& printout, bool preview) = 0;
    virtual void openUrl(const QUrl& url) = 0;
};

// Installs a driver (nullptr restores the real one); returns the previous.
Driver* setDriver(Driver* d);

// The title of every message box of the program.
inline QString messageTitle() { return QStringLiteral("提示信息"); }

} // namespace pelm::ui
