#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QLabel;
class QPushButton;
class QTableView;
class QWidget;

namespace pelm {

class DateEdit;

// Small pieces the staff pay windows are laid out from.

// "<caption>" first "至" last, then the buttons, in one row.
QWidget* periodBar(QWidget* parent, const QString& caption, DateEdit* first, DateEdit* last,
                   const QList<QPushButton*>& buttons);
// The white hint panel at the top of a page, one line per entry.
QLabel* hintPanel(QWidget* parent, const QStringList& lines);
// A caption above its grid.
QWidget* titledGrid(const QString& caption, QTableView* grid);

} // namespace pelm
