/*
 * Lets another operator take over the running program. Opening refills the operator list and
 * clears the password before the dialog goes modal; the log-in button then has the operator rules
 * check name and password. Only when they raise no refusal do the current operator and the main
 * window's panel change, and the dialog close.
 */
#include "ReloginForm.h"

#include "DialogLayout.h"
#include "EntryKit.h"
#include "MainForm.h"
#include "Operators.h"
#include "PelmarDM.h"
#include "Refuse.h"
#include "Session.h"
#include "Ui.h"
#include "WindowRegistry.h"
#include "Wire.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace pelm {

PELM_WINDOW(TreloginForm, reloginForm)

TreloginForm::TreloginForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("reloginForm"));
    setWindowTitle(QStringLiteral("换班登陆"));

    ComboBox1 = makeComboBox(this, QStringLiteral("ComboBox1"));
    ComboBox1->setEditable(false);
    ComboBox1->setMinimumWidth(180);
    Edit1 = makeEdit(this, QStringLiteral("Edit1"), true);
    BitBtn1 = makeButton(this, QStringLiteral("BitBtn1"), QStringLiteral("登陆"));
    BitBtn2 = makeButton(this, QStringLiteral("BitBtn2"), QStringLiteral("取消"));
    layOutEntryDialog(this, {{QStringLiteral("操作人员"), ComboBox1}, {QStringLiteral("用户密码"), Edit1}}, {BitBtn1, BitBtn2});

    wire(BitBtn1, &QPushButton::clicked, this, &TreloginForm::BitBtn1Click);
    wire(BitBtn2, &QPushButton::clicked, this, &TreloginForm::BitBtn2Click);
    // activated fires only for a choice made by the user, so filling the list in code does not
    // move the focus.
    wire(ComboBox1, &QComboBox::activated, this, [this] { Edit1->setFocus(); });
    EnterAsTab(this);
}

void TreloginForm::FillOperatorList()
{
    ComboBox1->clear();
    ComboBox1->addItems(DM().readList(ListSql::OperatorNames));
    // With no operators the index is -1, which the log-in button turns into an empty name.
    ComboBox1->setCurrentIndex(ComboBox1->count() > 0 ? 0 : -1);
    Edit1->clear();
}

void TreloginForm::OpenFrom(QWidget*)
{
    TreloginForm* f = reloginForm();
    f->FillOperatorList();
    ui::execModal(f);
}

void TreloginForm::BitBtn1Click()
{
    // No name chosen is no such operator.
    const QString name = ComboBox1->currentIndex() >= 0 ? ComboBox1->currentText() : QString();
    // The refusal leaves the dialog open and CurrentOperator unchanged, so the previous operator
    // stays in charge until a check succeeds.
    if (Check refused = ChangeShiftOperator(name, Edit1->text())) {
        refuse(this, *refused);
        return;
    }
    CurrentOperator = name;
    mainForm()->SetOperatorPanel(QStringLiteral(" 操作人员：") + name);
    Edit1->clear();
    accept();
}

void TreloginForm::BitBtn2Click()
{
    reject();
}

} // namespace pelm
