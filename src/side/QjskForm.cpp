/*
 * Takes a pickup payment for a single-item order. The constructor only builds and wires the
 * controls, so Prepare must fill them before each showing; payment() then joins the order data
 * kept there with what the fields hold. Saving hands that payment to RecordPickupPayment, leaves
 * the resulting amounts in LastResult for the opener, offers the receipt and accepts the dialog.
 */
#include "QjskForm.h"

#include "DialogLayout.h"
#include "EntryKit.h"
#include "SingleItemReceipt.h"
#include "Ui.h"
#include "WindowRegistry.h"
#include "Wire.h"
#include "YyreportForm.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

namespace pelm {

PELM_WINDOW(TqjskForm, qjskForm)

namespace {

// The read-only fields show the colour of the program's read-only amounts.
void readOnly(QLineEdit* e)
{
    e->setReadOnly(true);
    e->setStyleSheet(QStringLiteral("QLineEdit { background: rgb(240,251,255); color: navy; }"));
}

} // namespace

TqjskForm::TqjskForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("qjskForm"));
    setWindowTitle(QStringLiteral("流外取件收款"));
    Edit1 = makeEdit(this, QStringLiteral("Edit1"), false, 150);
    readOnly(Edit1);
    CurrencyEdit1 = makeMoneyEdit(this, QStringLiteral("CurrencyEdit1"));
    // An overpaid order has a negative debt, which this field must be able to show.
    CurrencyEdit1->setNegativeAllowed(true);
    readOnly(CurrencyEdit1);
    CurrencyEdit2 = makeMoneyEdit(this, QStringLiteral("CurrencyEdit2"));
    DateEdit1 = makeDateEdit(this, QStringLiteral("DateEdit1"));
    readOnly(DateEdit1);
    CheckBox1 = named(new QCheckBox(QStringLiteral("取件结束？"), this), QStringLiteral("CheckBox1"));
    BitBtn1 = makeButton(this, QStringLiteral("BitBtn1"), QStringLiteral("保存"));
    BitBtn2 = makeButton(this, QStringLiteral("BitBtn2"), QStringLiteral("关闭"));
    layOutEntryDialog(this,
                      {{QStringLiteral("门市人员："), Edit1},
                       {QStringLiteral("客户欠款："), CurrencyEdit1},
                       {QStringLiteral("取件收款："), CurrencyEdit2},
                       {QStringLiteral("收款时间："), DateEdit1},
                       {QString(), CheckBox1}},
                      {BitBtn1, BitBtn2});

    wire(BitBtn1, &QPushButton::clicked, this, &TqjskForm::BitBtn1Click);
    wire(BitBtn2, &QPushButton::clicked, this, &TqjskForm::BitBtn2Click);
    EnterAsTab(this);
}

void TqjskForm::Prepare(int mode, const QString& customerNo, const QString& customerName, const QString& customerPhone,
                        const QString& staff, Money owed)
{
    PickupPaymentMode = mode;
    CustomerNo = customerNo;
    CustomerName = customerName;
    CustomerPhone = customerPhone;
    // Cleared so that a dialog closed without saving does not leave the amounts of an earlier
    // payment for the opener to read.
    LastResult = {};
    Edit1->setText(staff);
    CurrencyEdit1->setValue(owed);
    // The whole debt is proposed: with 300 owed the field starts at 300, and typing 100 over it
    // makes a part payment.
    CurrencyEdit2->setValue(owed);
    DateEdit1->setDate(ui::today());
    CheckBox1->setChecked(true);
    // The arrears of a picked-up order cannot end anything: the tick is shown but not offered.
    CheckBox1->setEnabled(mode == kPickupFromOrderPage);
    CurrencyEdit2->setFocus();
    CurrencyEdit2->selectAll();
}

PickupPayment TqjskForm::payment() const
{
    PickupPayment p;
    p.mode = PickupPaymentMode;
    p.customerNo = CustomerNo;
    p.customerName = CustomerName;
    p.customerPhone = CustomerPhone;
    p.staff = Edit1->text();
    p.owedBefore = CurrencyEdit1->value();
    p.amount = CurrencyEdit2->value();
    p.date = DateEdit1->date();
    // In mode 2 the box stays ticked though disabled, so the mode has to be tested too, or paying
    // arrears would count as ending the pickup.
    p.endPickup = PickupPaymentMode == kPickupFromOrderPage && CheckBox1->isChecked();
    return p;
}

void TqjskForm::BitBtn1Click()
{
    // Taken once, so the receipt shows the same values that were recorded.
    const PickupPayment p = payment();
    // If this throws, neither the receipt nor accept() is reached.
    LastResult = RecordPickupPayment(p);
    // The payment is already committed here; declining the print does not undo it.
    if (ui::confirm(this, SingleItemText::AskPrintPickup))
        ui::preview(this, SingleItemPickupReceipt(p, StudioPhone()));
    accept();
}

void TqjskForm::BitBtn2Click()
{
    reject();
}

} // namespace pelm
