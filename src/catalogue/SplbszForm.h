#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QTableView;

namespace pelm {

// The goods-category list: add, modify and delete categories through the category editor.
class TsplbszForm : public QDialog {
    Q_OBJECT
public:
    explicit TsplbszForm(QWidget* parent = nullptr);

    QLabel* Label1;        // the tip
    QTableView* DBGrid1;
    QPushButton* BitBtn1;  // 添加
    QPushButton* BitBtn2;  // 修改
    QPushButton* BitBtn3;  // 删除
    QPushButton* BitBtn4;  // 关闭

    // The menu command's preparation: opens the categories and shows the list modally.
    void Open();
    // Opens (again) the categories with the list's column widths.
    void OpenCategories();
    void FormClose();

public slots:
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void BitBtn4Click();
    void DBGrid1DblClick();

    void done(int r) override;

protected:
    void closeEvent(QCloseEvent* e) override;
};

TsplbszForm* splbszForm();

} // namespace pelm
