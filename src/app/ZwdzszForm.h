#pragma once

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QModelIndex;
class QPushButton;
class QTableView;

namespace pelm {

// Positions with their discount right and free-gift right.
class TzwdzszForm : public QDialog {
    Q_OBJECT
public:
    explicit TzwdzszForm(QWidget* parent = nullptr);

    QTableView* DBGrid1;
    QLineEdit* Edit1;       // 职位
    QLineEdit* Edit2;       // 打折权限
    QCheckBox* CheckBox1;   // 免费赠送商品权限
    QPushButton* BitBtn1;   // 增加
    QPushButton* BitBtn2;   // 修改
    QPushButton* BitBtn3;   // 删除
    QPushButton* BitBtn4;   // 保存
    QPushButton* BitBtn5;   // 关闭

    // 1 while the fields describe a new position, 0 while they describe the grid's current row.
    int AddMode = 0;

    // Before each showing: the list opened, the fields empty, AddMode 1.
    void Prepare();
    // The opener of the main window's command: prepared, shown modally.
    static void OpenFrom(QWidget* from);

public slots:
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void BitBtn4Click();
    void BitBtn5Click();
    void DBGrid1CellClick(const QModelIndex& index);
    void Edit2Exit();

    void done(int r) override;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void clearFields();
    bool loadCurrentRow();
    void reopenAt(qint64 row);
};

TzwdzszForm* zwdzszForm();

} // namespace pelm
