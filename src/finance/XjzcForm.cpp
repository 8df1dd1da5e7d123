/*
 * Takes one petty-cash expense and saves it. Open() resets the fields through Prepare() and runs
 * the dialog modally. The save button packs the fields into a CashExpense and has it checked; a
 * refusal is shown and the dialog stays open, otherwise the expense is saved and the dialog
 * accepted. The close button rejects without saving.
 */
#include "XjzcForm.h"

#include "DialogLayout.h"
#include "EntryKit.h"
#include "Expenses.h"
#include "InputMethod.h"
#include "Refuse.h"
#include "Ui.h"
#include "WindowRegistry.h"
#include "Wire.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace pelm {

PELM_WINDOW(TxjzcForm, xjzcForm)

TxjzcForm::TxjzcForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("xjzcForm"));
    setWindowTitle(QStringLiteral("现金支出"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);

    Edit1 = makeEdit(this, QStringLiteral("Edit1"));
    CurrencyEdit1 = makeMoneyEdit(this, QStringLiteral("CurrencyEdit1"));
    Edit2 = makeEdit(this, QStringLiteral("Edit2"));
    DateEdit1 = makeDateEdit(this, QStringLiteral("DateEdit1"));
    BitBtn1 = makeButton(this, QStringLiteral("BitBtn1"), QStringLiteral("保存"));
    BitBtn2 = makeButton(this, QStringLiteral("BitBtn2"), QStringLiteral("关闭"));
    // Each call puts its second widget right after its first, so a field added in between has to
    // be linked to both neighbours.
    setTabOrder(Edit1, CurrencyEdit1);
    setTabOrder(CurrencyEdit1, Edit2);
    setTabOrder(Edit2, DateEdit1);
    setTabOrder(DateEdit1, BitBtn1);
    setTabOrder(BitBtn1, BitBtn2);

    auto* hint = new QGroupBox(QStringLiteral("使用提示"), this);
    auto* hintText = new QLabel(QStringLiteral("只要现金是从公款支出的都要做详细记录，\n比如中午买盒饭。该数据直接进入日财务\n报表，做支出统计。"), hint);
    hintText->setStyleSheet(QStringLiteral("color: rgb(0,0,255);"));
    auto* hl = new QVBoxLayout(hint);
    hl->addWidget(hintText);

    auto* entry = new QGroupBox(QStringLiteral("支出明细"), this);
    auto* grid = new QGridLayout(entry);
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(10);
    int row = 0;
    // The loop's element type is deduced from the first entry, which is why that one alone spells
    // out the pair type. The order here is the order of the grid rows.
    for (const auto& [caption, field] : {std::pair<QString, QWidget*>{QStringLiteral("支出原因"), Edit1},
                                         {QStringLiteral("支出金额"), CurrencyEdit1},
                                         {QStringLiteral("支款人"), Edit2},
                                         {QStringLiteral("支出日期"), DateEdit1}}) {
        grid->addWidget(new QLabel(caption, entry), row, 0);
        grid->addWidget(field, row, 1);
        ++row;
    }
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(BitBtn1);
    buttons->addSpacing(16);
    buttons->addWidget(BitBtn2);
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(hint);
    layout->addWidget(entry);
    layout->addLayout(buttons);
    // Holds the dialog at the size its layout asks for, so it grows with its content but cannot be
    // resized by hand.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    EnterAsTab(this);

    FollowInputMethod({Edit1, Edit2});

    wire(BitBtn1, &QPushButton::clicked, this, &TxjzcForm::BitBtn1Click);
    wire(BitBtn2, &QPushButton::clicked, this, &TxjzcForm::BitBtn2Click);
}

void TxjzcForm::Prepare()
{
    Edit1->clear();
    Edit2->clear();
    CurrencyEdit1->setValue(Money());
    DateEdit1->setDate(ui::today());
}

void TxjzcForm::Open()
{
    Prepare();
    ui::execModal(this);
}

void TxjzcForm::BitBtn1Click()
{
    // The fields are read once, so the values checked are exactly the values saved.
    const CashExpense e{Edit1->text(), CurrencyEdit1->value(), Edit2->text(), DateEdit1->text()};
    if (auto r = CheckCashExpense(e)) {
        refuse(this, *r);
        return;
    }
    // Should saving throw, neither the success message nor accept() is reached.
    SaveCashExpense(e);
    ui::warn(this, QStringLiteral("现金支出保存完毕！"));
    accept();
}

void TxjzcForm::BitBtn2Click()
{
    reject();
}

} // namespace pelm
