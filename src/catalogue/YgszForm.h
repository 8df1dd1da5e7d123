#pragma once

#include <QDialog>

class QComboBox;
class QPushButton;
class QTableView;

namespace pelm {

// The staff list with its department filter: add, modify and delete employees through the staff editor.
class TygszForm : public QDialog {
    Q_OBJECT
public:
    explicit TygszForm(QWidget* parent = nullptr);

    QComboBox* ComboBox1;  // 请选择所在部门：
    QTableView* DBGrid1;
    QPushButton* BitBtn1;  // 添加员工
    QPushButton* BitBtn2;  // 修改员工
    QPushButton* BitBtn3;  // 删除员工
    QPushButton* BitBtn4;  // 关闭

    // The menu command's (and the hub's) preparation: fills the department filter, opens the staff,
    // shows the list modally.
    void Open();
    // Opens (again) the staff with the list's column widths; the department filter stays in force.
    void OpenStaff();
    void FormClose();

public slots:
    void ComboBox1Change();
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void BitBtn4Click();
    void DBGrid1DblClick();

    void done(int r) override;

protected:
    void closeEvent(QCloseEvent* e) override;
};

TygszForm* ygszForm();

} // namespace pelm
