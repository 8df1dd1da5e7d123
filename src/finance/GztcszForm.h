#pragma once

#include <QDialog>

class QComboBox;
class QLineEdit;
class QModelIndex;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableView;

namespace pelm {

class CurrencyEdit;

// "员工工资提成设置": the commission mode, the brackets by completed amount and the personal rates
// that the monthly wage sheet applies. A settings editor; it computes nothing.
class TgztcszForm : public QDialog {
    Q_OBJECT
public:
    explicit TgztcszForm(QWidget* parent = nullptr);

    QRadioButton* RadioButton1;  // 按完成金额提成
    QRadioButton* RadioButton2;  // 按员工姓名提成
    QPushButton* BitBtn11;       // 保存 (the mode only)
    QPushButton* BitBtn2;        // 关闭
    QTabWidget* PageControl1;
    // Page 1 "按完成金额提成"
    QTableView* DBGrid1;          // ADODS_jeyjtc
    CurrencyEdit* CurrencyEdit1;  // 满以下金额
    QLineEdit* Edit1;             // 一次业绩提成比例
    QLineEdit* Edit2;             // 二次业绩提成比例
    QPushButton* BitBtn5;         // 增加
    QPushButton* BitBtn6;         // 修改
    QPushButton* BitBtn7;         // 删除
    QPushButton* BitBtn1;         // 保存
    // Page 2 "按员工姓名提成"
    QTableView* DBGrid2;          // ADODS_ygyjtc
    QComboBox* ComboBox1;         // 员工姓名
    QLineEdit* Edit3;             // 一次业绩提成比例
    QLineEdit* Edit4;             // 二次业绩提成比例
    QPushButton* BitBtn8;         // 增加
    QPushButton* BitBtn9;         // 修改
    QPushButton* BitBtn10;        // 删除
    QPushButton* BitBtn3;         // 保存

    // Per page: true, 保存 appends a row; false, it changes the grid's current row, which the
    // fields show.
    bool AddMode1 = false;
    bool AddMode2 = false;

    // The opener's preparation: the stored mode selected, the staff list filled, both lists opened,
    // each page on its first row (or in add mode when its table is empty), page 1 shown.
    void Prepare();
    void Open();

public slots:
    void DBGrid1CellClick(const QModelIndex& index);
    void BitBtn5Click();
    void BitBtn6Click();
    void BitBtn7Click();
    void BitBtn1Click();
    void DBGrid2CellClick(const QModelIndex& index);
    void BitBtn8Click();
    void BitBtn9Click();
    void BitBtn10Click();
    void BitBtn3Click();
    void BitBtn11Click();
    void BitBtn2Click();
    // A rate field left empty shows "0".
    void Edit1Exit();
    void Edit2Exit();
    void Edit3Exit();
    void Edit4Exit();
    void FormClose();

    void done(int r) override;

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildBracketPage();
    QWidget* buildPersonalPage();
    bool loadBracket();
    bool loadPersonalRate();
};

TgztcszForm* gztcszForm();

} // namespace pelm
