#pragma once

#include "Money.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace pelm {

class CurrencyEdit;
class DateEdit;
class TxpForm;

// The selection payment ("选片收款"): what the couple pays at the selection, the selection and pickup
// dates, the photos sold and given, and the second salesperson. "保存" stores it (one transaction:
// ledger row, order, goods lines' pickup date), moves the selection window, offers the receipt and
// closes; "关闭" writes nothing.
class TxpskForm : public QDialog {
    Q_OBJECT
public:
    explicit TxpskForm(QWidget* parent = nullptr);

    QLineEdit* Edit1;             // 摄影师 (read-only)
    QLineEdit* Edit2;             // 套系赠送张数 (read-only)
    QLineEdit* Edit3;             // 套系外赠送张数, digits only
    QLineEdit* Edit4;             // 摄影师卖片张数, digits only
    DateEdit* DateEdit1;          // 选片时间
    CurrencyEdit* CurrencyEdit1;  // 选片收款累计 (read-only)
    CurrencyEdit* CurrencyEdit2;  // 本次收款
    DateEdit* DateEdit2;          // 收款时间 (read-only: today)
    QComboBox* ComboBox1;         // 二次人员
    DateEdit* DateEdit3;          // 取件时间
    QPushButton* BitBtn1;         // 保存
    QPushButton* BitBtn2;         // 关闭

    // The order's 选片收款 before this payment, and the order it is for (card, 客户编号, 男宾姓名,
    // 女宾姓名, 套系名称 of the loaded order).
    Money PriorSelectionPayment;
    QString MemberCardNo, CustomerNo, GroomName, BrideName, PackageName;

    // The preparation from the selection window: its counts, dates and running total, the staff list
    // with nobody chosen, today, amount 0, and the order.
    void Prepare(TxpForm* opener, const QString& photographer);

public slots:
    void CurrencyEdit2Change();
    void BitBtn1Click();
    void BitBtn2Click();

private:
    TxpForm* opener_ = nullptr;
};

TxpskForm* xpskForm();

} // namespace pelm
