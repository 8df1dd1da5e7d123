/*
 * Takes a payment against an order's debt in a small fixed-size dialog. Prepare has to run before
 * the dialog is shown, because it loads the amount owed and the order that BitBtn1Click later
 * copies into an OwedPayment. That payment is checked, recorded and, if wanted, previewed as a
 * receipt; the remainder then goes straight into Label25 of the window that qjForm() returns. A
 * completed save ends in accept() and closing in reject(), so the dialog result tells the two
 * apart.
 */
#include "QjbkForm.h"

#include "DialogLayout.h"
#include "EntryKit.h"
#include "GridKit.h"
#include "OwedPayment.h"
#include "QjForm.h"
#include "Refuse.h"
#include "Session.h"
#include "Ui.h"
#include "WindowRegistry.h"
#include "Wire.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace pelm {

PELM_WINDOW(TqjbkForm, qjbkForm)

TqjbkForm::TqjbkForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("qjbkForm"));
    setWindowTitle(QStringLiteral("取件补款"));

    auto* panel = new QFrame(this);
    panel->setFrameShape(QFrame::StyledPanel);
    auto* picture = new QLabel(panel);
    picture->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
    auto* rule = new QLabel(OwedPaymentText::RuleLine1 + QLatin1Char('\n') + OwedPaymentText::RuleLine2, panel);
    rule->setStyleSheet(QStringLiteral("color: blue;"));
    auto* panelLayout = new QHBoxLayout(panel);
    panelLayout->addWidget(picture);
    panelLayout->addWidget(rule, 1);

    CurrencyEdit1 = makeShownAmount(this, QStringLiteral("CurrencyEdit1"));
    CurrencyEdit1->setFocusPolicy(Qt::NoFocus);
    CurrencyEdit2 = makeMoneyEdit(this, QStringLiteral("CurrencyEdit2"));
    CurrencyEdit2->setNegativeAllowed(true);  // an order paid beyond its receivable is settled with money handed back
    DateEdit1 = makeDateEdit(this, QStringLiteral("DateEdit1"));
    DateEdit1->setReadOnly(true);
    DateEdit1->setFocusPolicy(Qt::NoFocus);
    ComboBox1 = makeComboBox(this, QStringLiteral("ComboBox1"));
    ComboBox2 = makeComboBox(this, QStringLiteral("ComboBox2"));
    ComboBox2->addItems({OwedPaymentText::FirstPerformance, OwedPaymentText::SecondPerformance});
    // Filling an empty combo box can make Qt select its first entry, which would then count as a
    // choice nobody made.
    ComboBox2->setCurrentIndex(-1);
    for (QWidget* w : {static_cast<QWidget*>(CurrencyEdit1), static_cast<QWidget*>(CurrencyEdit2),
                       static_cast<QWidget*>(DateEdit1), static_cast<QWidget*>(ComboBox1), static_cast<QWidget*>(ComboBox2)})
        w->setMinimumWidth(150);
    BitBtn1 = makeButton(this, QStringLiteral("BitBtn1"), QStringLiteral("保存"));
    BitBtn2 = makeButton(this, QStringLiteral("BitBtn2"), QStringLiteral("关闭"));

    auto* fields = new QGridLayout;
    const std::pair<const char*, QWidget*> rows[] = {{"客户欠款：", CurrencyEdit1}, {"补交金额：", CurrencyEdit2},
                                                     {"补款时间：", DateEdit1},     {"门市负责：", ComboBox1},
                                                     {"算几次业绩？", ComboBox2}};
    int row = 0;
    for (const auto& [caption, field] : rows) {
        fields->addWidget(new QLabel(QString::fromUtf8(caption), this), row, 0, Qt::AlignRight);
        fields->addWidget(field, row, 1);
        ++row;
    }
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtn1);
    buttons->addSpacing(16);
    buttons->addWidget(BitBtn2);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(panel);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    wire(BitBtn1, &QPushButton::clicked, this, &TqjbkForm::BitBtn1Click);
    wire(BitBtn2, &QPushButton::clicked, this, &TqjbkForm::BitBtn2Click);
    EnterAsTab(this);
}

// Every input is reset here, so a second payment through the same dialog does not start with the
// previous amount or choices. Focus goes to the amount because the debt and the date above and
// below it accept none.
void TqjbkForm::Prepare(Money owed, const OrderContext& order)
{
    FillStaffList(ComboBox1);
    ComboBox2->setCurrentIndex(-1);
    CurrencyEdit1->setValue(owed);
    CurrencyEdit2->setValue(Money());
    DateEdit1->setDate(ui::today());
    Order = order;
    CurrencyEdit2->setFocus();
}

// A refused payment returns early: nothing is recorded and the dialog stays open with the typed
// values.
void TqjbkForm::BitBtn1Click()
{
    OwedPayment p;
    p.card = Order.MemberCardNo;
    p.customerNo = Order.CustomerNo;
    p.groom = Order.GroomName;
    p.bride = Order.BrideName;
    p.package = Order.PackageName;
    p.owed = CurrencyEdit1->value();
    p.amount = CurrencyEdit2->value();
    p.paidOn = DateEdit1->date();
    // Index -1 becomes an empty string, so the check receives "nothing chosen" as empty text, here
    // and for the performance class below.
    p.staff = ComboBox1->currentIndex() >= 0 ? ComboBox1->currentText() : QString();
    p.performance = ComboBox2->currentIndex() >= 0 ? ComboBox2->currentText() : QString();
    p.operatorName = CurrentOperator;
    if (Check r = CheckOwedPayment(p)) {
        refuse(this, *r);
        return;
    }
    // Recording comes before the receipt question, so declining the receipt does not undo the
    // payment. The receipt prints the debt this call returns.
    const Money owedAfter = RecordOwedPayment(p);
    if (ui::confirm(this, OwedPaymentText::AskReceipt))
        ui::preview(this, OwedPaymentReceipt(p, owedAfter));
    // Worked out from the two amounts in the dialog: 500 owed and 300 paid leaves 200, and -50
    // owed settled with -50 leaves 0. It must be set before the dialog closes, as the pickup
    // window reads its outstanding amount from this label.
    qjForm()->Label25->setText((p.owed - p.amount).text());
    accept();
}

void TqjbkForm::BitBtn2Click()
{
    reject();
}

} // namespace pelm
