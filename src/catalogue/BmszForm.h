#pragma once

#include <QDialog>

class QLineEdit;
class QModelIndex;
class QPushButton;
class QTableView;

namespace pelm {

// The departments, edited in the window itself: a click on a row takes its name into the field
// to change it, "添加" starts a new one, "保存" writes the field.
class TbmszForm : public QDialog {
    Q_OBJECT
public:
    explicit TbmszForm(QWidget* parent = nullptr);

    int AddMode = 0;         // 1: "保存" adds a department; 0: it renames EditedRowId
    qint64 EditedRowId = 0;  // the row whose name is in the field

    QLineEdit* Edit1;      // 部门名称
    QPushButton* BitBtn1;  // 添加
    QPushButton* BitBtn2;  // 修改
    QPushButton* BitBtn3;  // 删除
    QPushButton* BitBtn4;  // 保存
    QPushButton* BitBtn5;  // 关闭
    QTableView* DBGrid1;

    // The menu command's preparation: opens the departments, empties the field, add mode, shows modally.
    void Open();
    void FormClose();

public slots:
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void BitBtn4Click();
    void BitBtn5Click();
    void DBGrid1CellClick(const QModelIndex& index);

    void done(int r) override;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    bool TakeCurrentRow();
    void OpenDepartments(qint64 currentRowId = 0);
};

TbmszForm* bmszForm();

} // namespace pelm
