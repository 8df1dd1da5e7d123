#pragma once

#include <QString>

class QWidget;

namespace pelm::test {

// Types text into a widget as the keyboard would: one key press and release per character,
// carrying the character as its text, so Chinese works too (QTest::keyClicks aborts on anything
// beyond Latin-1). The widget gets the focus first, and the keys pass the application's and the
// widget's event filters. "\n" is typed as Enter, "\t" as Tab.
// Line edits, text edits and spin boxes take the text; an editable combo box takes it into its
// line edit, another one selects the item the text starts.
void typeText(QWidget* w, const QString& text);

// Hands text to the widget as an input method commits it (one QInputMethodEvent).
void commitText(QWidget* w, const QString& text);

// Presses and releases Enter on the widget, after giving it the focus.
void pressEnter(QWidget* w);

} // namespace pelm::test
