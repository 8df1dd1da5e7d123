/*
 * Edits one supplier, either new or taken from the list. The caller must run PrepareAdd or
 * PrepareEdit before showing the dialog, since these fill the fields and set AddMode and
 * EditedRowId, which the save relies on. Saving goes through SaveSupplier; if that refuses, the
 * dialog stays open with the input intact, and otherwise the supplier list is refreshed and the
 * dialog accepted.
 */
#include "GhsszsForm.h"

#include "DialogLayout.h"
#include "EntryKit.h"
#include "InputMethod.h"
#include "PelmarDM.h"
#include "Refuse.h"
#include "Suppliers.h"
#include "WindowRegistry.h"
#include "Wire.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace pelm {

PELM_WINDOW(TghsszsForm, ghsszsForm)

TghsszsForm::TghsszsForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ghsszsForm"));
    setWindowTitle(QStringLiteral("供货商设置"));

    Edit1 = makeEdit(this, QStringLiteral("Edit1"), false, 260);
    Edit2 = makeEdit(this, QStringLiteral("Edit2"), false, 260);
    Edit3 = makeEdit(this, QStringLiteral("Edit3"), false, 260);
    Edit4 = makeEdit(this, QStringLiteral("Edit4"), false, 260);
    Memo1 = named(new QPlainTextEdit(this), QStringLiteral("Memo1"));
    // Lets Tab leave the memo for the next control instead of typing a tab character into the
    // remark.
    Memo1->setTabChangesFocus(true);
    Memo1->setFixedHeight(72);
    BitBtn1 = makeButton(this, QStringLiteral("BitBtn1"), QStringLiteral("保存"));
    BitBtn2 = makeButton(this, QStringLiteral("BitBtn2"), QStringLiteral("取消"));
    layOutEntryDialog(this,
                      {{QStringLiteral("供货商名称："), Edit1},
                       {QStringLiteral("联 系 人："), Edit2},
                       {QStringLiteral("联系电话："), Edit3},
                       {QStringLiteral("联系地址："), Edit4},
                       {QStringLiteral("备    注："), Memo1}},
                      {BitBtn1, BitBtn2});

    FollowInputMethod({Edit1, Edit2, Edit3, Edit4, Memo1});
    wire(BitBtn1, &QPushButton::clicked, this, &TghsszsForm::BitBtn1Click);
    wire(BitBtn2, &QPushButton::clicked, this, &TghsszsForm::BitBtn2Click);
    EnterAsTab(this, true);
}

void TghsszsForm::PrepareAdd()
{
    for (QLineEdit* e : {Edit1, Edit2, Edit3, Edit4})
        e->clear();
    Memo1->clear();
    AddMode = 1;
    EditedRowId = 0;
    // An earlier PrepareEdit leaves the name locked, and without this line a new supplier could
    // not be given one.
    Edit1->setReadOnly(false);
}

void TghsszsForm::PrepareEdit(qint64 id, const QString& name, const QString& contact, const QString& phone,
                              const QString& address, const QString& remark)
{
    Edit1->setText(name);
    Edit2->setText(contact);
    Edit3->setText(phone);
    Edit4->setText(address);
    Memo1->setPlainText(remark);
    AddMode = 0;
    EditedRowId = id;
    // The name can't be typed over while changing a supplier; setText above still works because
    // read-only stops only the user's input.
    Edit1->setReadOnly(true);
}

void TghsszsForm::BitBtn1Click()
{
    // Taken once, so the save and the later search use the same values.
    const Supplier typed{Edit1->text(), Edit2->text(), Edit3->text(), Edit4->text(), Memo1->toPlainText()};
    if (auto r = SaveSupplier(AddMode == 1, EditedRowId, typed)) {
        refuse(this, *r);
        return;
    }
    // The list shows the saved supplier; a find filter in force stays in force.
    DataSet& list = DM().ADODS_ghs;
    // With the list closed there is no view to refresh, and the save is complete without it.
    if (list.isOpen()) {
        list.requery();
        // SaveSupplier hands back no id, so the row is found by name, without the blanks around
        // it. It must come after the requery, or a new supplier would not be among the rows.
        list.locate(QStringLiteral("供货商名称"), typed.name.trimmed());
    }
    accept();
}

// Leaves without saving; the fields need no clearing, as the next preparation overwrites them all.
void TghsszsForm::BitBtn2Click()
{
    reject();
}

} // namespace pelm
