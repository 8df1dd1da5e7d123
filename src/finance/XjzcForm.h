#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace pelm {

class CurrencyEdit;
class DateEdit;

// "现金支出": one petty-cash expense per opening, saved into 现金支出.
class TxjzcForm : public QDialog {
    Q_OBJECT
public:
    explicit TxjzcForm(QWidget* parent = nullptr);

    QLineEdit* Edit1;              // 支出原因
    CurrencyEdit* CurrencyEdit1;   // 支出金额
    QLineEdit* Edit2;              // 支款人
    DateEdit* DateEdit1;           // 支出日期
    QPushButton* BitBtn1;          // 保存
    QPushButton* BitBtn2;          // 关闭

    // The openers' preparation: reason and payee empty, amount 0, date today.
    void Prepare();
    void Open();

public slots:
    void BitBtn1Click();
    void BitBtn2Click();
};

TxjzcForm* xjzcForm();

} // namespace pelm
