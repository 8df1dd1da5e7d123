/*
 * Moves an order to another package and, if wanted, takes the price difference as a payment at
 * once. Prepare has to run before each showing, since saving works on the order strings, old price
 * and photo count it stores in the dialog. Choosing a package fills in price and photo count, and
 * the price and the check box then drive the proposed payment. Saving checks the entry, hands it
 * to ChangePackage, reports the result to the shoot window and offers a receipt if money was paid,
 * before the dialog closes.
 */
#include "GhtxForm.h"

#include "DialogLayout.h"
#include "EntryKit.h"
#include "GridKit.h"
#include "PackageChange.h"
#include "PelmarDM.h"
#include "PzForm.h"
#include "Refuse.h"
#include "TopUps.h"
#include "Ui.h"
#include "WindowRegistry.h"
#include "Wire.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace pelm {

PELM_WINDOW(TghtxForm, ghtxForm)

namespace {

constexpr int kWidth = 330;
constexpr int kFieldLeft = 110;
constexpr int kFieldWidth = 180;

QLabel* label(QWidget* parent, const QString& text, int top)
{
    auto* l = new QLabel(text, parent);
    // The width comes to 80, so the right-aligned text ends at 104, 6 pixels before the fields at
    // kFieldLeft.
    l->setGeometry(24, top, kFieldLeft - 30, 24);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

} // namespace

TghtxForm::TghtxForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ghtxForm"));
    setWindowTitle(QStringLiteral("更换套系"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);

    auto* hint = new QLabel(QStringLiteral("提示：该套系补款算二次业绩。"), this);
    hint->setStyleSheet(QStringLiteral("color: blue;"));
    hint->setGeometry(24, 10, kWidth - 48, 22);
    label(this, QStringLiteral("套系名称："), 42);
    ComboBox1 = makeComboBox(this, QStringLiteral("ComboBox1"));
    ComboBox1->setGeometry(kFieldLeft, 42, kFieldWidth, 24);
    label(this, QStringLiteral("套系价格："), 76);
    CurrencyEdit1 = makeMoneyEdit(this, QStringLiteral("CurrencyEdit1"));
    CurrencyEdit1->setGeometry(kFieldLeft, 76, kFieldWidth, 24);
    CheckBox1 = named(new QCheckBox(QStringLiteral("立即补套系款"), this), QStringLiteral("CheckBox1"));
    CheckBox1->setGeometry(kFieldLeft, 110, kFieldWidth, 24);
    Label3 = label(this, QStringLiteral("补款金额："), 144);
    Label3->setObjectName(QStringLiteral("Label3"));
    CurrencyEdit2 = makeMoneyEdit(this, QStringLiteral("CurrencyEdit2"));
    CurrencyEdit2->setNegativeAllowed(true);  // a cheaper package proposes money back
    CurrencyEdit2->setGeometry(kFieldLeft, 144, kFieldWidth, 24);
    Label4 = label(this, QStringLiteral("推单人员："), 178);
    Label4->setObjectName(QStringLiteral("Label4"));
    ComboBox2 = makeComboBox(this, QStringLiteral("ComboBox2"));
    ComboBox2->setGeometry(kFieldLeft, 178, kFieldWidth, 24);
    BitBtn1 = makeButton(this, QStringLiteral("BitBtn1"), QStringLiteral("保存"));
    BitBtn2 = makeButton(this, QStringLiteral("BitBtn2"), QStringLiteral("关闭"));
    // Has to follow the creation of both buttons and the four payment widgets, because ShowPayment
    // uses all of them.
    ShowPayment(false, 150, 228);

    // QComboBox emits activated only for a choice made by the user, so setting the index from code
    // does not run ComboBox1Change.
    wire(ComboBox1, &QComboBox::activated, this, &TghtxForm::ComboBox1Change);
    wire(CurrencyEdit1, &CurrencyEdit::changed, this, &TghtxForm::CurrencyEdit1Change);
    wire(CheckBox1, &QCheckBox::clicked, this, &TghtxForm::CheckBox1Click);
    wire(BitBtn1, &QPushButton::clicked, this, &TghtxForm::BitBtn1Click);
    wire(BitBtn2, &QPushButton::clicked, this, &TghtxForm::BitBtn2Click);
    EnterAsTab(this);
}

// Hiding the payment rows leaves a gap, so the caller also passes the button position and window
// height that suit the state.
void TghtxForm::ShowPayment(bool shown, int buttonsTop, int height)
{
    for (QWidget* w : {static_cast<QWidget*>(Label3), static_cast<QWidget*>(CurrencyEdit2), static_cast<QWidget*>(Label4),
                       static_cast<QWidget*>(ComboBox2)})
        w->setVisible(shown);
    // The pair is centred: with a width of 330 the buttons span 65 to 151 and 179 to 265, leaving
    // 65 on either side.
    BitBtn1->setGeometry(kWidth / 2 - 100, buttonsTop, 86, 28);
    BitBtn2->setGeometry(kWidth / 2 + 14, buttonsTop, 86, 28);
    setFixedSize(kWidth, height);
}

void TghtxForm::Prepare(const OrderContext& order, Money oldPrice, int photoCount)
{
    {
        const QSignalBlocker quiet(ComboBox1);
        ComboBox1->clear();
        ComboBox1->addItems(DM().readList(ListSql::PackageNames));
        ComboBox1->setCurrentIndex(-1);
    }
    FillStaffList(ComboBox2);
    {
        // The check box may still be ticked from the previous use and OldPackagePrice still be
        // that order's, so the reset must not reach CurrencyEdit1Change.
        const QSignalBlocker quiet1(CurrencyEdit1), quiet2(CurrencyEdit2);
        CurrencyEdit1->setValue(Money());
        CurrencyEdit2->setValue(Money());
    }
    // setChecked does not emit clicked, so CheckBox1Click will not run and the payment rows are
    // hidden explicitly below.
    CheckBox1->setChecked(false);
    ShowPayment(false, 150, 228);
    OldPackagePrice = oldPrice;
    MemberCardNo = order.MemberCardNo;
    CustomerNo = order.CustomerNo;
    GroomName = order.GroomName;
    BrideName = order.BrideName;
    FreePhotoCount = photoCount;
    ComboBox1->setFocus();
}

void TghtxForm::ComboBox1Change()
{
    if (ComboBox1->currentIndex() < 0)
        return;
    // The choice is looked up by package name; if no row comes back, price and photo count stay as
    // they were.
    if (const auto row = DM().ADOQ_txmcxx.first({{QStringLiteral("txmc"), ComboBox1->currentText()}})) {
        CurrencyEdit1->setValue(row->money(QStringLiteral("套系价格")));
        FreePhotoCount = static_cast<int>(row->integer(QStringLiteral("赠送张数")));
    }
}

void TghtxForm::CurrencyEdit1Change()
{
    // The proposal follows the price only while the payment is ticked, and it overwrites an amount
    // typed earlier. From 3000 to 3600 it proposes 600, from 3000 to 2500 it proposes -500.
    if (CheckBox1->isChecked())
        CurrencyEdit2->setValue(CurrencyEdit1->value() - OldPackagePrice);
}

void TghtxForm::CheckBox1Click()
{
    if (CheckBox1->isChecked()) {
        CurrencyEdit2->setValue(CurrencyEdit1->value() - OldPackagePrice);
        ShowPayment(true, 216, 286);
    } else {
        CurrencyEdit2->setValue(Money());
        ShowPayment(false, 150, 224);
    }
}

void TghtxForm::BitBtn1Click()
{
    PackageChangeEntry e;
    e.package = ComboBox1->currentIndex() >= 0 ? ComboBox1->currentText() : QString();
    e.price = CurrencyEdit1->value();
    e.photoCount = FreePhotoCount;
    e.payNow = CheckBox1->isChecked();
    e.payment = CurrencyEdit2->value();
    e.staff = ComboBox2->currentIndex() >= 0 ? ComboBox2->currentText() : QString();
    // A refusal keeps the dialog open with its entries. ChangePackage repeats this check inside
    // its transaction, where a refusal becomes an exception instead.
    if (auto r = CheckPackageChange(CustomerNo, e)) {
        refuse(this, *r);
        return;
    }
    const OrderContext order{CustomerNo, MemberCardNo.trimmed(), GroomName, BrideName, e.package};
    const PackageChanged changed = ChangePackage(order, OldPackagePrice, e);
    TpzForm* shoot = pzForm();
    shoot->PackageChangeStored(e.package, e.price, e.photoCount);
    // paid is false when the box is ticked but the amount is 0, so no receipt is offered for an
    // empty payment.
    if (changed.paid) {
        const Money paid = e.payment;
        shoot->PackageChangePaid(paid);
        if (ui::confirm(this, TopUpText::AskReceipt))
            ui::preview(this, TopUpReceipt(order, PackageChangeText::PaymentItem, paid, changed.owedAfter, e.staff, ui::today()));
    }
    accept();
}

void TghtxForm::BitBtn2Click()
{
    reject();
}

} // namespace pelm
