#pragma once

#include "Money.h"

#include <QDialog>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTableView;

namespace pelm {

class CurrencyEdit;

// The goods of a package and its cost: the chosen package's lines are edited in the work table
// 临时套系商品 beside the goods catalogue, with the package cost kept as a running total, and
// written back by "保存".
class TtxspszForm : public QDialog {
    Q_OBJECT
public:
    explicit TtxspszForm(QWidget* parent = nullptr);

    QLabel* Label1;               // the instructions
    QComboBox* ComboBox1;         // 请选择套系名称：
    CurrencyEdit* CurrencyEdit1;  // 套系价格 (read-only)
    QLineEdit* Edit1;             // 赠送张数 (read-only)
    QTableView* DBGrid1;          // 套系附带的商品 (the work table)
    QMenu* PopupMenu1;
    QAction* N1;                  // 修改商品数量
    QAction* N2;                  // 删除该商品
    QComboBox* ComboBox2;         // 请选择商品分类：
    QTableView* DBGrid2;          // 商品库
    CurrencyEdit* CurrencyEdit2;  // 套系成本合计 (read-only): the running package cost
    QPushButton* BitBtn1;         // 保存
    QPushButton* BitBtn2;         // 关闭

    // The menu command's preparation: fills both lists, empties the work table, opens the catalogue,
    // resets the fields and shows the window modally.
    void Open();
    // The quantity dialog's "确定": the line of that goods code takes the new quantity and the
    // running cost moves by the difference.
    void ApplyQuantity(const QString& code, Money unitCost, qint64 oldQuantity, qint64 newQuantity);
    void FormClose();

public slots:
    void ComboBox1Change();
    void ComboBox2Change();
    void DBGrid2DblClick();
    void N1Click();
    void N2Click();
    void DBGrid1DblClick();
    void BitBtn1Click();
    void BitBtn2Click();

    void done(int r) override;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void OpenWork(int row = 0);
};

TtxspszForm* txspszForm();

} // namespace pelm
