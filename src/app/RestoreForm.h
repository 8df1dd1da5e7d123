#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace pelm {

// 数据恢复: the database replaced by a backup copy, once the copy has been checked.
class TrestoreForm : public QDialog {
    Q_OBJECT
public:
    explicit TrestoreForm(QWidget* parent = nullptr);

    QLabel* Label1;        // the red heading
    QLineEdit* Edit1;      // 还原文件
    QPushButton* BitBtn1;  // 选择文件
    QPushButton* BitBtn2;  // 恢复
    QPushButton* BitBtn3;  // 取消

    // The maintenance menu's opener: the right 数据恢复, the default folder, shown modally.
    static void OpenFrom(QWidget* from);

public slots:
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
};

TrestoreForm* restoreForm();

} // namespace pelm
