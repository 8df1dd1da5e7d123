#pragma once

#include <QDialog>

class QPushButton;
class QTextEdit;

namespace pelm {

// 数据清理: the business records emptied in one go, catalogues and settings kept.
class TsjqlForm : public QDialog {
    Q_OBJECT
public:
    explicit TsjqlForm(QWidget* parent = nullptr);

    QTextEdit* Memo1;      // the notice
    QPushButton* BitBtn1;  // 开始清理

    // The maintenance menu's opener: the right 数据清理, shown modally.
    static void OpenFrom(QWidget* from);

public slots:
    void BitBtn1Click();
};

TsjqlForm* sjqlForm();

} // namespace pelm
