#pragma once

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTableView;
class QToolButton;

namespace pelm {

class CurrencyEdit;

// 商品入库: books physical goods into stock (or out, with a negative quantity), one line at a time.
class TsprkForm : public QDialog {
    Q_OBJECT
public:
    explicit TsprkForm(QWidget* parent = nullptr);

    QComboBox* ComboBox1;          // category of physical goods
    QTableView* DBGrid1;           // the physical goods
    QLineEdit* Edit1;              // 商品编号, read-only: filled by a double-click in the list
    QLineEdit* Edit2;              // 商品名称, read-only
    QLineEdit* Edit3;              // 入库数量
    CurrencyEdit* CurrencyEdit1;   // 进货单价
    QLineEdit* Edit4;              // 供货商
    QToolButton* SpeedButton1;     // opens the supplier list
    QComboBox* ComboBox2;          // 经办人
    QLineEdit* Edit5;              // 备注信息
    QPushButton* BitBtn1;          // 保存
    QPushButton* BitBtn2;          // 关闭

    // From the menu or the outlook bar "商品入库" once the navigation has checked its right: Reset, then modally.
    static void OpenFrom(QWidget* from);
    // Categories, staff and goods lists refilled, every field empty.
    void Reset();

public slots:
    void ComboBox1Change();
    void DBGrid1DblClick();
    void Edit3Exit();
    void SpeedButton1Click();
    void BitBtn1Click();
    void BitBtn2Click();
    void FormClose();

    void done(int r) override;
};

TsprkForm* sprkForm();

} // namespace pelm
