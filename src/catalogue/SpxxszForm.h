#pragma once

#include <QDialog>

class QComboBox;
class QPushButton;
class QTableView;

namespace pelm {

// The goods list with its category filter: add, modify and delete goods through the goods editor.
class TspxxszForm : public QDialog {
    Q_OBJECT
public:
    explicit TspxxszForm(QWidget* parent = nullptr);

    QComboBox* ComboBox1;  // 请选择商品类别：
    QTableView* DBGrid1;
    QPushButton* BitBtn1;  // 添加商品
    QPushButton* BitBtn2;  // 修改商品
    QPushButton* BitBtn3;  // 删除商品

    // The menu command's preparation: fills the category filter, opens the goods, shows the list modally.
    void Open();
    // Opens (again) the goods with the list's column widths; the category filter stays in force.
    void OpenGoods();
    void FormClose();

public slots:
    void ComboBox1Change();
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void DBGrid1DblClick();

    void done(int r) override;

protected:
    void closeEvent(QCloseEvent* e) override;
};

TspxxszForm* spxxszForm();

} // namespace pelm
