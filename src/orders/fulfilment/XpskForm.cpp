/*
 * Takes one payment for the loaded order and carries it from entry to receipt. Prepare copies the
 * order, its counts and its running total out of the opener, so it has to run before each showing
 * or the previous order's values would still stand. Saving gathers the fields into one
 * SelectionPayment, has it checked, records it and hands the result back to the opener. The
 * receipt comes last because it prints the opener's debt as the payment has left it.
 */
#include "XpskForm.h"

#include "DialogLayout.h"
#include "EntryKit.h"
#include "GridKit.h"
#include "Refuse.h"
#include "SelectionPayment.h"
#include "Session.h"
#include "Ui.h"
#include "WindowRegistry.h"
#include "Wire.h"
#include "XpForm.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace pelm {

PELM_WINDOW(TxpskForm, xpskForm)

TxpskForm::TxpskForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("xpskForm"));
    setWindowTitle(QStringLiteral("选片收款"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    // Created in the order Enter walks.
    Edit1 = makeEdit(this, QStringLiteral("Edit1"), false, 130);
    Edit1->setReadOnly(true);
    Edit2 = makeEdit(this, QStringLiteral("Edit2"), false, 130);
    Edit2->setReadOnly(true);
    Edit3 = makeEdit(this, QStringLiteral("Edit3"), false, 130);
    installDigitFilter(Edit3);
    Edit4 = makeEdit(this, QStringLiteral("Edit4"), false, 130);
    installDigitFilter(Edit4);
    DateEdit1 = makeDateEdit(this, QStringLiteral("DateEdit1"));
    CurrencyEdit1 = makeShownAmount(this, QStringLiteral("CurrencyEdit1"));
    CurrencyEdit2 = makeMoneyEdit(this, QStringLiteral("CurrencyEdit2"));
    // A minus sign is accepted here because a negative amount is how money is given back.
    CurrencyEdit2->setNegativeAllowed(true);
    DateEdit2 = makeDateEdit(this, QStringLiteral("DateEdit2"));
    DateEdit2->setReadOnly(true);
    ComboBox1 = makeComboBox(this, QStringLiteral("ComboBox1"));
    DateEdit3 = makeDateEdit(this, QStringLiteral("DateEdit3"));
    BitBtn1 = makeButton(this, QStringLiteral("BitBtn1"), QStringLiteral("保存"));
    BitBtn2 = makeButton(this, QStringLiteral("BitBtn2"), QStringLiteral("关闭"));

    auto* info = new QLabel(QStringLiteral("先在‘增加商品’里把客户选的毛片张数和价格等放进去\n"
                                           "然后再过来输入选片收款。应该事先在商品库里做好经常\n"
                                           "出现的毛片价格，专门做个毛片类。"),
                            this);
    info->setStyleSheet(QStringLiteral("color: blue; padding: 6px; border: 1px solid #9ab;"));

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(8);
    // Enter follows the order of creation, not these grid positions, so a field moved here must
    // also be moved in the creation sequence above to keep the two in step.
    placeField(grid, 0, 0, QStringLiteral("摄影师："), Edit1);
    placeField(grid, 0, 1, QStringLiteral("套系赠送张数："), Edit2);
    placeField(grid, 1, 0, QStringLiteral("套系外赠送张数："), Edit3);
    placeField(grid, 1, 1, QStringLiteral("摄影师卖片张数："), Edit4);
    placeField(grid, 2, 0, QStringLiteral("选片时间："), DateEdit1);
    placeField(grid, 2, 1, QStringLiteral("选片收款累计："), CurrencyEdit1);
    placeField(grid, 3, 0, QStringLiteral("本次收款："), CurrencyEdit2);
    placeField(grid, 3, 1, QStringLiteral("收款时间："), DateEdit2);
    placeField(grid, 4, 0, QStringLiteral("二次人员："), ComboBox1);
    placeField(grid, 4, 1, QStringLiteral("取件时间："), DateEdit3);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtn1);
    buttons->addSpacing(24);
    buttons->addWidget(BitBtn2);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 12, 18, 14);
    layout->setSpacing(12);
    layout->addWidget(info);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    // The window takes its size from the layout and the user cannot resize it, so longer labels or
    // further rows need no size set by hand.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    wire(CurrencyEdit2, &CurrencyEdit::changed, this, &TxpskForm::CurrencyEdit2Change);
    wire(BitBtn1, &QPushButton::clicked, this, &TxpskForm::BitBtn1Click);
    wire(BitBtn2, &QPushButton::clicked, this, &TxpskForm::BitBtn2Click);
    EnterAsTab(this);
}

