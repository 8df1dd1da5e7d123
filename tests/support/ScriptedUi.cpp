/*
 * Stands in for the user in tests: each dialog request is recorded first, then answered from what
 * the test queued or registered. The constructor installs the driver and pins the clock, and the
 * destructor puts back the previous ones.
 */
#include "ScriptedUi.h"

#include <QDialog>

namespace pelm::ui {

// The old clock is saved here because the body overwrites it.
ScriptedUi::ScriptedUi() : previous_(setDriver(this)), previousClock_(pinnedClock())
{
    pinClock(QDateTime(QDate(2026, 6, 15), QTime(10, 0, 0)));
}

ScriptedUi::~ScriptedUi()
{
    setDriver(previous_ == this ? nullptr : previous_);
    setClock(previousClock_);
}

void ScriptedUi::pinClock(const QDateTime& moment)
{
    setClock(moment);
}

void ScriptedUi::message(QWidget*, const QString& title, const QString& text, Icon icon)
{
    messages.push_back({title, text, icon, false});
}

bool ScriptedUi::confirm(QWidget*, const QString& title, const QString& text)
{
    messages.push_back({title, text, Icon::Question, true});
    // Answers are used up in order, one per question; the default applies once the queue is empty.
    if (answers.empty())
        return defaultAnswer;
    const bool a = answers.front();
    answers.pop_front();
    return a;
}

int ScriptedUi::execModal(QDialog* dialog)
{
    QString cls = QString::fromLatin1(dialog->metaObject()->className());
    modalsShown.push_back(cls);
    const QString shortName = cls.section(QStringLiteral("::"), -1);
    // The first key with a handler wins: full class name, then the part after the last "::"
    // (pelm::TgzrysingleForm gives TgzrysingleForm), then the object name.
    for (const QString& key : {cls, shortName, dialog->objectName()}) {
        const auto it = onModal.find(key);
        if (it != onModal.end()) {
            // Clears any result left from an earlier showing before the handler runs.
            dialog->setResult(QDialog::Rejected);
            return it->second(dialog);
        }
    }
    dialog->setResult(QDialog::Rejected);
    return anyModal ? anyModal(dialog) : QDialog::Rejected;
}

QString ScriptedUi::chooseFile(QWidget*, const QString& kind, const QString& caption, const QString& dir,
                               const QString& filter)
{
    filesAsked.push_back({kind, caption, dir, filter});
    if (files.empty())
        return QString();
    QString f = files.front();
    files.pop_front();
    return f;
}

void ScriptedUi::showPrintout(QWidget*, const Printout& printout, bool preview)
{
    Printed p;
    static_cast<Printout&>(p) = printout;
    p.direct = !preview;
    printouts.push_back(std::move(p));
}

} // namespace pelm::ui
