/*
 * Takes one expense, made of an item name, an amount and a date, and stores it through
 * SaveFixedExpense. The opener calls Prepare with the item's name before each showing. The name
 * field is then locked to that item until the check box is ticked, which frees it for a typed
 * name. Saving checks the input first; a refusal keeps the dialog open with its contents, while
 * success closes it with accept.
 */
#include "GdfyzcForm.h"

#include "DialogLayout.h"
#include "EntryKit.h"
#include "Expenses.h"
#include "InputMethod.h"
#include "Refuse.h"
#include "Ui.h"
#include "WindowRegistry.h"
#include "Wire.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace pelm {

PELM_WINDOW(TgdfyzcForm, gdfyzcForm)

TgdfyzcForm::TgdfyzcForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("gdfyzcForm"));
    setWindowTitle(QStringLiteral("录入项目支出"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);

    Edit1 = makeEdit(this, QStringLiteral("Edit1"));
    CurrencyEdit1 = makeMoneyEdit(this, QStringLiteral("CurrencyEdit1"));
    DateEdit1 = makeDateEdit(this, QStringLiteral("DateEdit1"));
    CheckBox1 = named(new QCheckBox(QStringLiteral("自定义项目"), this), QStringLiteral("CheckBox1"));
    BitBtn1 = makeButton(this, QStringLiteral("BitBtn1"), QStringLiteral("保存"));
    BitBtn2 = makeButton(this, QStringLiteral("BitBtn2"), QStringLiteral("关闭"));
    // The dialog opens on the amount: the item comes from the list.
    setTabOrder(CurrencyEdit1, DateEdit1);
    setTabOrder(DateEdit1, BitBtn1);
    setTabOrder(BitBtn1, BitBtn2);
    setTabOrder(BitBtn2, Edit1);
    // The item field and its check box come last in the tab order, since the usual entry needs
    // just an amount and a date.
    setTabOrder(Edit1, CheckBox1);

    auto* group = new QGroupBox(QStringLiteral("录入项目支出金额"), this);
    auto* grid = new QGridLayout(group);
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(10);
    grid->addWidget(new QLabel(QStringLiteral("项目："), group), 0, 0);
    grid->addWidget(Edit1, 0, 1);
    grid->addWidget(CheckBox1, 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("金额："), group), 1, 0);
    grid->addWidget(CurrencyEdit1, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("日期："), group), 2, 0);
    grid->addWidget(DateEdit1, 2, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(BitBtn1);
    buttons->addSpacing(16);
    buttons->addWidget(BitBtn2);
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addLayout(buttons);
    // The window takes its size from the layout and cannot be resized, so no pixel size has to be
    // kept in step with the controls.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    EnterAsTab(this);

    FollowInputMethod({Edit1});

    wire(CheckBox1, &QCheckBox::toggled, this, &TgdfyzcForm::CheckBox1Click);
    wire(BitBtn1, &QPushButton::clicked, this, &TgdfyzcForm::BitBtn1Click);
    wire(BitBtn2, &QPushButton::clicked, this, &TgdfyzcForm::BitBtn2Click);
}

// Shared by Prepare and by unticking the box. It reads PresetItemName, so that must be set
// beforehand; text typed in the field is replaced.
void TgdfyzcForm::showPresetItem()
{
    Edit1->setReadOnly(true);
    Edit1->setStyleSheet(QStringLiteral("background: rgb(240,251,255); color: navy;"));
    Edit1->setText(PresetItemName);
}

void TgdfyzcForm::Prepare(const QString& itemName)
{
    PresetItemName = itemName;
    {
        // Without the blocker, unticking a box left ticked by the last use would also run
        // CheckBox1Click. An already unticked box emits no toggled at all, so the preset is shown
        // by the explicit call below in both cases.
        const QSignalBlocker quiet(CheckBox1);
        CheckBox1->setChecked(false);
    }
    showPresetItem();
    CurrencyEdit1->setValue(Money());
    DateEdit1->setDate(ui::today());
    CurrencyEdit1->setFocus();
}

void TgdfyzcForm::CheckBox1Click()
{
    if (CheckBox1->isChecked()) {
        Edit1->setReadOnly(false);
        Edit1->setStyleSheet(QString());
        // The preset name is removed from the field but stays in PresetItemName, from where
        // unticking brings it back.
        Edit1->clear();
    } else {
        showPresetItem();
    }
}

void TgdfyzcForm::BitBtn1Click()
{
    // The fields are read once into e, so the values checked are exactly the values saved. The
    // date is passed on as the text shown in its field.
    const FixedExpense e{Edit1->text(), CurrencyEdit1->value(), DateEdit1->text()};
    if (auto r = CheckFixedExpense(e)) {
        refuse(this, *r);
        return;
    }
    SaveFixedExpense(e);
    ui::warn(this, QStringLiteral("费用支出保存完毕！"));
    // Reached only after saving; the item list underneath stays open for another expense.
    accept();
}

void TgdfyzcForm::BitBtn2Click()
{
    reject();
}

} // namespace pelm
