#pragma once

#include <QList>
#include <QPair>
#include <QString>

class QLabel;
class QLineEdit;
class QTabWidget;
class QTableView;
class QWidget;

namespace pelm {

// Small pieces the finance report windows are laid out from.

// A read-only figure field showing "0.00".
QLineEdit* makeFigureEdit(QWidget* parent, const QString& objectName);
// A caption above its field; a red caption marks the figure that matters most.
QWidget* captioned(const QString& caption, QWidget* field, bool red = false);
// A note in blue, one line per entry.
QLabel* makeNote(QWidget* parent, const QStringList& lines);
// A grid on a tab of its own.
QTableView* makeGrid(QWidget* parent, const QString& objectName);
QTabWidget* gridTab(QWidget* parent, const QString& objectName, const QString& caption, QTableView* grid);

} // namespace pelm
