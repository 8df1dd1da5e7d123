#pragma once

#include "DataSetModel.h"
#include "Filter.h"

#include <QColor>
#include <QDate>
#include <QFont>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class QComboBox;
class QMenu;
class QTableView;
class QWidget;

namespace pelm {

// Gives a grid the program's look and ties it to a data set:
// - a DataSetModel over the data set (owned by the view; a previous one set here is replaced);
// - centred titles in 12-pixel 宋体 (or the CJK font at hand), an indicator column, cell lines,
//   columns the user can resize, Tab moving between cells, no in-place editing;
// - single selection of whole rows, or of single cells when wholeRowSelection is false;
// - the selected row (cell) green with red text, other cells with orange lines at their bottom
//   and right edges, yes/no columns as check boxes;
// - the selection follows the data set's cursor, and a click or a cursor key moves the cursor,
//   so a handler reading ds->field(...) after a click reads the clicked row;
// - the widths given to setColumnWidths() are applied again whenever the data set is re-opened.
DataSetModel* setupGrid(QTableView* view, DataSet* ds, bool wholeRowSelection = true);

// A named grid, over the data set when one is given (setupGrid), showing the computed columns named
// in moneyFields as amounts, with the widths of its columns when they are given (setColumnWidths).
// A grid the window gives a fixed width is set up after that width (setupGrid, setColumnWidths): the
// room a short list asks for starts from it.
QTableView* makeGrid(QWidget* parent, const QString& objectName, DataSet* ds = nullptr,
                     const QList<int>& columnWidths = {}, const QStringList& moneyFields = {});

// A right click on the grid makes the cell under the pointer current and pops up the menu there.
void popUpMenuOnGrid(QTableView* grid, QMenu* menu);

// Centres every column title of the grid.
void CentreColumnTitles(QTableView* view);

// Column widths in pixels, from the first column on; 0 hides the column, columns beyond the list
// keep their width. The list is kept and applied again after every re-open of the data set.
// A column given too little for this platform's font is widened to wholeColumnWidth().
void setColumnWidths(QTableView* view, const QList<int>& widthsInPixels);

// A grid of up to eight shown columns asks its window for the room to show them all side by side
// (its minimum width grows with its widened columns). A grid that shares its room with another in a
// splitter and scrolls sideways by design says so here and keeps the minimum its window gave it.
void letScrollSideways(QTableView* view);

// The width a column needs to show its title, and its amounts, dates, counts and codes (text without
// Chinese) whole: the widest of its first 20 rows, and for amounts and dates the widest the studio
// writes ("88888888.88", "2026-12-28"). Names, addresses and remarks may still end in "…".
int wholeColumnWidth(const QTableView* view, int column);

// The text colour of one column's cells (the 欠款 column in red); the selected row keeps its own colours.
void setColumnTextColour(QTableView* view, int column, const QColor& colour);

// The font of the grids' titles and cells: 12-pixel 宋体, or another font with Chinese glyphs.
QFont gridFont();

// A list that must show its columns but no rows until the user searches is opened on a condition
// no row meets: a key or name parameter set to the sentinel, a date window of one sentinel day,
// or, on an open data set, the filter below.
inline const QString kEmptyGridSentinel = QStringLiteral("XXXYYYZZZ");
QDate emptyGridSentinelDate();  // 2000-01-01
Filter emptyGridFilter();       // [客户编号] = the sentinel

// A double click anywhere on the grid (on a row, below the last one, or on an empty list) runs the
// handler inside the error reporter; Qt's doubleClicked fires only on a cell. The handler reads the
// data set's current row, which the click before it has moved.
void onGridDoubleClick(QTableView* grid, std::function<void()> handler);
template <class Receiver>
void onGridDoubleClick(QTableView* grid, Receiver* receiver, void (Receiver::*handler)())
{
    onGridDoubleClick(grid, [receiver, handler] { (receiver->*handler)(); });
}

// Fills a drop-down list with the staff names, in the order the staff table returns them.
// The list is emptied first; a leading entry (such as "所有员工") comes first and is selected,
// otherwise nothing is selected, so that no name is taken without the user choosing it.
// No change signal of the box fires while it is filled.
void FillStaffList(QComboBox* box, const QString& leadingEntry = {});
// The same for two lists at once, in one pass over the names.
void FillStaffList(QComboBox* first, QComboBox* second, const QString& leadingEntry = {});

} // namespace pelm
