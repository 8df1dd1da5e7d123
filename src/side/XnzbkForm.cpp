/*
 * Takes a later payment on a saved order. The opener calls Prepare before each showing; confirming
 * then checks the amount, records it and raises the total shown on the opener's page. The caller
 * number selects both the configuration and the window to update, so those two choices must stay
 * in step.
 */
#include "XnzbkForm.h"

#include "DialogLayout.h"
#include "EntryKit.h"
#include "HlsxForm.h"
#include "Refuse.h"
#include "TwinOrders.h"
#include "WindowRegistry.h"
#include "Wire.h"
#include "XnzForm.h"

#include <QPushButton>

namespace pelm {

PELM_WINDOW(TxnzbkForm, xnzbkForm)

TxnzbkForm::TxnzbkForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("xnzbkForm"));
    setWindowTitle(QStringLiteral("新娘妆补款"));
    CurrencyEdit1 = makeMoneyEdit(this, QStringLiteral("CurrencyEdit1"));
    CurrencyEdit1->setNegativeAllowed(true);  // an over-paid order is set right with a negative payment
    BitBtn1 = makeButton(this, QStringLiteral("BitBtn1"), QStringLiteral("确定"));
    BitBtn2 = makeButton(this, QStringLiteral("BitBtn2"), QStringLiteral("取消"));
    layOutEntryDialog(this, {{QStringLiteral("补款金额："), CurrencyEdit1}}, {BitBtn1, BitBtn2});

    wire(BitBtn1, &QPushButton::clicked, this, &TxnzbkForm::BitBtn1Click);
    wire(BitBtn2, &QPushButton::clicked, this, &TxnzbkForm::BitBtn2Click);
    EnterAsTab(this);
}

void TxnzbkForm::Prepare(int caller, const QString& customerNo, const QString& artist, Money proposed)
{
    ExtraPaymentCaller = caller;
    CustomerNo = customerNo;
    ArtistName = artist;
    CurrencyEdit1->setValue(proposed);
    if (const TwinConfig* c = ConfigOfCaller(caller))
        setWindowTitle(c->extraPaymentCaption);
    CurrencyEdit1->setFocus();
}

void TxnzbkForm::BitBtn1Click()
{
    const Money amount = CurrencyEdit1->value();
    if (auto r = CheckExtraPayment(amount)) {
        refuse(this, *r);
        return;
    }
    const TwinConfig* c = ConfigOfCaller(ExtraPaymentCaller);
    if (c) {
        // Recording comes first: when it throws, as for an order that is not there, the page total
        // stays unchanged and the dialog is not accepted.
        RecordExtraPayment(*c, CustomerNo, ArtistName, amount);
        TwinOrderWindow* opener = ExtraPaymentCaller == 1 ? static_cast<TwinOrderWindow*>(xnzForm()) : hlsxForm();
        // Keeps the open page level with the stored total: 200 shown and 150 paid gives 350, and a
        // payment of -50 lowers it.
        opener->CurrencyEdit3->setValue(opener->CurrencyEdit3->value() + amount);
    }
    accept();
}

void TxnzbkForm::BitBtn2Click()
{
    reject();
}

} // namespace pelm
