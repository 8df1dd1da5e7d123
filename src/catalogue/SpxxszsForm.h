#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace pelm {

class CurrencyEdit;

// The goods editor, opened by the goods list for adding (AddMode 1) or modifying the row
// EditedRowId (AddMode 0). The stock is not among its fields.
class TspxxszsForm : public QDialog {
    Q_OBJECT
public:
    explicit TspxxszsForm(QWidget* parent = nullptr);

    int AddMode = 0;
    qint64 EditedRowId = 0;

    QLineEdit* Edit1;             // 商品编号
    QLineEdit* Edit2;             // 商品名称
    QComboBox* ComboBox1;         // 商品类别
    QLabel* Label9;               // the attribute that will be stored
    QLineEdit* Edit3;             // 商品单位
    CurrencyEdit* CurrencyEdit1;  // 商品进价
    CurrencyEdit* CurrencyEdit2;  // 商品卖价
    QLineEdit* Edit4;             // 商品面积
    QLineEdit* Edit5;             // 商品备注
    QPushButton* BitBtn1;         // 保存
    QPushButton* BitBtn2;         // 取消

    // Refills the category list with every category, in table order, none selected.
    void FillCategories();

public slots:
    void ComboBox1Change();
    void BitBtn1Click();
    void BitBtn2Click();
};

TspxxszsForm* spxxszsForm();

} // namespace pelm
