#pragma once

#include "XgspForm.h"

#include <QDialog>

class QComboBox;
class QPushButton;
class QTableView;

namespace pelm {

// The goods picker ("选择商品"): the goods catalogue, filtered by category, from which "确定" or a
// double-click takes one item into the goods-entry dialog in the caller's mode. It writes nothing
// itself and closes once the entry dialog returns, so each "添加商品" adds at most one line.
//
// The booking, shoot and selection windows open it from "添加商品" of their goods grids:
//     TxzspForm::OpenGoodsPicker(this, GoodsEntryMode::GiftIntoPackage);            // package goods
//     TxzspForm::OpenGoodsPicker(this, GoodsEntryMode::ShootExtra, [this](const GoodsLine& l) {
//         ... receivable and owing + l.amount() ...                                   // extra goods
//     });
// Modes 2, 3, 5 and 6 only; any other mode opens the list, but "确定" does nothing.
class TxzspForm : public QDialog {
    Q_OBJECT
public:
    explicit TxzspForm(QWidget* parent = nullptr);

    int GoodsEntryMode = 0;

    QComboBox* ComboBox1;  // 请选择商品类别：
    QTableView* DBGrid1;   // ADODS_xzsp
    QPushButton* BitBtn1;  // 确定
    QPushButton* BitBtn3;  // 取消

    // "添加商品": in mode 2 the operator's position must allow free gifts (超级用户 always may);
    // then the categories and the whole catalogue, and the picker modally. `onEntered` is what the
    // entry dialog runs once it wrote the line.
    static void OpenGoodsPicker(QWidget* from, int mode, GoodsEntered onEntered = {});

public slots:
    void ComboBox1Change();
    void BitBtn1Click();
    void BitBtn3Click();
    void FormClose();

    void done(int r) override;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    GoodsEntered onEntered_;
};

TxzspForm* xzspForm();

} // namespace pelm