void TxpskForm::Prepare(TxpForm* opener, const QString& photographer)
{
    opener_ = opener;
    Edit1->setText(photographer);
    // The field numbers differ between the two windows: Edit2, Edit3 and Edit4 here take the
    // opener's Edit9, Edit12 and Edit11. Match them by meaning, not by number.
    Edit2->setText(opener->Edit9->text());
    Edit3->setText(opener->Edit12->text());
    Edit4->setText(opener->Edit11->text());
    DateEdit1->setDate(opener->DateEdit3->date());
    // Kept apart from the shown total as the fixed base to which CurrencyEdit2Change adds the
    // amount typed.
    PriorSelectionPayment = opener->CurrencyEdit5->value();
    {
        // With the signal blocked, CurrencyEdit2Change does not run, so the running total is set
        // explicitly below. It then starts at the prior sum, also when the last use of the window
        // left another amount behind.
        const QSignalBlocker quiet(CurrencyEdit2);
        CurrencyEdit2->setValue(Money());
    }
    CurrencyEdit1->setValue(PriorSelectionPayment);
    DateEdit2->setDate(ui::today());
    FillStaffList(ComboBox1);
    DateEdit3->setDate(opener->DateEdit4->date());
    // The order's identity is copied now, and both the stored payment and the receipt use these
    // copies instead of asking the opener again.
    MemberCardNo = opener->LoadedCard();
    CustomerNo = opener->LoadedCustomerNo();
    GroomName = opener->Edit6->text();
    BrideName = opener->Edit7->text();
    PackageName = opener->Edit8->text();
}

void TxpskForm::CurrencyEdit2Change()
{
    // Always computed from the prior sum, never from the total on show, or each keystroke would
    // add again. With 300.00 paid before, typing 5, 50, 500 shows 305.00, 350.00, 800.00; an
    // amount of -200.00 shows 100.00.
    CurrencyEdit1->setValue(CurrencyEdit2->value() + PriorSelectionPayment);
}

void TxpskForm::BitBtn1Click()
{
    SelectionPayment p;
    p.customerNo = CustomerNo;
    p.card = MemberCardNo;
    // Dates and counts are passed on as the text in the fields, so the check sees exactly what was
    // entered.
    p.selectedOnText = DateEdit1->text();
    // With nobody chosen the index is -1 and the name goes on as an empty string.
    p.staff = ComboBox1->currentIndex() >= 0 ? ComboBox1->currentText() : QString();
    p.pickupOnText = DateEdit3->text();
    p.extraGiftText = Edit3->text();
    p.soldText = Edit4->text();
    p.priorTotal = PriorSelectionPayment;
    p.amount = CurrencyEdit2->value();
    p.paidOn = DateEdit2->date();
    p.operatorName = CurrentOperator;
    // A refusal comes before anything is recorded and leaves the window open with its entries, so
    // the user can correct them and save again.
    if (Check refused = CheckSelectionPayment(p)) {
        refuse(this, *refused);
        return;
    }
    // Reached only once the check has passed. It changes what is shown, not p, which was filled
    // earlier and still carries a blank count as blank.
    for (QLineEdit* count : {Edit3, Edit4})
        if (count->text().trimmed().isEmpty())
            count->setText(QStringLiteral("0"));

    // Recorded before the opener is told, since the opener takes over the values as stored, which
    // this call returns.
    const SelectionPaid paid = RecordSelectionPayment(p);
    if (opener_)
        opener_->SelectionPaymentStored(paid, p.amount);

    // The payment is already stored at this point; answering no skips only the receipt, and the
    // window closes either way.
    if (ui::confirm(this, SelectionPaymentText::AskReceipt)) {
        SelectionReceiptValues v;
        v.package = PackageName;
        v.bride = BrideName;
        v.groom = GroomName;
        v.card = MemberCardNo;
        v.customerNo = CustomerNo;
        v.amount = p.amount;
        // Read after SelectionPaymentStored has moved the figures, so the receipt shows what
        // remains: 800.00 owed and 500.00 paid now prints 300.00. Without an opener it is zero.
        v.owed = opener_ ? opener_->Figures.owed : Money();
        v.staff = paid.staff;
        v.paymentDateText = DateEdit2->text();
        ui::preview(this, SelectionReceipt(v));
    }
    accept();
}

void TxpskForm::BitBtn2Click()
{
    reject();
}

} // namespace pelm
