#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace pelm {

// 数据备份: a copy of the database file as pelm.zpb in a chosen folder.
class TbackupForm : public QDialog {
    Q_OBJECT
public:
    explicit TbackupForm(QWidget* parent = nullptr);

    QLabel* Label1;  // the red heading
    QLineEdit* Edit1;  // 备份路径
    QPushButton* BitBtn1;  // 选择路径
    QPushButton* BitBtn2;  // 备份
    QPushButton* BitBtn3;  // 取消

    // The maintenance menu's opener: the right 数据备份, the default folder, shown modally.
    static void OpenFrom(QWidget* from);

public slots:
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
};

TbackupForm* backupForm();

} // namespace pelm
