#pragma once

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace pelm {

// The shift change: another operator takes over without restarting.
class TreloginForm : public QDialog {
    Q_OBJECT
public:
    explicit TreloginForm(QWidget* parent = nullptr);

    QComboBox* ComboBox1;
    QLineEdit* Edit1;
    QPushButton* BitBtn1;  // 登陆
    QPushButton* BitBtn2;  // 取消

    // Refills the list in table order (operators added during the run appear), selects the first
    // name and empties the password.
    void FillOperatorList();

    // Opening from the main menu "换班登录" (no rights check): a fresh list, then modally.
    static void OpenFrom(QWidget* from);

public slots:
    void BitBtn1Click();
    void BitBtn2Click();
};

TreloginForm* reloginForm();

} // namespace pelm
