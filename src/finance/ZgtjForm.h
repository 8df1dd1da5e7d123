#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QModelIndex;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableView;

namespace pelm {

class DateEdit;

// "值柜统计": the walk-ins of a period with their notes ("进客明细"), the walk-ins per clerk
// ("门市统计") and the booking success rate ("约单成功率统计").
class TzgtjForm : public QDialog {
    Q_OBJECT
public:
    explicit TzgtjForm(QWidget* parent = nullptr);

    QTabWidget* PageControl1;
    // 进客明细
    DateEdit* DateEdit1;
    DateEdit* DateEdit2;
    QCheckBox* CheckBox1;     // 查询需要“跟单”的重点客户
    QPushButton* BitBtn1;     // 查询
    QPushButton* BitBtn2;     // 关闭
    QTableView* DBGrid1;      // ADOQ_zgjkmx
    QPlainTextEdit* Memo1;    // 比较过几家影楼
    QPlainTextEdit* Memo2;    // 咨询内容
    // 门市统计
    DateEdit* DateEdit3;
    DateEdit* DateEdit4;
    QComboBox* ComboBox1;     // 值柜门市: "所有值柜" and the staff
    QPushButton* BitBtn3;     // 开始统计
    QPushButton* BitBtn4;     // 关闭
    QTableView* DBGrid2;      // ADOQ_zgmstj
    // 约单成功率统计
    DateEdit* DateEdit5;
    DateEdit* DateEdit6;
    QLineEdit* Edit1;         // 签单数量
    QLineEdit* Edit2;         // 进客数量
    QLineEdit* Edit3;         // 成功率
    QPushButton* BitBtn5;     // 开始统计
    QPushButton* BitBtn6;     // 关闭

    // The main window's and the hub's "值柜统计": empty lists, this month up to today on every page,
    // no results yet, the first page, then modally.
    static void OpenFrom(QWidget* from);
    void Prepare();

public slots:
    void BitBtn1Click();
    void DBGrid1CellClick(const QModelIndex& index);
    void BitBtn3Click();
    void BitBtn5Click();
    void BitBtn2Click() { reject(); }
    void BitBtn4Click() { reject(); }
    void BitBtn6Click() { reject(); }
    // Both lists' filters off and the lists closed (every way the window closes).
    void FormClose();

    void done(int r) override;

private:
    void ShowNotesOfRow(int row);
};

TzgtjForm* zgtjForm();

} // namespace pelm
