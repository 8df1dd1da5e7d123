/*
 * Lets a user correct the flow flags, dates and note of a photo order found by member card. The
 * card lookup fills the order combo box and picks an entry, and picking an entry reads that
 * order's status into the fields. Saving collects the same fields into a FlowStatus and hands it
 * over with the selected order number. The fields themselves are the only working copy, so edits
 * that are not saved are lost when another order is picked or the window is reset.
 */
#include "XglcztForm.h"

#include "DialogLayout.h"
#include "EntryKit.h"
#include "FlowStatus.h"
#include "InputMethod.h"
#include "OrderReview.h"
#include "Refuse.h"
#include "Ui.h"
#include "Values.h"
#include "WindowRegistry.h"
#include "Wire.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QVBoxLayout>

namespace pelm {

PELM_WINDOW(TxglcztForm, xglcztForm)

TxglcztForm::TxglcztForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("xglcztForm"));
    setWindowTitle(QStringLiteral("修改流程状态"));

    Edit1 = makeEdit(this, QStringLiteral("Edit1"), false, 150);
    BitBtn3 = makeButton(this, QStringLiteral("BitBtn3"), QStringLiteral("确定"));
    ComboBox1 = makeComboBox(this, QStringLiteral("ComboBox1"), 150);
    CheckBox1 = named(new QCheckBox(QStringLiteral("预约"), this), QStringLiteral("CheckBox1"));
    CheckBox2 = named(new QCheckBox(QStringLiteral("拍照"), this), QStringLiteral("CheckBox2"));
    CheckBox3 = named(new QCheckBox(QStringLiteral("选片"), this), QStringLiteral("CheckBox3"));
    CheckBox4 = named(new QCheckBox(QStringLiteral("取件"), this), QStringLiteral("CheckBox4"));
    DateEdit1 = makeDateEdit(this, QStringLiteral("DateEdit1"));
    DateEdit2 = makeDateEdit(this, QStringLiteral("DateEdit2"));
    DateEdit3 = makeDateEdit(this, QStringLiteral("DateEdit3"));
    DateEdit4 = makeDateEdit(this, QStringLiteral("DateEdit4"));
    Edit2 = makeEdit(this, QStringLiteral("Edit2"), false, 360);
    BitBtn1 = makeButton(this, QStringLiteral("BitBtn1"), QStringLiteral("保存"));
    BitBtn2 = makeButton(this, QStringLiteral("BitBtn2"), QStringLiteral("关闭"));

    // The white header: a picture and what the window is for.
    auto* header = named(new QFrame(this), QStringLiteral("Panel1"));
    header->setAutoFillBackground(true);
    header->setStyleSheet(QStringLiteral("QFrame#Panel1 { background: white; }"));
    {
        auto* picture = named(new QLabel(header), QStringLiteral("Image1"));
        picture->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(40, 40));
        auto* text = new QLabel(QStringLiteral("这个功能可以修改流程的结束和未结束状态，如取件流程结束就不能再进入取件、\n"
                                               "选片、拍照流程了，但是在这里修改取件流程为未结束状态，那么还是可以进入\n"
                                               "拍照、选片、取件流程里的。这里也提供了修改流程日期的界面。"),
                                header);
        text->setObjectName(QStringLiteral("Label3"));
        auto* h = new QHBoxLayout(header);
        h->addWidget(picture, 0, Qt::AlignTop);
        h->addWidget(text, 1);
    }

    auto* card = new QHBoxLayout;
    card->addWidget(new QLabel(QStringLiteral("会员卡号："), this));
    card->addWidget(Edit1);
    card->addWidget(BitBtn3);
    auto* swipe = new QLabel(QStringLiteral("请刷卡，然后回车"), this);
    swipe->setStyleSheet(QStringLiteral("color: blue;"));
    card->addWidget(swipe);
    card->addStretch();
    auto* number = new QHBoxLayout;
    number->addWidget(new QLabel(QStringLiteral("客户编号："), this));
    number->addWidget(ComboBox1);
    number->addStretch();

    auto* flags = named(new QGroupBox(QStringLiteral("客户状态"), this), QStringLiteral("GroupBox1"));
    {
        auto* h = new QHBoxLayout(flags);
        for (QCheckBox* flag : {CheckBox1, CheckBox2, CheckBox3, CheckBox4})
            h->addWidget(flag);
    }
    auto* dates = named(new QGroupBox(QStringLiteral("流程时间"), this), QStringLiteral("GroupBox2"));
    {
        auto* g = new QGridLayout(dates);
        const QList<QPair<QString, DateEdit*>> rows{{QStringLiteral("预约时间"), DateEdit1},
                                                   {QStringLiteral("拍照时间"), DateEdit2},
                                                   {QStringLiteral("选片时间"), DateEdit3},
                                                   {QStringLiteral("取件时间"), DateEdit4}};
        // Two label and field pairs go on each grid row. For i = 2 the label lands in row 1,
        // column 0 and its field in column 1; for i = 3 they take columns 2 and 3 of the same row.
        for (int i = 0; i < rows.size(); ++i) {
            g->addWidget(new QLabel(rows[i].first, dates), i / 2, (i % 2) * 2);
            g->addWidget(rows[i].second, i / 2, (i % 2) * 2 + 1);
        }
    }
    auto* note = new QHBoxLayout;
    note->addWidget(new QLabel(QStringLiteral("流程备注："), this));
    note->addWidget(Edit2, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtn1);
    buttons->addSpacing(16);
    buttons->addWidget(BitBtn2);
    buttons->addStretch();

    auto* body = new QVBoxLayout;
    body->setContentsMargins(12, 8, 12, 8);
    body->addLayout(card);
    body->addLayout(number);
    body->addWidget(flags);
    body->addWidget(dates);
    body->addLayout(note);
    body->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(header);
    layout->addLayout(body);

    FollowInputMethod({Edit2});
    wire(BitBtn3, &QPushButton::clicked, this, &TxglcztForm::BitBtn3Click);
    // Enter in the card field does the same as the confirm button, which suits a card reader that
    // ends its input with Enter.
    wire(Edit1, &QLineEdit::returnPressed, this, &TxglcztForm::BitBtn3Click);
    // This fires on changes made by code as well as by the user, which is why the methods that
    // refill the combo box block its signals.
    wire(ComboBox1, &QComboBox::currentIndexChanged, this, &TxglcztForm::ComboBox1Change);
    wire(BitBtn1, &QPushButton::clicked, this, &TxglcztForm::BitBtn1Click);
    wire(BitBtn2, &QPushButton::clicked, this, &TxglcztForm::BitBtn2Click);
    EnterAsTab(this);
}

