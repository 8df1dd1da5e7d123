#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace pelm {

// The log-in window: the first window of the program; closing it ends the program.
class TLoginForm : public QDialog {
    Q_OBJECT
public:
    explicit TLoginForm(QWidget* parent = nullptr);

    QComboBox* ComboBox1;   // operator names, in table order
    QLineEdit* Edit1;       // the password
    QPushButton* BitBtn1;   // 用户登陆
    QPushButton* BitBtn2;   // 关闭系统
    QLabel* hintPanel;      // the initial password of 超级用户, while he still has it

    // Shows the hint while 超级用户 still has the initial password of the installation.
    void UpdateHint();

signals:
    // The window has closed: the program ends.
    void closed();

public slots:
    void BitBtn1Click();
    void BitBtn2Click();
    void ComboBox1Change(int index);

protected:
    void closeEvent(QCloseEvent* e) override;
    // Enter on a button presses that button ("关闭系统" closes); from the fields it logs in.
    void keyPressEvent(QKeyEvent* e) override;

private:
    void FormCreate();
    // Caption, status bar and picture of the main window; then the main window replaces this one.
    void ShowMainWindow();
};

TLoginForm* LoginForm();

} // namespace pelm
