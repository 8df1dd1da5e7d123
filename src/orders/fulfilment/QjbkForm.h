#pragma once

#include "Money.h"
#include "OrderContext.h"

#include <QDialog>
#include <QString>

class QComboBox;
class QPushButton;

namespace pelm {

class CurrencyEdit;
class DateEdit;

// "取件补款": the money still owed on a photo order, taken when the couple collects its goods. One
// "取件补款" row in the payment ledger, the order's money columns moved by it, an optional receipt,
// and the pickup window's 欠款 set to what is left.
class TqjbkForm : public QDialog {
    Q_OBJECT
public:
    explicit TqjbkForm(QWidget* parent = nullptr);

    CurrencyEdit* CurrencyEdit1;  // 客户欠款 (read-only)
    CurrencyEdit* CurrencyEdit2;  // 补交金额
    DateEdit* DateEdit1;          // 补款时间 (read-only: today)
    QComboBox* ComboBox1;         // 门市负责: the staff names
    QComboBox* ComboBox2;         // 算几次业绩？ "一次业绩", "二次业绩"
    QPushButton* BitBtn1;         // 保存
    QPushButton* BitBtn2;         // 关闭

    // The order the pickup window hands over (empty when the dialog is created).
    OrderContext Order;

    // The pickup save's preparation: the staff list refilled with nothing chosen, no performance
    // class chosen, the owed amount, 0 to pay, today's date and the order.
    void Prepare(Money owed, const OrderContext& order);

public slots:
    void BitBtn1Click();
    void BitBtn2Click();
};

TqjbkForm* qjbkForm();

} // namespace pelm
