#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStyle>

class QComboBox;
class QDialog;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QSize;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QToolButton;
class QWidget;

namespace pelm {

// The widget, named: `Label7 = named(new QLabel(this), QStringLiteral("Label7"));`.
template <class W>
W* named(W* widget, const QString& objectName)
{
    widget->setObjectName(objectName);
    return widget;
}

// A named push button that never takes Enter by itself (Enter moves between fields).
QPushButton* makeButton(QWidget* parent, const QString& objectName, const QString& caption);
// A named flat tool button (raised under the mouse) showing its caption, at least minimumWidth wide
// when one is given; the caller adds an icon and its style where it has one.
QToolButton* makeToolButton(QWidget* parent, const QString& objectName, const QString& caption, int minimumWidth = 0);
// The same with one of the style's standard icons, the caption placed as buttonStyle says.
QToolButton* makeToolButton(QWidget* parent, const QString& objectName, const QString& caption, QStyle::StandardPixmap icon,
                            Qt::ToolButtonStyle buttonStyle, int minimumWidth = 0);
// A window's or a page's heading: its text in bold at the point size, centred unless asked otherwise.
QLabel* makeHeading(QWidget* parent, const QString& text, int pointSize, bool centred = true);
// A caption to the left of its field, right-aligned against it.
QLabel* makeCaption(QWidget* parent, const QString& text);
// A caption and its field at (row, pair) of a grid of caption/field pairs: the caption right-aligned in
// column 2 × pair, the field in the column after it.
void placeField(QGridLayout* grid, int row, int pair, const QString& caption, QWidget* field);
// A row of buttons centred in its width, gapAfterEach pixels after each one (the last too); each button
// at least minimumWidth wide when one is given.
QHBoxLayout* centredButtonRow(const QList<QPushButton*>& buttons, int gapAfterEach, int minimumWidth = 0);
// Controls side by side from the left, spacing pixels apart (-1: the style's spacing), the rest of the
// width left empty.
QHBoxLayout* leftAlignedRow(const QList<QWidget*>& widgets, int spacing);
// A new named page at the end of the page control, titled.
QWidget* addPage(QTabWidget* tabs, const QString& objectName, const QString& title);
// Buttons that stand side by side in a row too narrow for the skin's usual padding: the style
// sheet gives them less (QPushButton[denseRow="true"]).
void markDenseRow(const QList<QPushButton*>& buttons);
// The window keeps the fixed size it was drawn at, or grows to what its layout needs where this
// platform's font and the widened grid columns take more room (never past the screen's free area).
void fixSizeAtLeast(QWidget* window, const QSize& drawn);
// A named line edit; a password edit shows "*".
QLineEdit* makeEdit(QWidget* parent, const QString& objectName, bool password = false, int minimumWidth = 180);
// A named line edit that shows a value the user does not type over.
QLineEdit* makeReadOnlyEdit(QWidget* parent, const QString& objectName, int minimumWidth);

// A named drop-down list, at least minimumWidth wide when one is given.
QComboBox* makeComboBox(QWidget* parent, const QString& objectName, int minimumWidth = 0);

// The small entry dialogs' layout: a label beside each field, then the buttons centred below.
void layOutEntryDialog(QDialog* dialog, const QList<QPair<QString, QWidget*>>& rows, const QList<QPushButton*>& buttons);

} // namespace pelm
