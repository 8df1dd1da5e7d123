/*
 * Takes a further payment on an order's package and keeps the running total in view while the
 * amount is typed. Prepare stores the order and the sum paid before, CurrencyEdit2Change adds the
 * typed amount to that sum, and BitBtn1Click checks, records, updates the shoot window, offers the
 * receipt and closes. Typing does not alter PackageTopUpBase, so correcting the amount does not
 * count it twice.
 */
#include "TxbkForm.h"

#include "DialogLayout.h"
#include "EntryKit.h"
#include "HeadedDialog.h"
#include "PzForm.h"
#include "Refuse.h"
#include "TopUps.h"
#include "Ui.h"
#include "WindowRegistry.h"
#include "Wire.h"

#include <QPushButton>

namespace pelm {

PELM_WINDOW(TtxbkForm, txbkForm)

TtxbkForm::TtxbkForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("txbkForm"));
    setWindowTitle(QStringLiteral("套系补款"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);

    Edit1 = makeEdit(this, QStringLiteral("Edit1"));
    Edit1->setReadOnly(true);
    DateEdit1 = makeDateEdit(this, QStringLiteral("DateEdit1"));
    DateEdit1->setReadOnly(true);
    CurrencyEdit1 = makeShownAmount(this, QStringLiteral("CurrencyEdit1"));
    CurrencyEdit2 = makeMoneyEdit(this, QStringLiteral("CurrencyEdit2"));
    CurrencyEdit2->setNegativeAllowed(true);  // an over-payment is set right with a negative top-up
    BitBtn1 = makeButton(this, QStringLiteral("BitBtn1"), QStringLiteral("保存"));
    BitBtn2 = makeButton(this, QStringLiteral("BitBtn2"), QStringLiteral("关闭"));
    layOutHeadedDialog(this, {QStringLiteral("套系补款填写完成，套系的全部款额应该结清。"), QStringLiteral("套系补款和预约款一样都算一次业绩。")},
                       {{QStringLiteral("一次制单："), Edit1},
                        {QStringLiteral("收款时间："), DateEdit1},
                        {QStringLiteral("套系补款累计："), CurrencyEdit1},
                        {QStringLiteral("套系补款："), CurrencyEdit2}},
                       {BitBtn1, BitBtn2});

    wire(CurrencyEdit2, &CurrencyEdit::changed, this, &TtxbkForm::CurrencyEdit2Change);
    wire(BitBtn1, &QPushButton::clicked, this, &TtxbkForm::BitBtn1Click);
    wire(BitBtn2, &QPushButton::clicked, this, &TtxbkForm::BitBtn2Click);
    EnterAsTab(this);
}

void TtxbkForm::Prepare(const OrderContext& order, Money paidBefore, const QString& salesperson)
{
    CustomerNo = order.CustomerNo;
    MemberCardNo = order.MemberCardNo;
    GroomName = order.GroomName;
    BrideName = order.BrideName;
    PackageName = order.PackageName;
    // The base is set before the amounts because CurrencyEdit2Change reads it. Should resetting
    // CurrencyEdit2 raise its changed signal, the total is then worked out from this order's base
    // and not from the previous one's.
    PackageTopUpBase = paidBefore;
    CurrencyEdit1->setValue(PackageTopUpBase);
    CurrencyEdit2->setValue(Money());
    DateEdit1->setDate(ui::today());
    // This box is also where the salesperson is kept: BitBtn1Click reads the name back from it.
    Edit1->setText(salesperson);
    CurrencyEdit2->setFocus();
}

OrderContext TtxbkForm::Context() const
{
    // The card number is trimmed here so that the receipt, which does no trimming of its own,
    // shows the same text as the ledger row.
    return {CustomerNo, MemberCardNo.trimmed(), GroomName, BrideName, PackageName};
}

void TtxbkForm::CurrencyEdit2Change()
{
    // Starts from the base and not from the total on display: with 300 paid before, typing 200
    // shows 500, and changing it to -100 shows 200.
    CurrencyEdit1->setValue(CurrencyEdit2->value() + PackageTopUpBase);
}

void TtxbkForm::BitBtn1Click()
{
    const Money amount = CurrencyEdit2->value();
    if (auto r = CheckPackageTopUp(amount)) {
        refuse(this, *r);
        return;
    }
    // Worked out afresh from amount and base, so the stored total does not depend on what the
    // display box holds.
    const Money total = amount + PackageTopUpBase;
    const OrderContext order = Context();
    const QString salesperson = Edit1->text();
    const QDate paidOn = DateEdit1->date();
    // The payment is recorded before the shoot window is told, so its figures follow a stored
    // payment. The returned debt is needed for the receipt below.
    const TopUpPosted posted = RecordPackageTopUp(order, amount, total, paidOn, salesperson);
    pzForm()->PackageTopUpStored(total, amount);
    CurrencyEdit1->setValue(total);
    if (ui::confirm(this, TopUpText::AskReceipt))
        ui::preview(this, TopUpReceipt(order, TopUpText::PackageItem, amount, posted.owedAfter, salesperson, paidOn));
    accept();
}

void TtxbkForm::BitBtn2Click()
{
    reject();
}

} // namespace pelm
