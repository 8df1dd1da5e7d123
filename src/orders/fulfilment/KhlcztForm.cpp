/*
 * Builds the dialog that logs eight production steps of one order and lets its progress note be
 * edited. OpenForOrder is the way in: it reads the order, clears what an earlier order left in the
 * controls, fills in and locks the steps already written, then stores the customer number and
 * shows the dialog modally. While it is open, the step buttons lead to StepSave and the note
 * button to BitBtn9Click, and both write to the stored CustomerNo. Each save is written at once,
 * so closing the dialog takes nothing back.
 */
#include "KhlcztForm.h"

#include "DialogLayout.h"
#include "EntryKit.h"
#include "GridKit.h"
#include "InputMethod.h"
#include "OrderContext.h"
#include "ProductionSteps.h"
#include "Refuse.h"
#include "SelectionOrder.h"
#include "Ui.h"
#include "WindowRegistry.h"
#include "Wire.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace pelm {

PELM_WINDOW(TkhlcztForm, khlcztForm)

TkhlcztForm::TkhlcztForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("khlcztForm"));
    setWindowTitle(QStringLiteral("客户流程及状态"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    auto* steps = new QGridLayout;
    steps->setHorizontalSpacing(8);
    steps->setVerticalSpacing(6);
    // Index i counts from 0 while the object names count from 1: i = 0 gives ComboBox1, DateEdit1
    // and BitBtn1 in grid row 0. The three arrays hold eight entries and the wiring below uses
    // indexes 0 to 7, so kProductionSteps must have exactly eight entries.
    for (std::size_t i = 0; i < kProductionSteps.size(); ++i) {
        const int n = static_cast<int>(i) + 1;
        ComboBoxes[i] = new QComboBox(this);
        ComboBoxes[i]->setObjectName(QStringLiteral("ComboBox%1").arg(n));
        ComboBoxes[i]->setMinimumWidth(120);
        DateEdits[i] = new DateEdit(this);
        DateEdits[i]->setObjectName(QStringLiteral("DateEdit%1").arg(n));
        DateEdits[i]->setMinimumWidth(110);
        SaveButtons[i] = makeButton(this, QStringLiteral("BitBtn%1").arg(n), QStringLiteral("保存"));
        steps->addWidget(new QLabel(QString::fromUtf8(kProductionSteps[i].label), this), n - 1, 0, Qt::AlignRight);
        steps->addWidget(ComboBoxes[i], n - 1, 1);
        steps->addWidget(DateEdits[i], n - 1, 2);
        steps->addWidget(SaveButtons[i], n - 1, 3);
    }

    CheckBox1 = new QCheckBox(QStringLiteral("预约"), this);
    CheckBox2 = new QCheckBox(QStringLiteral("拍照"), this);
    CheckBox3 = new QCheckBox(QStringLiteral("选片"), this);
    CheckBox4 = new QCheckBox(QStringLiteral("取件"), this);
    auto* flags = new QHBoxLayout;
    int box = 1;
    for (QCheckBox* c : {CheckBox1, CheckBox2, CheckBox3, CheckBox4}) {
        c->setObjectName(QStringLiteral("CheckBox%1").arg(box++));
        c->setAttribute(Qt::WA_TransparentForMouseEvents);  // the flags are shown, not edited
        // Ignoring the mouse is not enough: with the focus on a box the space bar would still
        // toggle it.
        c->setFocusPolicy(Qt::NoFocus);
        flags->addWidget(c);
    }
    flags->addStretch();

    Memo1 = named(new QPlainTextEdit(this), QStringLiteral("Memo1"));
    Memo1->setFixedHeight(70);
    BitBtn9 = makeButton(this, QStringLiteral("BitBtn9"), QStringLiteral("保存备注"));
    BitBtn10 = makeButton(this, QStringLiteral("BitBtn10"), QStringLiteral("关闭"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtn9);
    buttons->addSpacing(20);
    buttons->addWidget(BitBtn10);
    buttons->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 14, 20, 14);
    layout->addLayout(steps);
    layout->addSpacing(6);
    layout->addLayout(flags);
    layout->addWidget(new QLabel(QStringLiteral("流程备注："), this));
    layout->addWidget(Memo1);
    layout->addLayout(buttons);
    // The dialog keeps the size its layout asks for, so the user can't stretch it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The array index here must equal the number the slot hands to StepSave, as in SaveButtons[2],
    // BitBtn3Click, StepSave(2). A mismatch would save another row's employee and day.
    wire(SaveButtons[0], &QPushButton::clicked, this, &TkhlcztForm::BitBtn1Click);
    wire(SaveButtons[1], &QPushButton::clicked, this, &TkhlcztForm::BitBtn2Click);
    wire(SaveButtons[2], &QPushButton::clicked, this, &TkhlcztForm::BitBtn3Click);
    wire(SaveButtons[3], &QPushButton::clicked, this, &TkhlcztForm::BitBtn4Click);
    wire(SaveButtons[4], &QPushButton::clicked, this, &TkhlcztForm::BitBtn5Click);
    wire(SaveButtons[5], &QPushButton::clicked, this, &TkhlcztForm::BitBtn6Click);
    wire(SaveButtons[6], &QPushButton::clicked, this, &TkhlcztForm::BitBtn7Click);
    wire(SaveButtons[7], &QPushButton::clicked, this, &TkhlcztForm::BitBtn8Click);
    wire(BitBtn9, &QPushButton::clicked, this, &TkhlcztForm::BitBtn9Click);
    wire(BitBtn10, &QPushButton::clicked, this, &TkhlcztForm::BitBtn10Click);
    FollowInputMethod({Memo1});
    // Enter moves on everywhere, in the note too.
    EnterAsTab(this, false);
}

// Everything that can stop the opening comes before the form is touched: first the empty number,
// then the order lookup.
void TkhlcztForm::OpenForOrder(QWidget* from, const QString& customerNo)
{
    if (customerNo.isEmpty()) {
        // The refusal names Edit1 as the field to return to, so the window is searched for such a
        // child first. A null `from`, or a window without that field, gets the message alone.
        if (from && from->findChild<QWidget*>(QStringLiteral("Edit1")))
            refuse(from, Refusal{SelectionText::LoadFirst, Icon::Exclamation, QStringLiteral("Edit1"), {}});
        else
            ui::warn(from, SelectionText::LoadFirst);
        return;
    }
    const Record order = RequireOrder(customerNo.trimmed());

    TkhlcztForm* f = khlcztForm();
    // All rows are reset to open before the written ones are locked again. Without this, a step
    // locked for the previous order would stay locked for this one and show its old date.
    for (std::size_t i = 0; i < f->ComboBoxes.size(); ++i) {
        FillStaffList(f->ComboBoxes[i]);
        f->DateEdits[i]->setDate(QDate());
        f->SaveButtons[i]->setEnabled(true);
    }
    f->CheckBox1->setChecked(order.boolean(QStringLiteral("预约")));
    f->CheckBox2->setChecked(order.boolean(QStringLiteral("拍照")));
    f->CheckBox3->setChecked(order.boolean(QStringLiteral("选片")));
    f->CheckBox4->setChecked(order.boolean(QStringLiteral("取件")));
    f->Memo1->setPlainText(order.text(QStringLiteral("备注信息")));

    // An order without a step row keeps all eight steps open. With one, each written step is
    // locked, while the unwritten ones keep the empty state set above.
    if (const std::optional<Record> stepRow = StepRowOf(customerNo)) {
        const std::array<StepState, 8> steps = StepsOf(*stepRow);
        for (std::size_t i = 0; i < steps.size(); ++i) {
            if (!steps[i].written)
                continue;
            // A name no longer on the staff list shows no selection; the step stays locked.
            f->ComboBoxes[i]->setCurrentIndex(f->ComboBoxes[i]->findText(steps[i].employee, Qt::MatchExactly));
            f->DateEdits[i]->setDate(steps[i].date);
            f->SaveButtons[i]->setEnabled(false);
        }
    }
    // Must be set before the modal call, which returns after the dialog is closed: the saves made
    // in between take their order from this member.
    f->CustomerNo = customerNo;
    ui::execModal(f);
}

// Saves one step, counted from 0, in the order check, confirmation, write, lock. A refusal or a
// declined confirmation leaves the entries and the button as they were, so the user can correct
// them and try again.
void TkhlcztForm::StepSave(int step)
{
    const std::size_t i = static_cast<std::size_t>(step);
    QComboBox* employee = ComboBoxes[i];
    // With no list entry selected the name is passed as empty, so text that is not a chosen entry
    // never reaches the check or the write.
    const QString name = employee->currentIndex() >= 0 ? employee->currentText() : QString();
    const QDate day = DateEdits[i]->date();
    if (Check refused = CheckStepSave(step, name, day)) {
        refuse(this, *refused);
        return;
    }
    if (!ui::confirm(this, StepText::ConfirmSave))
        return;
    SaveProductionStep(CustomerNo, step, name, day);
    // Locked after the write has returned: if the write throws, the step stays open for another
    // try.
    SaveButtons[i]->setEnabled(false);
}

// The slot names count from 1 and StepSave from 0, so BitBtn8Click passes 7, the last index.
void TkhlcztForm::BitBtn1Click() { StepSave(0); }
void TkhlcztForm::BitBtn2Click() { StepSave(1); }
void TkhlcztForm::BitBtn3Click() { StepSave(2); }
void TkhlcztForm::BitBtn4Click() { StepSave(3); }
void TkhlcztForm::BitBtn5Click() { StepSave(4); }
void TkhlcztForm::BitBtn6Click() { StepSave(5); }
void TkhlcztForm::BitBtn7Click() { StepSave(6); }
void TkhlcztForm::BitBtn8Click() { StepSave(7); }

// Unlike a step, the note is passed on without a check or a confirmation and its button stays
// enabled, so it can be saved repeatedly, also as an empty text.
void TkhlcztForm::BitBtn9Click()
{
    SaveOrderNote(CustomerNo, Memo1->toPlainText());
    ui::warn(this, StepText::NoteSaved);
}

// Note text not saved by now is lost, as the next OpenForOrder fills the memo from the order
// again.
void TkhlcztForm::BitBtn10Click()
{
    reject();
}

} // namespace pelm
