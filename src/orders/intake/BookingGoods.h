#pragma once

#include "Record.h"

#include <QString>

namespace pelm {

class DataSet;

// Appends one row to a work table: through the data set that shows it when that is open (its grid
// shows the row at once, the cursor on it), else straight into the table.
void AppendWorkRow(DataSet& shown, const QString& table, const Params& row);

// Empties the booking's three work tables (package goods, replaced goods, extra goods).
void EmptyBookingWorkTables();

// The package's goods (套系商品, table order) into the package-goods work table, as the moment of
// the choice, not issued. Returns how many lines it added.
int LoadPackageGoods(const QString& package);

// "替换商品": a package line taken out of the package against a credit at its goods' current 卖价
// (0 when the catalogue no longer holds the goods): one row of the replaced-goods work table with the
// line's moment, name, quantity and code. The caller then deletes the package line.
void AppendReplacedLine(const Record& packageLine);

} // namespace pelm
