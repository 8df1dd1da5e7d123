#pragma once

#include "SingleItemOrders.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace pelm {

class CurrencyEdit;
class DateEdit;

// The pickup payment of a single-item order ("流外取件收款"): what the customer pays now, in mode 1
// from the order page (the payment may end the order, issuing its goods), in mode 2 the arrears of an
// order already picked up. Its 保存 records the payment, offers the receipt and closes the dialog as
// accepted; the opener then does its part (the order window closes in mode 1, the arrears row shows
// the new amounts in mode 2). 关闭 writes nothing.
class TqjskForm : public QDialog {
    Q_OBJECT
public:
    explicit TqjskForm(QWidget* parent = nullptr);

    QLineEdit* Edit1;             // 门市人员 (read-only)
    CurrencyEdit* CurrencyEdit1;  // 客户欠款 before this payment (read-only)
    CurrencyEdit* CurrencyEdit2;  // 取件收款: the amount paid now
    DateEdit* DateEdit1;          // 收款时间 (read-only, today)
    QCheckBox* CheckBox1;         // 取件结束？
    QPushButton* BitBtn1;         // 保存
    QPushButton* BitBtn2;         // 关闭

    QString CustomerNo;
    QString CustomerName;
    QString CustomerPhone;
    int PickupPaymentMode = 0;    // 1 pickup from the order page, 2 arrears of a picked-up order

    // Set by the opener before every showing: the mode, the order, the counter staff and the debt,
    // which is also proposed as the amount; the date is today and the pickup ticked as ending.
    void Prepare(int mode, const QString& customerNo, const QString& customerName, const QString& customerPhone,
                 const QString& staff, Money owed);
    // The payment as the dialog holds it.
    PickupPayment payment() const;
    // What the last save recorded.
    PickupResult LastResult;

public slots:
    void BitBtn1Click();
    void BitBtn2Click();
};

TqjskForm* qjskForm();

} // namespace pelm