void TxglcztForm::OpenFrom(QWidget*)
{
    TxglcztForm* f = xglcztForm();
    // Clearing before the modal loop keeps the card, order and status of an earlier use from
    // showing.
    f->Reset();
    ui::execModal(f);
}

void TxglcztForm::Reset()
{
    {
        // Blocked so that emptying the list does not run ComboBox1Change; the status fields are
        // cleared separately below.
        const QSignalBlocker quiet(ComboBox1);
        ComboBox1->clear();
    }
    Edit1->clear();
    clearStatus();
}

// Empties the status fields but leaves the card and the order list alone. Reset uses it, and so
// does a card lookup that finds no orders.
void TxglcztForm::clearStatus()
{
    for (QCheckBox* flag : {CheckBox1, CheckBox2, CheckBox3, CheckBox4})
        flag->setChecked(false);
    // A default QDate is invalid and stands for no date.
    for (DateEdit* d : {DateEdit1, DateEdit2, DateEdit3, DateEdit4})
        d->setDate(QDate());
    Edit2->clear();
}

void TxglcztForm::BitBtn3Click()
{
    const QString card = Edit1->text().trimmed();
    if (card.isEmpty()) {
        refuse(this, Refusal{FlowText::CardEmpty, Icon::Error, QStringLiteral("Edit1"), {}});
        return;
    }
    const QStringList numbers = OrdersOfCard(card);
    {
        // Adding items to an empty combo box selects the first one by itself. Unblocked, that
        // would load the first order's status and then the last one's.
        const QSignalBlocker quiet(ComboBox1);
        ComboBox1->clear();
        ComboBox1->addItems(numbers);
        // Selects the last order in the list: three numbers give index 2. An empty list gives -1,
        // which Qt takes as no selection.
        ComboBox1->setCurrentIndex(static_cast<int>(numbers.size()) - 1);
    }
    if (!numbers.isEmpty()) {
        // Called by hand because the blocked signals did not load the selected order.
        ComboBox1Change();
        return;
    }
    // No order is selected at this point, so the previous order's status must not stay on view
    // beside an unknown card.
    clearStatus();
    refuse(this, Refusal{FlowText::CardUnknown, Icon::Exclamation, QStringLiteral("Edit1"), {}});
}

void TxglcztForm::ComboBox1Change()
{
    const QString no = ComboBox1->currentText();
    // An emptied or unselected combo box has no order to read.
    if (no.isEmpty())
        return;
    const auto status = ReadFlowStatus(no);
    if (!status)
        return;  // the fields keep what they showed
    // Position i in both arrays must match position i in FlowStatus: 0 is 预约, 1 is 拍照, 2 is 选片 and
    // 3 is 取件. BitBtn1Click repeats this order, so the two must change together.
    const std::array<QCheckBox*, 4> flags{CheckBox1, CheckBox2, CheckBox3, CheckBox4};
    const std::array<DateEdit*, 4> dates{DateEdit1, DateEdit2, DateEdit3, DateEdit4};
    for (size_t i = 0; i < 4; ++i) {
        flags[i]->setChecked(status->flags[i]);
        // FlowStatus carries dates as text, so they are parsed for the date fields here and read
        // back with text() when saving.
        dates[i]->setDate(parseDateText(status->dates[i]));
    }
    Edit2->setText(status->note);
}

void TxglcztForm::BitBtn1Click()
{
    FlowStatus status;
    const std::array<QCheckBox*, 4> flags{CheckBox1, CheckBox2, CheckBox3, CheckBox4};
    const std::array<DateEdit*, 4> dates{DateEdit1, DateEdit2, DateEdit3, DateEdit4};
    for (size_t i = 0; i < 4; ++i) {
        status.flags[i] = flags[i]->isChecked();
        status.dates[i] = dates[i]->text();
    }
    status.note = Edit2->text();
    // A returned value is a refusal: it is shown and the window stays as it is, so the user can
    // correct the entry and save again. With no order selected the number passed on is empty.
    if (auto r = SaveFlowStatus(ComboBox1->currentText(), status)) {
        refuse(this, *r);
        return;
    }
    ui::warn(this, FlowText::Saved);
}

void TxglcztForm::BitBtn2Click()
{
    // Closes without saving or asking.
    reject();
}

} // namespace pelm
