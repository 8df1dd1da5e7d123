/*
 * Shows a refusal's message, then empties the controls it names, then moves the focus where it
 * asks. Names are looked up below the window at any depth. A null window or an unknown name only
 * leaves a warning in the log, and the remaining steps still run.
 */
#include "Refuse.h"

#include "EntryKit.h"
#include "Ui.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTextEdit>
#include <QWidget>

namespace pelm {

namespace {

QWidget* control(QWidget* window, const QString& name)
{
    QWidget* w = window ? window->findChild<QWidget*>(name) : nullptr;
    if (!w)
        qWarning("refuse: the window has no control named %s", qPrintable(name));
    return w;
}

void empty(QWidget* w)
{
    // The first cast that fits decides, so a derived type must stand before its base: a QSpinBox
    // is also a QAbstractSpinBox and would otherwise lose its text instead of going to its
    // minimum.
    if (auto* money = qobject_cast<CurrencyEdit*>(w))
        money->setValue(Money());
    else if (auto* line = qobject_cast<QLineEdit*>(w))
        line->clear();  // a DateEdit too: empty is no date
    else if (auto* combo = qobject_cast<QComboBox*>(w))
        combo->isEditable() ? combo->clearEditText() : combo->setCurrentIndex(-1);
    else if (auto* text = qobject_cast<QTextEdit*>(w))
        text->clear();
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(w))
        plain->clear();
    else if (auto* spin = qobject_cast<QSpinBox*>(w))
        spin->setValue(spin->minimum());
    else if (auto* other = qobject_cast<QAbstractSpinBox*>(w))
        other->clear();
    else
        qWarning("refuse: cannot empty the control %s", qPrintable(w->objectName()));
}

} // namespace

void refuse(QWidget* window, const Refusal& refusal)
{
    ui::message(window, refusal.message, refusal.icon);
    for (const QString& name : refusal.clear)
        if (QWidget* w = control(window, name))
            empty(w);
    if (!refusal.focus.isEmpty())
        if (QWidget* w = control(window, refusal.focus))
            w->setFocus(Qt::OtherFocusReason);
}

} // namespace pelm
