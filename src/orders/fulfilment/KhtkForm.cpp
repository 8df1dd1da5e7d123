/*
 * Takes a refund for the order loaded in the selection window. Prepare must run before the dialog
 * is shown: it remembers the opener, copies the order's details and resets the entries. Saving
 * then checks the entries, records the refund, adjusts the paid amount in the opener and offers a
 * voucher built from the copied details.
 */
#include "KhtkForm.h"

#include "DialogLayout.h"
#include "EntryKit.h"
#include "GridKit.h"
#include "Refuse.h"
#include "SelectionRefund.h"
#include "Session.h"
#include "Ui.h"
#include "WindowRegistry.h"
#include "Wire.h"
#include "XpForm.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace pelm {

PELM_WINDOW(TkhtkForm, khtkForm)

TkhtkForm::TkhtkForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("khtkForm"));
    setWindowTitle(QStringLiteral("客户退款"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    Edit1 = makeEdit(this, QStringLiteral("Edit1"), false, 160);
    Edit1->setReadOnly(true);
    ComboBox1 = makeComboBox(this, QStringLiteral("ComboBox1"));
    CurrencyEdit1 = makeMoneyEdit(this, QStringLiteral("CurrencyEdit1"));
    CurrencyEdit1->setNegativeAllowed(true);  // a negative refund moves the money the other way
    DateEdit1 = makeDateEdit(this, QStringLiteral("DateEdit1"));
    DateEdit1->setReadOnly(true);
    BitBtn1 = makeButton(this, QStringLiteral("BitBtn1"), QStringLiteral("保存"));
    BitBtn2 = makeButton(this, QStringLiteral("BitBtn2"), QStringLiteral("关闭"));
    layOutEntryDialog(this,
                      {{QStringLiteral("客户编号："), Edit1},
                       {QStringLiteral("门市人员："), ComboBox1},
                       {QStringLiteral("退款金额："), CurrencyEdit1},
                       {QStringLiteral("退款时间："), DateEdit1}},
                      {BitBtn1, BitBtn2});

    wire(BitBtn1, &QPushButton::clicked, this, &TkhtkForm::BitBtn1Click);
    wire(BitBtn2, &QPushButton::clicked, this, &TkhtkForm::BitBtn2Click);
    EnterAsTab(this);
}

// The opener is kept as a plain pointer and not owned, so it has to outlive the dialog's use. The
// order details are copied, so posting and voucher use the same values whatever the opener's
// fields show later.
void TkhtkForm::Prepare(TxpForm* opener)
{
    opener_ = opener;
    CustomerNo = opener->LoadedCustomerNo();
    MemberCardNo = opener->LoadedCard();
    GroomName = opener->Edit6->text();
    BrideName = opener->Edit7->text();
    PackageName = opener->Edit8->text();
    Edit1->setText(CustomerNo);
    FillStaffList(ComboBox1);
    // Back to zero, so that the amount of an earlier refund is not posted again by mistake.
    CurrencyEdit1->setValue(Money());
    DateEdit1->setDate(ui::today());
}

// The refund is recorded before the opener is changed: if recording throws, the selection window
// still shows the old paid amount.
void TkhtkForm::BitBtn1Click()
{
    const QString staff = ComboBox1->currentIndex() >= 0 ? ComboBox1->currentText() : QString();
    const Money amount = CurrencyEdit1->value();
    if (Check refused = CheckRefund(staff, amount)) {
        refuse(this, *refused);
        return;
    }
    const RefundPosted posted = RecordRefund(CustomerNo, MemberCardNo, amount, DateEdit1->date(), staff, CurrentOperator);
    // The sign is turned because MovePaid takes a change of the paid amount: a refund of 200
    // passes -200, a negative refund of -50 passes 50.
    if (opener_)
        opener_->MovePaid(-amount);

    // The refund is already stored here, so declining the voucher does not undo it; the dialog
    // closes with accept either way. The amount owed on the voucher comes from the posting's
    // result.
    if (ui::confirm(this, RefundText::AskVoucher)) {
        RefundVoucherValues v;
        v.package = PackageName;
        v.bride = BrideName;
        v.groom = GroomName;
        v.card = MemberCardNo;
        v.customerNo = CustomerNo;
        v.amount = amount;
        v.owedAfter = posted.owedAfter;
        v.staff = staff;
        v.refundDateText = DateEdit1->text();
        ui::preview(this, RefundVoucher(v));
    }
    accept();
}

void TkhtkForm::BitBtn2Click()
{
    reject();
}

} // namespace pelm
