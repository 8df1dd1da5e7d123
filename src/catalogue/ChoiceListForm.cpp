/*
 * Runs a small list editor for derived windows, which supply the caption, label, data set and
 * table description. Reset opens the list in add mode; taking an entry from the grid switches to
 * changing it, and the save button acts according to AddMode. Writes go through SaveChoiceEntry
 * and DeleteChoiceEntry, after which the list is queried again and the cursor placed. Ending the
 * dialog closes the list, so Reset has to come before each showing.
 */
#include "ChoiceListForm.h"

#include "DialogLayout.h"
#include "GridKit.h"
#include "InputMethod.h"
#include "PelmarDM.h"
#include "Refuse.h"
#include "SettingLists.h"
#include "Ui.h"
#include "Wire.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace pelm {

// Neither list nor table is copied: the window keeps a pointer and a reference, so both must
// outlive it.
ChoiceListForm::ChoiceListForm(const QString& caption, const QString& label, DataSet* list, const ChoiceList& table,
                               QWidget* parent)
    : QDialog(parent), list_(list), table_(table)
{
    setWindowTitle(caption);

    DBGrid1 = makeGrid(this, QStringLiteral("DBGrid1"));
    Label1 = named(new QLabel(label, this), QStringLiteral("Label1"));
    Edit1 = makeEdit(this, QStringLiteral("Edit1"), false, 160);
    BitBtn1 = makeButton(this, QStringLiteral("BitBtn1"), QStringLiteral("添加"));
    BitBtn2 = makeButton(this, QStringLiteral("BitBtn2"), QStringLiteral("修改"));
    BitBtn3 = makeButton(this, QStringLiteral("BitBtn3"), QStringLiteral("删除"));
    BitBtn4 = makeButton(this, QStringLiteral("BitBtn4"), QStringLiteral("保存"));

    setupGrid(DBGrid1, list_);
    setColumnWidths(DBGrid1, {0, 130});
    // Comes to 166: the 130 of the second column and 36 more. Change it together with the widths
    // above.
    DBGrid1->setMinimumWidth(130 + 12 + 24);

    auto* entry = new QHBoxLayout;
    entry->addWidget(Label1);
    entry->addWidget(Edit1, 1);
    auto* right = new QVBoxLayout;
    right->addLayout(entry);
    right->addSpacing(12);
    for (QPushButton* b : {BitBtn1, BitBtn2, BitBtn3, BitBtn4})
        right->addWidget(b);
    right->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(DBGrid1);
    layout->addLayout(right, 1);
    resize(440, 300);

    FollowInputMethod({Edit1});
    wire(DBGrid1, &QTableView::clicked, this, &ChoiceListForm::DBGrid1CellClick);
    wire(BitBtn1, &QPushButton::clicked, this, &ChoiceListForm::BitBtn1Click);
    wire(BitBtn2, &QPushButton::clicked, this, &ChoiceListForm::BitBtn2Click);
    wire(BitBtn3, &QPushButton::clicked, this, &ChoiceListForm::BitBtn3Click);
    wire(BitBtn4, &QPushButton::clicked, this, &ChoiceListForm::BitBtn4Click);
}

void ChoiceListForm::Reset()
{
    list_->close();
    list_->open();
    Edit1->clear();
    AddMode = 1;
    EditedRowId = 0;
}

// The text column comes from table_, but 编号 is fixed, so each list used here must have that
// column.
bool ChoiceListForm::takeCurrent()
{
    if (!list_->isOpen() || list_->isEmpty() || list_->eof())
        return false;
    const Record entry = list_->current();
    Edit1->setText(entry.text(table_.column));
    EditedRowId = entry.integer(QStringLiteral("编号"));
    AddMode = 0;
    return true;
}

void ChoiceListForm::DBGrid1CellClick()
{
    takeCurrent();
}

void ChoiceListForm::BitBtn1Click()
{
    Edit1->clear();
    AddMode = 1;
    Edit1->setFocus();
}

void ChoiceListForm::BitBtn2Click()
{
    if (takeCurrent())
        Edit1->setFocus();
}

void ChoiceListForm::BitBtn3Click()
{
    if (!list_->isOpen() || list_->isEmpty() || list_->eof())
        return;
    const int row = list_->currentRow();
    DeleteChoiceEntry(table_, list_->current().integer(QStringLiteral("编号")));
    list_->requery();
    // The entry after the deleted one takes its place. Deleting the last of three, row 2, gives
    // qMin(2, 1), so the cursor moves to 1.
    list_->moveTo(qMin(row, list_->recordCount() - 1));
}

void ChoiceListForm::BitBtn4Click()
{
    const bool adding = AddMode == 1;
    qint64 saved = 0;
    if (auto r = SaveChoiceEntry(table_, adding, EditedRowId, Edit1->text(), &saved)) {
        refuse(this, *r);
        return;
    }
    list_->requery();
    // Must follow the requery, since a newly added entry is not in the rows read before it.
    list_->locate(QStringLiteral("编号"), saved);
    if (adding) {
        Edit1->clear();
        Edit1->setFocus();
    }
    ui::warn(this, ListText::Saved);
}

void ChoiceListForm::FormClose()
{
    list_->close();
}

// Accepting, rejecting and closing by the frame all end here, so the list needs closing in this
// one place.
void ChoiceListForm::done(int r)
{
    FormClose();
    QDialog::done(r);
}

} // namespace pelm
