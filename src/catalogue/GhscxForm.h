#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace pelm {

// 供货商查询: narrows the supplier list to the suppliers matching every field filled in.
class TghscxForm : public QDialog {
    Q_OBJECT
public:
    explicit TghscxForm(QWidget* parent = nullptr);

    QLineEdit* Edit1;  // 供货商名称
    QLineEdit* Edit2;  // 联系人
    QLineEdit* Edit3;  // 联系电话
    QLineEdit* Edit4;  // 联系地址
    QPushButton* BitBtn1;  // 确定
    QPushButton* BitBtn2;  // 取消

    void Clear();
    // Its opener (the supplier window's 查询): every field empty, then modally.
    static void OpenFrom(QWidget* from);

public slots:
    void BitBtn1Click();
    void BitBtn2Click();
};

TghscxForm* ghscxForm();

} // namespace pelm
