/*
 * Creates three goods grids and their menus on a window and keeps the pointers in the struct the
 * window inherits from. Attaching the menus to the grids and connecting the actions is left to the
 * calling window.
 */
#include "OrderGoodsGrids.h"

#include "DialogLayout.h"
#include "GridKit.h"
#include "PelmarDM.h"

#include <QAction>
#include <QMenu>
#include <QTableView>

namespace pelm {

void OrderGoodsGrids::makeOrderGoodsGrids(QWidget* window)
{
    // The grids show data sets of the data module, not copies, so all windows built this way look
    // at the same work tables.
    DBGrid1 = makeGrid(window, QStringLiteral("DBGrid1"), &DM().ADODS_tmpxstxsp, {0, 100, 35, 0, 0});
    DBGrid2 = makeGrid(window, QStringLiteral("DBGrid2"), &DM().ADODS_tmpthsp, {0, 100, 40, 35, 0});
    DBGrid3 = makeGrid(window, QStringLiteral("DBGrid3"), &DM().ADODS_tmpzjsp, {0, 90, 40, 30, 50, 0, 0});

    // The window is the parent of the menus and so deletes them; the struct only points to them.
    PopupMenu1 = named(new QMenu(window), QStringLiteral("PopupMenu1"));
    PopupMenu2 = named(new QMenu(window), QStringLiteral("PopupMenu2"));
    PopupMenu3 = named(new QMenu(window), QStringLiteral("PopupMenu3"));
    N1 = named(PopupMenu1->addAction(QStringLiteral("添加商品")), QStringLiteral("N1"));
    N2 = named(PopupMenu1->addAction(QStringLiteral("替换商品")), QStringLiteral("N2"));
    N3 = named(PopupMenu1->addAction(QStringLiteral("删除商品")), QStringLiteral("N3"));
    N4 = named(PopupMenu2->addAction(QStringLiteral("删除商品")), QStringLiteral("N4"));
    N5 = named(PopupMenu3->addAction(QStringLiteral("添加商品")), QStringLiteral("N5"));
    N6 = named(PopupMenu3->addAction(QStringLiteral("删除商品")), QStringLiteral("N6"));
}

} // namespace pelm
