/*
 * Changes one operator's password from the old and the new one typed in. Prepare must run before
 * the dialog is shown, because it sets TargetOperator, which BitBtn1Click passes on with both
 * texts. OpenFrom does this with the operator current at that moment.
 */
#include "ChangemmForm.h"

#include "DialogLayout.h"
#include "EntryKit.h"
#include "Operators.h"
#include "Refuse.h"
#include "Session.h"
#include "Ui.h"
#include "WindowRegistry.h"
#include "Wire.h"

#include <QLineEdit>
#include <QPushButton>

namespace pelm {

PELM_WINDOW(TchangemmForm, changemmForm)

TchangemmForm::TchangemmForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("changemmForm"));
    setWindowTitle(QStringLiteral("更改密码"));

    Edit1 = makeEdit(this, QStringLiteral("Edit1"), true);
    Edit2 = makeEdit(this, QStringLiteral("Edit2"), true);
    BitBtn1 = makeButton(this, QStringLiteral("BitBtn1"), QStringLiteral("确定"));
    BitBtn2 = makeButton(this, QStringLiteral("BitBtn2"), QStringLiteral("取消"));
    layOutEntryDialog(this, {{QStringLiteral("原密码"), Edit1}, {QStringLiteral("新密码"), Edit2}}, {BitBtn1, BitBtn2});

    wire(BitBtn1, &QPushButton::clicked, this, &TchangemmForm::BitBtn1Click);
    wire(BitBtn2, &QPushButton::clicked, this, &TchangemmForm::BitBtn2Click);
    EnterAsTab(this);
    FocusHighlight({Edit1, Edit2});
}

void TchangemmForm::Prepare(const QString& targetOperator)
{
    Edit1->clear();
    Edit2->clear();
    TargetOperator = targetOperator;
}

void TchangemmForm::OpenFrom(QWidget*)
{
    TchangemmForm* f = changemmForm();
    f->Prepare(CurrentOperator);
    ui::execModal(f);
}

void TchangemmForm::BitBtn1Click()
{
    // ChangeOperatorPassword decides whether the change is allowed; a filled Check holds the
    // reason for refusing. The dialog then stays open with both texts, so they can be corrected.
    if (Check refused = ChangeOperatorPassword(TargetOperator, Edit1->text(), Edit2->text())) {
        refuse(this, *refused);
        return;
    }
    // The form is reached again through changemmForm() at the next opening, so the passwords are
    // removed from its edits once they have been used.
    Edit1->clear();
    Edit2->clear();
    accept();
}

void TchangemmForm::BitBtn2Click()
{
    reject();
}

} // namespace pelm
