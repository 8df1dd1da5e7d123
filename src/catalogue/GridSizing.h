#pragma once

#include <QList>

class QTableView;

namespace pelm {

// The width a grid needs to show columns of these pixel widths side by side without a horizontal
// scroll bar: the columns, the indicator, the frame and room for a vertical scroll bar.
int gridWidthFor(const QTableView* view, const QList<int>& columnWidths);

} // namespace pelm
