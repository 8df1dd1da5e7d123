#pragma once

#include "Money.h"

#include <QDialog>

class QPushButton;

namespace pelm {

class CurrencyEdit;

// A later payment (补款) on a saved videography or make-up order: one ledger row credited to the
// order's artist, the order's 补款 raised by it, and the opener's 补款汇总 with it.
class TxnzbkForm : public QDialog {
    Q_OBJECT
public:
    explicit TxnzbkForm(QWidget* parent = nullptr);

    CurrencyEdit* CurrencyEdit1;  // 补款金额
    QPushButton* BitBtn1;         // 确定
    QPushButton* BitBtn2;         // 取消

    QString CustomerNo;           // the order on the opener's page
    QString ArtistName;           // credited with the payment
    int ExtraPaymentCaller = 0;   // 1 make-up (TxnzForm), 2 videography (ThlsxForm)

    // Set by the opener before every showing: the caller, the order, the artist and the amount proposed
    // (what the page says is still owed); the caption follows the caller.
    void Prepare(int caller, const QString& customerNo, const QString& artist, Money proposed);

public slots:
    void BitBtn1Click();
    void BitBtn2Click();
};

TxnzbkForm* xnzbkForm();

} // namespace pelm
