/*
 * Turns up to four typed search values into a filter on the supplier data set, the same one the
 * supplier list displays. The caller therefore receives nothing back and sees the narrowed rows
 * directly. OpenFrom empties the fields before each showing, so an earlier search is not offered
 * again.
 */
#include "GhscxForm.h"

#include "DialogLayout.h"
#include "EntryKit.h"
#include "InputMethod.h"
#include "PelmarDM.h"
#include "Suppliers.h"
#include "Ui.h"
#include "WindowRegistry.h"
#include "Wire.h"

#include <QLineEdit>
#include <QPushButton>

namespace pelm {

PELM_WINDOW(TghscxForm, ghscxForm)

TghscxForm::TghscxForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ghscxForm"));
    setWindowTitle(QStringLiteral("供货商查询"));

    Edit1 = makeEdit(this, QStringLiteral("Edit1"), false, 220);
    Edit2 = makeEdit(this, QStringLiteral("Edit2"), false, 220);
    Edit3 = makeEdit(this, QStringLiteral("Edit3"), false, 220);
    Edit4 = makeEdit(this, QStringLiteral("Edit4"), false, 220);
    BitBtn1 = makeButton(this, QStringLiteral("BitBtn1"), QStringLiteral("确定"));
    BitBtn2 = makeButton(this, QStringLiteral("BitBtn2"), QStringLiteral("取消"));
    layOutEntryDialog(this,
                      {{QStringLiteral("供货商名称："), Edit1},
                       {QStringLiteral("联 系 人："), Edit2},
                       {QStringLiteral("联系电话："), Edit3},
                       {QStringLiteral("联系地址："), Edit4}},
                      {BitBtn1, BitBtn2});

    FollowInputMethod({Edit1, Edit2, Edit3, Edit4});
    wire(BitBtn1, &QPushButton::clicked, this, &TghscxForm::BitBtn1Click);
    wire(BitBtn2, &QPushButton::clicked, this, &TghscxForm::BitBtn2Click);
    EnterAsTab(this);
}

void TghscxForm::Clear()
{
    for (QLineEdit* e : {Edit1, Edit2, Edit3, Edit4})
        e->clear();
}

void TghscxForm::OpenFrom(QWidget*)
{
    TghscxForm* find = ghscxForm();
    find->Clear();
    ui::execModal(find);
}

void TghscxForm::BitBtn1Click()
{
    DataSet& list = DM().ADODS_ghs;
    // Switched off first, so that confirming with no usable value leaves the whole list showing
    // instead of the previous search.
    list.setFiltered(false);
    // The fifth value is the remark, which has no field in this window and is passed empty.
    const Filter f = SupplierFilter({Edit1->text(), Edit2->text(), Edit3->text(), Edit4->text(), QString()});
    if (!f.isEmpty()) {
        list.setFilter(f);
        list.setFiltered(true);
    }
    accept();
}

// Cancelling leaves the data set alone, so a filter already in force stays.
void TghscxForm::BitBtn2Click()
{
    reject();
}

} // namespace pelm
