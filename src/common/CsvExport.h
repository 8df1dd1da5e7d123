#pragma once

#include <QString>

class QTableView;
class QWidget;

namespace pelm {

// The exports of the list windows ("导出Excel", "导出"): what a grid shows, its rows (as filtered)
// and its shown columns, written as a CSV file that spreadsheet programs open: the column titles
// first, each cell as the grid shows it, UTF-8 with a byte-order mark (so the Chinese reads right),
// lines ended by CR LF, a cell holding a comma, quote or line break quoted. A cell of a text column
// that a spreadsheet would run as a formula goes out as text; money, counts and dates go out as shown.

// One cell as a CSV line holds it: quoted (its quotes doubled) when it holds a comma, quote or line break.
QString CsvCell(QString s);

// A cell of a text column: one that begins with = + - @, a tab or a carriage return gets a leading
// apostrophe, so that a spreadsheet shows it as text instead of running it.
QString CsvTextCell(QString s);

// The CSV text of the grid.
QString CsvOfGrid(const QTableView* grid);

// Writes the grid's CSV to the file (replacing it); false when the file cannot be written.
bool ExportGridCsv(const QTableView* grid, const QString& path);

// The button's whole action: asks for the file through the dialog seam (suggestedName + ".csv" in the
// documents folder to start with; ".csv" added when the chosen name has no such ending), writes it and says "导出完毕！"; a file that cannot be
// written is reported. Returns false when the user cancels or the file was not written.
bool ExportGridCsvAs(QWidget* parent, const QTableView* grid, const QString& suggestedName);

} // namespace pelm
