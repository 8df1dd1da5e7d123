#pragma once

#include "Printout.h"
#include "Ui.h"

#include <QDateTime>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace pelm::ui {

// The dialog driver of the tests: records every message and printout, answers questions from a
// queue, hands modal windows to a handler registered by class or object name, and pins the clock
// (to 15 June 2026, 10:00, unless a test pins it elsewhere). It is installed while it lives.
class ScriptedUi : public Driver {
public:
    struct Message {
        QString title;
        QString text;
        Icon icon;
        bool question;
    };
    // A printout handed to the seam; direct when it went to the printer instead of the preview.
    struct Printed : Printout {
        bool direct = false;
    };

    ScriptedUi();
    ~ScriptedUi() override;
    ScriptedUi(const ScriptedUi&) = delete;
    ScriptedUi& operator=(const ScriptedUi&) = delete;

    std::vector<Message> messages;
    std::deque<bool> answers;     // for confirm(); an unscripted question is answered defaultAnswer
    bool defaultAnswer = true;
    std::deque<QString> files;    // for the file choosers; none left means the user cancelled
    struct FileAsked {
        QString kind;  // as the chooser passed it (open, save, directory)
        QString caption;
        QString dir;   // the folder it started in
        QString filter;
    };
    std::vector<FileAsked> filesAsked;  // every file chooser opened, answered or not
    std::vector<QString> modalsShown;  // class names of the windows shown modally
    std::vector<Printed> printouts;
    std::vector<QUrl> opened;

    // Drives a modal window: gets the window, may fill it and press its buttons, returns the result.
    // Unhandled windows return Rejected without being shown.
    using ModalHandler = std::function<int(QDialog*)>;
    std::map<QString, ModalHandler> onModal;  // by class name (e.g. "pelm::TgzrysingleForm" or "TgzrysingleForm") or objectName
    ModalHandler anyModal;  // every window no handler above names, when set

    // Sets the moment the program's clock shows.
    void pinClock(const QDateTime& moment);

    QString lastText() const { return messages.empty() ? QString() : messages.back().text; }
    // The texts of the messages shown, in order.
    std::vector<QString> texts() const
    {
        std::vector<QString> out;
        for (const auto& m : messages)
            out.push_back(m.text);
        return out;
    }

    void message(QWidget* parent, const QString& title, const QString& text, Icon icon) override;
    bool confirm(QWidget* parent, const QString& title, const QString& text) override;
    int execModal(QDialog* dialog) override;
    QString chooseFile(QWidget* parent, const QString& kind, const QString& caption, const QString& dir,
                       const QString& filter) override;
    void showPrintout(QWidget* parent, const Printout& printout, bool preview) override;
    void openUrl(const QUrl& url) override { opened.push_back(url); }

private:
    Driver* previous_ = nullptr;
    std::optional<QDateTime> previousClock_;
};

} // namespace pelm::ui
