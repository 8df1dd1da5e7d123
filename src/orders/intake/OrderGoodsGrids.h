#pragma once

class QAction;
class QMenu;
class QTableView;
class QWidget;

namespace pelm {

// The three goods grids the booking, shoot and selection windows show on the order's work tables,
// each with its right-click menu, under the names those windows give them.
struct OrderGoodsGrids {
    QTableView* DBGrid1 = nullptr;  // 套系商品, ADODS_tmpxstxsp
    QTableView* DBGrid2 = nullptr;  // 被替换商品, ADODS_tmpthsp
    QTableView* DBGrid3 = nullptr;  // 增加商品, ADODS_tmpzjsp
    QMenu* PopupMenu1 = nullptr;
    QMenu* PopupMenu2 = nullptr;
    QMenu* PopupMenu3 = nullptr;
    QAction* N1 = nullptr;  // 套系商品: 添加商品 (a free gift)
    QAction* N2 = nullptr;  // 套系商品: 替换商品
    QAction* N3 = nullptr;  // 套系商品: 删除商品
    QAction* N4 = nullptr;  // 被替换商品: 删除商品
    QAction* N5 = nullptr;  // 增加商品: 添加商品
    QAction* N6 = nullptr;  // 增加商品: 删除商品

protected:
    // Creates the grids, then the menus with their items, on the window.
    void makeOrderGoodsGrids(QWidget* window);
};

} // namespace pelm
