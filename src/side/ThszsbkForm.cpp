/*
 * Lets the price and the three payments of one dress order be corrected, then stores them and
 * offers a receipt. Prepare has to run first, because it takes the order's id, customer number and
 * staff name from the arrears row, and these are not shown in any field. Saving collects them with
 * the four amounts into one correction, which serves the storing, the refresh of the arrears row
 * and the receipt alike.
 */
#include "ThszsbkForm.h"

#include "DialogLayout.h"
#include "DressReceipts.h"
#include "EntryKit.h"
#include "PelmarDM.h"
#include "Ui.h"
#include "WindowRegistry.h"
#include "Wire.h"

#include <QPushButton>

namespace pelm {

PELM_WINDOW(ThszsbkForm, hszsbkForm)

ThszsbkForm::ThszsbkForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("hszsbkForm"));
    setWindowTitle(QStringLiteral("客户补款"));
    CurrencyEdit1 = makeMoneyEdit(this, QStringLiteral("CurrencyEdit1"), 140);
    CurrencyEdit2 = makeMoneyEdit(this, QStringLiteral("CurrencyEdit2"), 140);
    CurrencyEdit3 = makeMoneyEdit(this, QStringLiteral("CurrencyEdit3"), 140);
    CurrencyEdit4 = makeMoneyEdit(this, QStringLiteral("CurrencyEdit4"), 140);
    for (CurrencyEdit* e : {CurrencyEdit1, CurrencyEdit2, CurrencyEdit3, CurrencyEdit4})
        e->setNegativeAllowed(true);  // a correction may take any amount back
    BitBtn1 = makeButton(this, QStringLiteral("BitBtn1"), QStringLiteral("保存"));
    BitBtn2 = makeButton(this, QStringLiteral("BitBtn2"), QStringLiteral("取消"));
    layOutEntryDialog(this,
                      {{QStringLiteral("实际价格："), CurrencyEdit1},
                       {QStringLiteral("一次交款："), CurrencyEdit2},
                       {QStringLiteral("二次交款："), CurrencyEdit3},
                       {QStringLiteral("三次交款："), CurrencyEdit4}},
                      {BitBtn1, BitBtn2});
    wire(BitBtn1, &QPushButton::clicked, this, &ThszsbkForm::BitBtn1Click);
    wire(BitBtn2, &QPushButton::clicked, this, &ThszsbkForm::BitBtn2Click);
    EnterAsTab(this);
    FocusHighlight({CurrencyEdit1, CurrencyEdit2, CurrencyEdit3, CurrencyEdit4});
}

void ThszsbkForm::Prepare(const Record& order)
{
    OrderId = order.integer(QStringLiteral("编号"));
    CustomerNo = order.text(QStringLiteral("客户编号"));
    CounterStaffName = order.text(QStringLiteral("门市负责"));
    CurrencyEdit1->setValue(order.money(QStringLiteral("实际价格")));
    CurrencyEdit2->setValue(order.money(QStringLiteral("一次交款")));
    CurrencyEdit3->setValue(order.money(QStringLiteral("二次交款")));
    CurrencyEdit4->setValue(order.money(QStringLiteral("三次交款")));
}

DressPaymentCorrection ThszsbkForm::correction() const
{
    // The values are matched by position: id, customer, staff, price, then the first, second and
    // third payment. The four amounts share one type, so swapping two of them would still compile
    // and store them in the wrong place.
    return {OrderId, CustomerNo, CounterStaffName, CurrencyEdit1->value(), CurrencyEdit2->value(), CurrencyEdit3->value(),
            CurrencyEdit4->value()};
}

void ThszsbkForm::BitBtn1Click()
{
    // Taken once, so the receipt shows the same amounts that were stored.
    const DressPaymentCorrection c = correction();
    CorrectDressPayments(c);
    // The arrears list shows the row as it now stands; it leaves the list when the query runs again.
    DataSet& arrears = DM().ADOQ_hszsqkcx;
    // The row is refreshed only while the arrears query is open, and it is found by its 编号.
    if (arrears.isOpen())
        arrears.refreshRow(QStringLiteral("编号"), c.orderId);
    // The receipt is asked for after the storing; declining it does not undo the correction, and
    // the dialog closes in both cases.
    if (ui::confirm(this, DressOrderText::AskPrintReceipt))
        ui::preview(this, DressCorrectionReceipt(c));
    accept();
}

void ThszsbkForm::BitBtn2Click()
{
    reject();
}

} // namespace pelm
