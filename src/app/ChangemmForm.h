#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace pelm {

// Changes the password of the operator at the counter.
class TchangemmForm : public QDialog {
    Q_OBJECT
public:
    explicit TchangemmForm(QWidget* parent = nullptr);

    // The operator whose password the dialog changes; set by the opener.
    QString TargetOperator;

    QLineEdit* Edit1;  // 原密码
    QLineEdit* Edit2;  // 新密码
    QPushButton* BitBtn1;  // 确定
    QPushButton* BitBtn2;  // 取消

    // Empties both edits and takes the operator whose password is to change.
    void Prepare(const QString& targetOperator);

    // Opening from the main menu "更改当前用户操作密码": for the operator at the counter, modally.
    static void OpenFrom(QWidget* from);

public slots:
    void BitBtn1Click();
    void BitBtn2Click();
};

TchangemmForm* changemmForm();

} // namespace pelm
