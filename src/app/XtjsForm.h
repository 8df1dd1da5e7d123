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
};

} // namespace pelm
