/*
 * Feeds text to a widget by sending Qt events straight to it, without a window system. Typed text
 * goes out as key press and release pairs, committed text as a single input method event. Both go
 * through sendEvent, so the widget has handled them when the call returns.
 */
#include "TypeText.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QWidget>

namespace pelm::test {

namespace {

void focus(QWidget* w)
{
    if (!w->hasFocus())
        w->setFocus(Qt::OtherFocusReason);
}

void sendKey(QWidget* w, int key, const QString& text, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QKeyEvent press(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, mods, text);
    QApplication::sendEvent(w, &release);
}

// The key code a keyboard would report with this character; Qt's codes for ASCII are the
// upper-case characters themselves.
int keyFor(char32_t c)
{
    // Both cases give the same code: 'a' and 'A' are Key_A, and the event's text tells them apart.
    // A character beyond ASCII gets Key_unknown and arrives through its text alone.
    if (c >= U'a' && c <= U'z')
        return Qt::Key_A + int(c - U'a');
    if (c > 0x20 && c < 0x7f)
        return int(c);
    if (c == U' ')
        return Qt::Key_Space;
    return Qt::Key_unknown;
}

} // namespace

void typeText(QWidget* w, const QString& text)
{
    focus(w);
    for (char32_t c : text.toUcs4()) {
        if (c == U'\n')
            sendKey(w, Qt::Key_Return, QStringLiteral("\r"));
        else if (c == U'\t')
            sendKey(w, Qt::Key_Tab, QStringLiteral("\t"));
        else
            sendKey(w, keyFor(c), QString::fromUcs4(&c, 1));
    }
}

void commitText(QWidget* w, const QString& text)
{
    focus(w);
    QInputMethodEvent ev;
    ev.setCommitString(text);
    QApplication::sendEvent(w, &ev);
}

void pressEnter(QWidget* w)
{
    focus(w);
    sendKey(w, Qt::Key_Return, QStringLiteral("\r"));
}

} // namespace pelm::test
