/*
 * Adds up the pixel width a grid needs around its columns.
 */
#include "GridSizing.h"

#include <QHeaderView>
#include <QStyle>
#include <QTableView>

namespace pelm {

int gridWidthFor(const QTableView* view, const QList<int>& columnWidths)
{
    int sum = 0;
    for (int w : columnWidths)
        sum += w;
    // A hidden indicator counts 0, a visible one at least 12, even if its header reports less.
    const int indicator = view->verticalHeader()->isVisible() ? qMax(12, view->verticalHeader()->width()) : 0;
    return sum + indicator + 2 * view->frameWidth() + view->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 4;
}

} // namespace pelm
