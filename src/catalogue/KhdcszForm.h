#pragma once

#include <QDialog>
#include <array>

class QLineEdit;
class QModelIndex;
class QPushButton;
class QTabWidget;
class QTableView;

namespace pelm {

class DataSet;

// 客户调查设置: the texts of the in-store survey's four groups of tick boxes, one page each.
// Texts are changed only: every group keeps the rows it was delivered with.
class TkhdcszForm : public QDialog {
    Q_OBJECT
public:
    explicit TkhdcszForm(QWidget* parent = nullptr);

    QTabWidget* PageControl1;
    QTableView* DBGrid1;
    QTableView* DBGrid2;
    QTableView* DBGrid3;
    QTableView* DBGrid4;
    QLineEdit* Edit1;
    QLineEdit* Edit2;
    QLineEdit* Edit3;
    QLineEdit* Edit4;
    QPushButton* BitBtn1;  // 保存, page 1
    QPushButton* BitBtn2;  // 关闭, page 1
    QPushButton* BitBtn3;
    QPushButton* BitBtn4;
    QPushButton* BitBtn5;
    QPushButton* BitBtn6;
    QPushButton* BitBtn7;
    QPushButton* BitBtn8;

    // From the menu "客户调查设置" once the navigation has checked its right: Reset, then modally.
    static void OpenFrom(QWidget* from);
    // The four lists opened on their first rows, the fields empty, the first page shown.
    void Reset();

public slots:
    void DBGrid1CellClick() { CellClick(0); }
    void DBGrid2CellClick() { CellClick(1); }
    void DBGrid3CellClick() { CellClick(2); }
    void DBGrid4CellClick() { CellClick(3); }
    void BitBtn1Click() { Save(0); }
    void BitBtn3Click() { Save(1); }
    void BitBtn5Click() { Save(2); }
    void BitBtn7Click() { Save(3); }
    // 关闭 on every page.
    void BitBtn2Click() { reject(); }
    void BitBtn4Click() { reject(); }
    void BitBtn6Click() { reject(); }
    void BitBtn8Click() { reject(); }
    void FormClose();

    void done(int r) override;

private:
    // Copies the page's current text into its field.
    void CellClick(int page);
    // Gives the page's current row the field's text.
    void Save(int page);

    std::array<DataSet*, 4> lists_{};
    std::array<QTableView*, 4> grids_{};
    std::array<QLineEdit*, 4> edits_{};
};

TkhdcszForm* khdcszForm();

} // namespace pelm
