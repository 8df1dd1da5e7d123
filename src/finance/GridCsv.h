#pragma once

#include <QString>

class QTableView;
class QWidget;

namespace pelm {

// "导出": the grid's rows and shown columns, as the grid shows them, into a CSV file (UTF-8 with a
// byte-order mark, so that spreadsheet programs read the Chinese) chosen through the dialog seam.
// Returns false when the user cancels; a file that cannot be written is reported.
bool ExportGridCsv(QWidget* parent, const QTableView* grid, const QString& suggestedName);

// The CSV text of the grid, for the export and its tests.
QString GridCsvText(const QTableView* grid);

} // namespace pelm
