#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QTextEdit;

namespace pelm {

// The short introduction of the system.
class TxtjsForm : public QDialog {
    Q_OBJECT
public:
    explicit TxtjsForm(QWidget* parent = nullptr);

    QLabel* Label1;
    QTextEdit* Memo1;
    QPushButton* BitBtn1;  // 关闭

    // The opener of the main window's command: shown modally as it is.
    static void OpenFrom(QWidget* from);
};

TxtjsForm* xtjsForm();

} // namespace pelm
