#pragma once

#include "Money.h"
#include "OrderContext.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace pelm {

class CurrencyEdit;
class DateEdit;

// The window a goods top-up was opened from: once the payment is stored the dialog moves the
// opener's working figures by the amount paid (补款总额 + amount, 已收款 + amount, 欠款 − amount).
class GoodsTopUpOpener {
public:
    virtual void GoodsTopUpStored(Money amount) = 0;

protected:
    ~GoodsTopUpOpener() = default;
};

// The goods top-up ("商品补款"): a payment for extra goods, counted as second-stage performance, for
// the shoot window (TopUpCaller 1) and the selection window (TopUpCaller 2). "保存" writes the ledger row
// and moves the order's 补款总额, 已收款 and 欠款 (one transaction), then the opener's figures, offers
// the receipt and closes.
//
// The selection window's "商品补款", after its own loaded-order check:
//     TspbkForm::OpenGoodsTopUp(this, 2, order, this);   // order: OrderContext; this: a GoodsTopUpOpener
// asks whether to go back and add goods first when the extra-goods work table is empty (OK stops),
// then prepares the dialog and shows it modally.
class TspbkForm : public QDialog {
    Q_OBJECT
public:
    explicit TspbkForm(QWidget* parent = nullptr);

    static void OpenGoodsTopUp(QWidget* from, int caller, const OrderContext& order, GoodsTopUpOpener* opener);

    QLineEdit* Edit1;             // 客户编号 (read-only)
    QComboBox* ComboBox1;         // 二次消费 (the salesperson)
    CurrencyEdit* CurrencyEdit1;  // 补款金额
    DateEdit* DateEdit1;          // 补款时间 (read-only: today)
    QPushButton* BitBtn1;         // 保存
    QPushButton* BitBtn2;         // 关闭

    QString CustomerNo;
    QString MemberCardNo;
    QString GroomName;
    QString BrideName;
    QString PackageName;
    int TopUpCaller = 0;                  // 1 shoot window, 2 selection window; any other: no window moves
    GoodsTopUpOpener* Opener = nullptr;   // the window of TopUpCaller 1 or 2

    // The preparation: staff list refilled with nobody chosen, today, amount 0, the order.
    void Prepare(int caller, const OrderContext& order, GoodsTopUpOpener* opener);
    OrderContext Context() const;

public slots:
    void BitBtn1Click();
    void BitBtn2Click();
};

TspbkForm* spbkForm();

} // namespace pelm
