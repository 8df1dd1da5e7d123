#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace pelm {

// Adds an operator; opened from the rights editor.
class TgzrysingleForm : public QDialog {
    Q_OBJECT
public:
    explicit TgzrysingleForm(QWidget* parent = nullptr);

    QLineEdit* Edit1;  // 操作人员
    QLineEdit* Edit2;  // 操作密码
    QLineEdit* Edit3;  // 重复密码
    QPushButton* BitBtn1;  // 确定
    QPushButton* BitBtn2;  // 取消

    void Clear();

public slots:
    void BitBtn1Click();
    void BitBtn2Click();
};

TgzrysingleForm* gzrysingleForm();

} // namespace pelm
