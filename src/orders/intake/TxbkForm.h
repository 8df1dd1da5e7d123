#pragma once

#include "Money.h"
#include "OrderContext.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace pelm {

class CurrencyEdit;
class DateEdit;

// The package top-up ("套系补款"): a further payment on the package price, counted as first-stage
// performance and credited to the order's first salesperson. Opened from the shoot window, which it
// updates once the payment is stored (its 套系补款, 已收款 and 欠款).
class TtxbkForm : public QDialog {
    Q_OBJECT
public:
    explicit TtxbkForm(QWidget* parent = nullptr);

    QLineEdit* Edit1;             // 一次制单 (read-only)
    DateEdit* DateEdit1;          // 收款时间 (read-only: today)
    CurrencyEdit* CurrencyEdit1;  // 套系补款累计 (read-only)
    CurrencyEdit* CurrencyEdit2;  // 套系补款 (the amount)
    QPushButton* BitBtn1;         // 保存
    QPushButton* BitBtn2;         // 关闭

    QString CustomerNo;
    QString MemberCardNo;
    QString GroomName;
    QString BrideName;
    QString PackageName;
    Money PackageTopUpBase;       // the package top-ups paid before

    // The preparation by the shoot window: the order, what was paid so far, today, amount 0, the salesperson.
    void Prepare(const OrderContext& order, Money paidBefore, const QString& salesperson);
    OrderContext Context() const;

public slots:
    void CurrencyEdit2Change();
    void BitBtn1Click();
    void BitBtn2Click();
};

TtxbkForm* txbkForm();

} // namespace pelm
