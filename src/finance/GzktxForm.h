#pragma once

#include "Record.h"

#include <QDialog>

class QPushButton;

namespace pelm {

class CurrencyEdit;

// "工资项目可调项": changes the commissions, the overtime pay and the absence deduction of one row of
// the wage sheet; 应发工资 follows.
class TgzktxForm : public QDialog {
    Q_OBJECT
public:
    explicit TgzktxForm(QWidget* parent = nullptr);

    CurrencyEdit* CurrencyEdit1;  // 一次业绩 (read-only)
    CurrencyEdit* CurrencyEdit2;  // 一次提成
    CurrencyEdit* CurrencyEdit3;  // 二次业绩 (read-only)
    CurrencyEdit* CurrencyEdit4;  // 二次提成
    CurrencyEdit* CurrencyEdit5;  // 加班费
    CurrencyEdit* CurrencyEdit6;  // 考勤(旷工)
    QPushButton* BitBtn1;         // 保存
    QPushButton* BitBtn2;         // 取消

    // The employee whose row the dialog shows and saves (the sheet's rows are found by name).
    QString EmployeeName;

    // The row's values into the fields.
    void Prepare(const Record& wageRow);

public slots:
    void BitBtn1Click();
    void BitBtn2Click();
};

TgzktxForm* gzktxForm();

} // namespace pelm
