/*
 * Takes a payment for extra goods on one order, stores it and lets the window behind the dialog
 * catch up. OpenGoodsTopUp decides whether the dialog appears at all, Prepare copies the order
 * into the members, and BitBtn1Click checks, stores, notifies the opener, offers the receipt and
 * closes, in that order. Prepare has to run before the dialog is shown, because the save reads the
 * order, caller and opener from the members it set.
 */
#include "SpbkForm.h"

#include "DialogLayout.h"
#include "EntryKit.h"
#include "GridKit.h"
#include "HeadedDialog.h"
#include "PelmarDM.h"
#include "Refuse.h"
#include "ShootOrder.h"
#include "TopUps.h"
#include "Ui.h"
#include "WindowRegistry.h"
#include "Wire.h"

#include <QComboBox>
#include <QPushButton>

namespace pelm {

PELM_WINDOW(TspbkForm, spbkForm)

TspbkForm::TspbkForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("spbkForm"));
    setWindowTitle(QStringLiteral("商品补款"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);

    Edit1 = makeEdit(this, QStringLiteral("Edit1"));
    Edit1->setReadOnly(true);
    ComboBox1 = makeComboBox(this, QStringLiteral("ComboBox1"));
    CurrencyEdit1 = makeMoneyEdit(this, QStringLiteral("CurrencyEdit1"));
    CurrencyEdit1->setNegativeAllowed(true);  // an over-payment is set right with a negative top-up
    DateEdit1 = makeDateEdit(this, QStringLiteral("DateEdit1"));
    DateEdit1->setReadOnly(true);
    BitBtn1 = makeButton(this, QStringLiteral("BitBtn1"), QStringLiteral("保存"));
    BitBtn2 = makeButton(this, QStringLiteral("BitBtn2"), QStringLiteral("关闭"));
    layOutHeadedDialog(this, {QStringLiteral("商品补款通常是对客户增加商品的补款，和套系"), QStringLiteral("款没有关系，算二次消费。")},
                       {{QStringLiteral("客户编号："), Edit1},
                        {QStringLiteral("二次消费："), ComboBox1},
                        {QStringLiteral("补款金额："), CurrencyEdit1},
                        {QStringLiteral("补款时间："), DateEdit1}},
                       {BitBtn1, BitBtn2});

    wire(BitBtn1, &QPushButton::clicked, this, &TspbkForm::BitBtn1Click);
    wire(BitBtn2, &QPushButton::clicked, this, &TspbkForm::BitBtn2Click);
    EnterAsTab(this);
}

// An open work table is judged through isEmpty() and a closed one through exists(), so the test
// does not need the table opened first. Agreeing to the question returns before Prepare, so the
// dialog keeps its previous state.
void TspbkForm::OpenGoodsTopUp(QWidget* from, int caller, const OrderContext& order, GoodsTopUpOpener* opener)
{
    // A top-up is normally for extra goods: with none entered yet the counter may go back and add them.
    const bool noExtraGoods = DM().ADODS_tmpzjsp.isOpen() ? DM().ADODS_tmpzjsp.isEmpty() : !DM().ADODS_tmpzjsp.exists();
    if (noExtraGoods && ui::confirm(from, ShootText::AddGoodsFirst))
        return;
    TspbkForm* f = spbkForm();
    f->Prepare(caller, order, opener);
    ui::execModal(f);
}

void TspbkForm::Prepare(int caller, const OrderContext& order, GoodsTopUpOpener* opener)
{
    FillStaffList(ComboBox1);
    // The date is fixed here and the field is read-only, so a dialog left open past midnight still
    // books the day it was prepared.
    DateEdit1->setDate(ui::today());
    // A zero amount is refused on save, so this reset also forces a figure to be typed for the new
    // order.
    CurrencyEdit1->setValue(Money());
    Edit1->setText(order.CustomerNo);
    CustomerNo = order.CustomerNo;
    MemberCardNo = order.MemberCardNo;
    GroomName = order.GroomName;
    BrideName = order.BrideName;
    PackageName = order.PackageName;
    TopUpCaller = caller;
    Opener = opener;
    ComboBox1->setFocus();
}

OrderContext TspbkForm::Context() const
{
    // The values are matched to OrderContext by position. All five are strings, so a changed field
    // order there would swap them without a compile error.
    return {CustomerNo, MemberCardNo.trimmed(), GroomName, BrideName, PackageName};
}

void TspbkForm::BitBtn1Click()
{
    // Index -1 means nobody is chosen and becomes an empty name, which CheckGoodsTopUp refuses
    // before it looks at the amount.
    const QString staff = ComboBox1->currentIndex() >= 0 ? ComboBox1->currentText() : QString();
    const Money amount = CurrencyEdit1->value();
    if (auto r = CheckGoodsTopUp(staff, amount)) {
        refuse(this, *r);
        return;
    }
    const OrderContext order = Context();
    const QDate paidOn = DateEdit1->date();
    // Storing comes first because the receipt needs posted.owedAfter: with 500 owed and 200 paid
    // it prints 300.
    const TopUpPosted posted = RecordGoodsTopUp(order, amount, paidOn, staff);
    // Opener may be null, and a caller other than 1 or 2 gets no call even when an opener was
    // given.
    if ((TopUpCaller == 1 || TopUpCaller == 2) && Opener)
        Opener->GoodsTopUpStored(amount);
    if (ui::confirm(this, TopUpText::AskReceipt))
        ui::preview(this, TopUpReceipt(order, TopUpText::GoodsItem, amount, posted.owedAfter, staff, paidOn));
    accept();
}

void TspbkForm::BitBtn2Click()
{
    reject();
}

} // namespace pelm
