#pragma once

#include "DressOrders.h"

#include <QDialog>

class QPushButton;

namespace pelm {

class CurrencyEdit;

// The payment correction of a dress order that still owes money, opened from the arrears list:
// its price and three payments, stored with the ledger rows afresh.
class ThszsbkForm : public QDialog {
    Q_OBJECT
public:
    explicit ThszsbkForm(QWidget* parent = nullptr);

    CurrencyEdit* CurrencyEdit1;  // 实际价格
    CurrencyEdit* CurrencyEdit2;  // 一次交款
    CurrencyEdit* CurrencyEdit3;  // 二次交款
    CurrencyEdit* CurrencyEdit4;  // 三次交款
    QPushButton* BitBtn1;  // 保存
    QPushButton* BitBtn2;  // 取消

    qint64 OrderId = 0;        // 编号 of the order row
    QString CustomerNo;        // its 客户编号
    QString CounterStaffName;  // its 门市负责

    // Fills the dialog from an arrears row (编号, 客户编号, 实际价格, the payments, 门市负责).
    void Prepare(const Record& order);
    DressPaymentCorrection correction() const;

public slots:
    void BitBtn1Click();
    void BitBtn2Click();
};

ThszsbkForm* hszsbkForm();

} // namespace pelm
