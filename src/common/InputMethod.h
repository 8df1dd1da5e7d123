#pragma once

#include <QStringList>
#include <initializer_list>

class QWidget;

namespace pelm {

// The studio's input method for the text fields in which names, addresses and remarks are typed.
// A window names those fields once (FollowInputMethod); ApplyInputMethod gives them all the
// chosen name, also fields of windows created later.
//
// The desktop's input-method framework on this platform switches engines for the whole session
// by its own hot key; a program cannot pick an engine per field. What a field carries is the name
// (property "inputMethodName") and input-method support switched on; nothing else changes.

// The text fields that follow the setting.
void FollowInputMethod(std::initializer_list<QWidget*> fields);

// Gives every following field the name (empty: the fields leave the keyboard alone).
void ApplyInputMethod(const QString& name);

// The name applied at start-up.
QString AppliedInputMethod();

// The input methods the desktop's framework reports (IBus engines when IBus is there); may be empty.
QStringList InstalledInputMethods();

} // namespace pelm
