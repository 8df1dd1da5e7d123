/*
 * Ends an order through a dialog with two outcomes, voiding it with a refund or deleting it.
 * Prepare loads the order's strings and clears the inputs; BitBtn1Click then checks, asks for
 * confirmation, packs the inputs into a CancellationEntry and hands it to CancelOrder, which makes
 * the change. The order's identity is held in the members between the two, so Prepare must run
 * before the dialog is shown. Afterwards a slip is offered and the shoot window closes together
 * with this one.
 */
#include "TdyyForm.h"

#include "Cancellation.h"
#include "DialogLayout.h"
#include "EntryKit.h"
#include "InputMethod.h"
#include "PelmarDM.h"
#include "PzForm.h"
#include "Refuse.h"
#include "Ui.h"
#include "WindowRegistry.h"
#include "Wire.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace pelm {

PELM_WINDOW(TtdyyForm, tdyyForm)

TtdyyForm::TtdyyForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("tdyyForm"));
    setWindowTitle(QStringLiteral("退单原因"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);

    auto* head = new QLabel(QStringLiteral("如果您选择“真的退单”，请填写退款金额和退款备注，还有退单原因，以便\n"
                                           "找出我们的不足。退单备注最好要注明退的是哪个单子，详细一些比较好。如\n"
                                           "果选择“删除约单”，该单子就会彻底删除了，包括收款记录。"),
                            this);
    head->setStyleSheet(QStringLiteral("color: blue;"));
    // Both radio buttons have the dialog as parent, so Qt makes them exclude each other without a
    // button group. Moving one to another parent would let both be checked.
    RadioButton1 = named(new QRadioButton(QStringLiteral("1、真的退单，并退款给客户，在财务报表里会出现退款金额。"), this), QStringLiteral("RadioButton1"));
    CurrencyEdit1 = makeMoneyEdit(this, QStringLiteral("CurrencyEdit1"));
    CurrencyEdit1->setToolTip(QStringLiteral("不需要输入负数"));
    CurrencyEdit1->setNegativeAllowed(true);  // typed, a negative refund is refused with its own message
    Edit1 = makeEdit(this, QStringLiteral("Edit1"), false, 260);
    ComboBox1 = makeComboBox(this, QStringLiteral("ComboBox1"));
    ComboBox2 = makeComboBox(this, QStringLiteral("ComboBox2"));
    DateEdit1 = makeDateEdit(this, QStringLiteral("DateEdit1"));
    DateEdit1->setReadOnly(true);
    RadioButton2 = new QRadioButton(QStringLiteral("2、删除约单，我想重新录入。该操作将会删除所有与该客户相关的资料，包括收款。"), this);
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    BitBtn1 = makeButton(this, QStringLiteral("BitBtn1"), QStringLiteral("保存"));
    BitBtn2 = makeButton(this, QStringLiteral("BitBtn2"), QStringLiteral("关闭"));

    auto* fields = new QGridLayout;
    // The left margin of 28 indents the refund fields beneath the first choice.
    fields->setContentsMargins(28, 0, 0, 0);
    fields->setHorizontalSpacing(10);
    fields->setVerticalSpacing(8);
    const QList<QPair<QString, QWidget*>> rows{{QStringLiteral("退款金额："), CurrencyEdit1},
                                               {QStringLiteral("退款备注："), Edit1},
                                               {QStringLiteral("退单原因一："), ComboBox1},
                                               {QStringLiteral("退单原因二："), ComboBox2},
                                               {QStringLiteral("退款日期："), DateEdit1}};
    for (int r = 0; r < rows.size(); ++r) {
        fields->addWidget(new QLabel(rows[r].first, this), r, 0, Qt::AlignRight);
        fields->addWidget(rows[r].second, r, 1);
    }
    // Column 2 holds no widget; its stretch takes up the spare width, so labels and fields stay
    // together at the left.
    fields->setColumnStretch(2, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtn1);
    buttons->addSpacing(16);
    buttons->addWidget(BitBtn2);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 14, 20, 14);
    layout->setSpacing(10);
    layout->addWidget(head);
    layout->addWidget(RadioButton1);
    layout->addLayout(fields);
    layout->addWidget(RadioButton2);
    layout->addLayout(buttons);
    // The dialog takes its size from the layout and cannot be resized by hand, so a longer label
    // or an extra row needs no size changed here.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    wire(BitBtn1, &QPushButton::clicked, this, &TtdyyForm::BitBtn1Click);
    wire(BitBtn2, &QPushButton::clicked, this, &TtdyyForm::BitBtn2Click);
    EnterAsTab(this);
    FollowInputMethod({Edit1});
}

void TtdyyForm::Prepare(const OrderContext& order, const QString& orderTaker)
{
    // One read serves both boxes, so they offer the same reasons.
    const QStringList reasons = DM().readList(ListSql::CancellationReasons);
    for (QComboBox* box : {ComboBox1, ComboBox2}) {
        // Filling an empty combo box can select its first entry, so the index is set to -1 after
        // addItems and signals are held back meanwhile. The blocker releases the box at the end of
        // each pass.
        const QSignalBlocker quiet(box);
        box->clear();
        box->addItems(reasons);
        box->setCurrentIndex(-1);
    }
    // Checking the first button unchecks the second. Qt ignores setChecked(false) on the checked
    // button of an exclusive pair, so the next line could not clear the second choice by itself.
    RadioButton1->setChecked(true);
    RadioButton2->setChecked(false);
    Edit1->clear();
    CurrencyEdit1->setValue(Money());
    DateEdit1->setDate(ui::today());
    MemberCardNo = order.MemberCardNo;
    CustomerNo = order.CustomerNo;
    GroomName = order.GroomName;
    BrideName = order.BrideName;
    PackageName = order.PackageName;
    OrderTaker = orderTaker;
    CurrencyEdit1->setFocus();
}

void TtdyyForm::BitBtn1Click()
{
    const Money refund = CurrencyEdit1->value();
    // The check runs before the question, so the operator is not asked to confirm a cancellation
    // that would then be refused.
    if (auto r = CheckCancellation(CustomerNo, refund)) {
        refuse(this, *r);
        return;
    }
    if (!ui::confirm(this, CancellationText::Confirm))
        return;
    CancellationEntry e;
    // The second button alone decides: checked gives voidOrder false, which means deletion, and
    // unchecked gives true. Refund, note and reasons are passed along in either case.
    e.voidOrder = !RadioButton2->isChecked();
    e.refund = refund;
    e.note = Edit1->text();
    // A reason left open has index -1 and is passed on as an empty string; this method does not
    // insist on one.
    e.reason1 = ComboBox1->currentIndex() >= 0 ? ComboBox1->currentText() : QString();
    e.reason2 = ComboBox2->currentIndex() >= 0 ? ComboBox2->currentText() : QString();
    e.date = DateEdit1->date();
    // The context is built from the members before the change, and the slip is later made from it,
    // since the order itself may be deleted by then.
    const OrderContext order{CustomerNo, MemberCardNo.trimmed(), GroomName, BrideName, PackageName};
    CancelOrder(order, e);
    // Declining the slip has no effect on the cancellation, which CancelOrder has already carried
    // out.
    if (ui::confirm(this, CancellationText::AskPrint))
        ui::preview(this, CancellationSlip(order, OrderTaker, refund, e.date));
    // The order is gone from the shoot: its window closes with this one.
    pzForm()->reject();
    accept();
}

// Leaves the order untouched; inputs that were typed stay in the widgets until the next Prepare
// clears them.
void TtdyyForm::BitBtn2Click()
{
    reject();
}

} // namespace pelm
