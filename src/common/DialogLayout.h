#pragma once

#include <QList>
#include <QPair>
#include <QString>

class QDialog;
class QSize;
class QLineEdit;
class QPushButton;
class QWidget;

namespace pelm {

// A named push button that never takes Enter by itself (Enter moves between fields).
QPushButton* makeButton(QWidget* parent, const QString& objectName, const QString& caption);
// Buttons that stand side by side in a row too narrow for the skin's usual padding: the style
// sheet gives them less (QPushButton[denseRow="true"]).
void markDenseRow(const QList<QPushButton*>& buttons);
// The window keeps the fixed size it was drawn at, or grows to what its layout needs where this
// platform's font and the widened grid columns take more room (never past the screen's free area).
void fixSizeAtLeast(QWidget* window, const QSize& drawn);
// A named line edit; a password edit shows "*".
QLineEdit* makeEdit(QWidget* parent, const QString& objectName, bool password = false, int minimumWidth = 180);

// The small entry dialogs' layout: a label beside each field, then the buttons centred below.
void layOutEntryDialog(QDialog* dialog, const QList<QPair<QString, QWidget*>>& rows, const QList<QPushButton*>& buttons);

} // namespace pelm
