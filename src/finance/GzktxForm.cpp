/*
 * Lets the user change four amounts of one wage row while two performance figures are shown for
 * reference. The opener calls Prepare with the row, which copies its values into the fields and
 * remembers the employee's name. Saving hands that name and the four editable amounts to
 * AdjustWage; cancelling calls reject and changes nothing.
 */
#include "GzktxForm.h"

#include "DialogLayout.h"
#include "EntryKit.h"
#include "Ui.h"
#include "WageSheet.h"
#include "WindowRegistry.h"
#include "Wire.h"

#include <QPushButton>

namespace pelm {

PELM_WINDOW(TgzktxForm, gzktxForm)

namespace {

// Builds an amount field that accepts negative values. A field that is not editable also refuses
// focus, so the keyboard moves past it, and gets a yellow background to set it apart.
CurrencyEdit* amountEdit(QWidget* parent, const QString& name, bool editable)
{
    auto* e = makeMoneyEdit(parent, name);
    e->setNegativeAllowed(true);
    if (!editable) {
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
        e->setStyleSheet(QStringLiteral("background: rgb(255,255,200);"));
    }
    return e;
}

} // namespace

TgzktxForm::TgzktxForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("gzktxForm"));
    setWindowTitle(QStringLiteral("工资项目可调项"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);

    CurrencyEdit1 = amountEdit(this, QStringLiteral("CurrencyEdit1"), false);
    CurrencyEdit2 = amountEdit(this, QStringLiteral("CurrencyEdit2"), true);
    CurrencyEdit3 = amountEdit(this, QStringLiteral("CurrencyEdit3"), false);
    CurrencyEdit4 = amountEdit(this, QStringLiteral("CurrencyEdit4"), true);
    CurrencyEdit5 = amountEdit(this, QStringLiteral("CurrencyEdit5"), true);
    CurrencyEdit6 = amountEdit(this, QStringLiteral("CurrencyEdit6"), true);
    BitBtn1 = makeButton(this, QStringLiteral("BitBtn1"), QStringLiteral("保存"));
    BitBtn2 = makeButton(this, QStringLiteral("BitBtn2"), QStringLiteral("取消"));
    // The labels match the column names Prepare reads, in the same order, so a reordering has to
    // be followed there and in BitBtn1Click.
    layOutEntryDialog(this,
                      {{QStringLiteral("一次业绩："), CurrencyEdit1},
                       {QStringLiteral("一次提成："), CurrencyEdit2},
                       {QStringLiteral("二次业绩："), CurrencyEdit3},
                       {QStringLiteral("二次提成："), CurrencyEdit4},
                       {QStringLiteral("加班费："), CurrencyEdit5},
                       {QStringLiteral("考勤(旷工)："), CurrencyEdit6}},
                      {BitBtn1, BitBtn2});
    EnterAsTab(this);

    wire(BitBtn1, &QPushButton::clicked, this, &TgzktxForm::BitBtn1Click);
    wire(BitBtn2, &QPushButton::clicked, this, &TgzktxForm::BitBtn2Click);
}

void TgzktxForm::Prepare(const Record& wageRow)
{
    // The name has to come from the same row as the amounts, since it is what BitBtn1Click uses to
    // say whose wages change.
    EmployeeName = wageRow.text(QStringLiteral("员工姓名"));
    CurrencyEdit1->setValue(wageRow.money(QStringLiteral("一次业绩")));
    CurrencyEdit2->setValue(wageRow.money(QStringLiteral("一次提成")));
    CurrencyEdit3->setValue(wageRow.money(QStringLiteral("二次业绩")));
    CurrencyEdit4->setValue(wageRow.money(QStringLiteral("二次提成")));
    CurrencyEdit5->setValue(wageRow.money(QStringLiteral("加班费")));
    CurrencyEdit6->setValue(wageRow.money(QStringLiteral("考勤(旷工)")));
}

void TgzktxForm::BitBtn1Click()
{
    // The four amounts go by position: first commission, second commission, overtime, absence.
    // They share one type, so a swapped pair would still compile. Fields 1 and 3 are left out
    // because they are display only.
    AdjustWage(EmployeeName, {CurrencyEdit2->value(), CurrencyEdit4->value(), CurrencyEdit5->value(), CurrencyEdit6->value()});
    accept();
}

void TgzktxForm::BitBtn2Click()
{
    reject();
}

} // namespace pelm
