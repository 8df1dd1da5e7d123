#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QUrl>
#include <deque>
#include <functional>
#include <map>
#include <vector>

class QDialog;
class QWidget;

namespace pelm::ui {

// Every message box, modal window, file chooser, the clock and link opening go through here,
// so that tests can drive a whole handler, answers included, without anything blocking.

enum class Icon { Information, Exclamation, Error, Question };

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

QDate today();
QDateTime now();
void openUrl(const QUrl& url);

// The seam itself. The default driver shows real windows; tests install a ScriptedUi.
class Driver {
public:
    virtual ~Driver() = default;
    virtual void message(QWidget* parent, const QString& title, const QString& text, Icon icon) = 0;
    virtual bool confirm(QWidget* parent, const QString& title, const QString& text) = 0;
    virtual int execModal(QDialog* dialog) = 0;
    virtual QString chooseFile(QWidget* parent, const QString& kind, const QString& caption, const QString& dir,
                               const QString& filter) = 0;
    virtual QDateTime now() = 0;
    virtual void openUrl(const QUrl& url) = 0;
};

// Installs a driver (nullptr restores the real one); returns the previous.
Driver* setDriver(Driver* d);

// The title of every message box of the program.
inline QString messageTitle() { return QStringLiteral("提示信息"); }

// A scripted driver for tests: records every message, answers questions from a queue,
// hands modal windows to a handler registered by class or object name, and pins the clock.
class ScriptedUi : public Driver {
public:
    struct Message {
        QString title;
        QString text;
        Icon icon;
        bool question;
    };

    ScriptedUi();
    ~ScriptedUi() override;

    std::vector<Message> messages;
    std::deque<bool> answers;     // for confirm(); an unscripted question is answered defaultAnswer
    bool defaultAnswer = true;
    std::deque<QString> files;    // for the file choosers; none left means the user cancelled
    std::vector<QString> modalsShown;  // class names of the windows shown modally
    std::vector<QUrl> opened;
    QDateTime clock = QDateTime(QDate(2026, 6, 15), QTime(10, 0, 0));

    // Drives a modal window: gets the window, may fill it and press its buttons, returns the result.
    // Unhandled windows return Rejected without being shown.
    using ModalHandler = std::function<int(QDialog*)>;
    std::map<QString, ModalHandler> onModal;  // by class name (e.g. "pelm::TgzrysingleForm" or "TgzrysingleForm") or objectName

    QString lastText() const { return messages.empty() ? QString() : messages.back().text; }

    void message(QWidget* parent, const QString& title, const QString& text, Icon icon) override;
    bool confirm(QWidget* parent, const QString& title, const QString& text) override;
    int execModal(QDialog* dialog) override;
    QString chooseFile(QWidget* parent, const QString& kind, const QString& caption, const QString& dir,
                       const QString& filter) override;
    QDateTime now() override { return clock; }
    void openUrl(const QUrl& url) override { opened.push_back(url); }

private:
    Driver* previous_ = nullptr;
};

} // namespace pelm::ui
