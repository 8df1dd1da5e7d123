/*
 * Shows how far an order has got and lets its note be edited. Prepare reads the status by customer
 * number, fills the boxes and the memo and keeps the number; BitBtn1Click sends the memo back
 * under it, so Prepare has to come first. Only the memo is read back: the tick boxes are display,
 * and saving passes none of them on.
 */
#include "QjkhztForm.h"

#include "DialogLayout.h"
#include "EntryKit.h"
#include "InputMethod.h"
#include "Pickup.h"
#include "Ui.h"
#include "WindowRegistry.h"
#include "Wire.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace pelm {

PELM_WINDOW(TqjkhztForm, qjkhztForm)

TqjkhztForm::TqjkhztForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("qjkhztForm"));
    setWindowTitle(QStringLiteral("客户状态"));

    auto* panel = new QFrame(this);
    panel->setFrameShape(QFrame::StyledPanel);
    auto* picture = new QLabel(panel);
    picture->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
    auto* text = new QLabel(QStringLiteral("当全部商品都取走后系统自动记录该客户的取件\n流程结束，结束后就不能再进来操作取件流程了。"), panel);
    text->setStyleSheet(QStringLiteral("color: blue;"));
    auto* panelLayout = new QHBoxLayout(panel);
    panelLayout->addWidget(picture);
    panelLayout->addWidget(text, 1);

    CheckBox1 = named(new QCheckBox(QStringLiteral("预约"), this), QStringLiteral("CheckBox1"));
    CheckBox2 = named(new QCheckBox(QStringLiteral("拍照"), this), QStringLiteral("CheckBox2"));
    CheckBox3 = named(new QCheckBox(QStringLiteral("选片"), this), QStringLiteral("CheckBox3"));
    CheckBox4 = named(new QCheckBox(QStringLiteral("取件"), this), QStringLiteral("CheckBox4"));
    Memo1 = named(new QPlainTextEdit(this), QStringLiteral("Memo1"));
    Memo1->setFixedHeight(90);
    BitBtn1 = makeButton(this, QStringLiteral("BitBtn1"), QStringLiteral("保存备注"));
    BitBtn2 = makeButton(this, QStringLiteral("BitBtn2"), QStringLiteral("关闭"));

    auto* flags = new QHBoxLayout;
    for (QCheckBox* c : {CheckBox1, CheckBox2, CheckBox3, CheckBox4})
        flags->addWidget(c);
    flags->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtn1);
    buttons->addSpacing(16);
    buttons->addWidget(BitBtn2);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(panel);
    layout->addLayout(flags);
    layout->addWidget(new QLabel(QStringLiteral("流程备注："), this));
    layout->addWidget(Memo1);
    layout->addLayout(buttons);
    // Holds the dialog at its size hint, so it cannot be resized; the memo's fixed height above
    // settles how much of the note is visible.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    wire(BitBtn1, &QPushButton::clicked, this, &TqjkhztForm::BitBtn1Click);
    wire(BitBtn2, &QPushButton::clicked, this, &TqjkhztForm::BitBtn2Click);
    EnterAsTab(this, true);
    FollowInputMethod({Memo1});
}

// Takes a snapshot: later changes to the order appear only after another call, which also replaces
// any unsaved text in the memo.
void TqjkhztForm::Prepare(const QString& customerNo)
{
    const OrderStatus s = OrderStatusOf(customerNo);
    CheckBox1->setChecked(s.booked);
    CheckBox2->setChecked(s.shot);
    CheckBox3->setChecked(s.selected);
    CheckBox4->setChecked(s.pickedUp);
    Memo1->setPlainText(s.note);
    // Kept together with the note just shown, so a save goes to the order the text came from.
    CustomerNo = customerNo;
}

// The dialog stays open, so the note can be changed and saved again. The confirmation follows the
// save, and an exception from SaveFlowNote would skip it.
void TqjkhztForm::BitBtn1Click()
{
    SaveFlowNote(CustomerNo, Memo1->toPlainText());
    ui::warn(this, PickupText::NoteSaved);
}

// Unsaved text is dropped without a question. The dialog result is a rejection even after a saved
// note, so it says nothing about saving.
void TqjkhztForm::BitBtn2Click()
{
    reject();
}

} // namespace pelm
