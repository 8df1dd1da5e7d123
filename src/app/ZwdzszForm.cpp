/*
 * Maintains the list of staff positions, each with a discount limit and a right to give goods
 * away. The grid and the methods share the data module's ADODS_zwxx, opened by Prepare and closed
 * by done. AddMode decides what saving means: 1 adds a position, 0 changes the list's current row.
 * Loading a row sets 0; Prepare and the add button set 1. After a save or a deletion the list is
 * closed and reopened, and then placed on a fitting row.
 */
#include "ZwdzszForm.h"

#include "DialogLayout.h"
#include "EntryKit.h"
#include "GridKit.h"
#include "InputMethod.h"
#include "PelmarDM.h"
#include "Positions.h"
#include "Refuse.h"
#include "Ui.h"
#include "WindowRegistry.h"
#include "Wire.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace pelm {

PELM_WINDOW(TzwdzszForm, zwdzszForm)

TzwdzszForm::TzwdzszForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("zwdzszForm"));
    setWindowTitle(QStringLiteral("职位与打折权限设置"));

    DBGrid1 = makeGrid(this, QStringLiteral("DBGrid1"), &DM().ADODS_zwxx, {0, 90, 90, 0});
    DBGrid1->setMinimumWidth(230);

    Edit1 = named(new QLineEdit(this), QStringLiteral("Edit1"));
    Edit2 = named(new QLineEdit(this), QStringLiteral("Edit2"));
    installDigitFilter(Edit2, QLatin1Char('.'));
    // Without this the form's eventFilter would not see the field lose the focus.
    Edit2->installEventFilter(this);
    CheckBox1 = named(new QCheckBox(QStringLiteral("免费赠送商品权限"), this), QStringLiteral("CheckBox1"));
    BitBtn1 = makeButton(this, QStringLiteral("BitBtn1"), QStringLiteral("增加"));
    BitBtn2 = makeButton(this, QStringLiteral("BitBtn2"), QStringLiteral("修改"));
    BitBtn3 = makeButton(this, QStringLiteral("BitBtn3"), QStringLiteral("删除"));
    BitBtn4 = makeButton(this, QStringLiteral("BitBtn4"), QStringLiteral("保存"));
    BitBtn5 = makeButton(this, QStringLiteral("BitBtn5"), QStringLiteral("关闭"));

    auto* fields = new QGridLayout;
    fields->addWidget(new QLabel(QStringLiteral("职    位："), this), 0, 0);
    fields->addWidget(Edit1, 0, 1);
    fields->addWidget(new QLabel(QStringLiteral("打折权限："), this), 1, 0);
    fields->addWidget(Edit2, 1, 1);
    fields->addWidget(CheckBox1, 2, 1);
    auto* note = new QLabel(QStringLiteral("如果打折权限输入为0就是不限制打折价格，可以任意，"
                                           "通常老板才有这个最高权限。输入为1表示不可以打折。（注：0.9即九折）"),
                            this);
    note->setWordWrap(true);
    QPalette blue = note->palette();
    blue.setColor(QPalette::WindowText, QColor(0, 0, 160));
    note->setPalette(blue);
    fields->addWidget(note, 3, 0, 1, 2);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {BitBtn1, BitBtn2, BitBtn3, BitBtn4, BitBtn5})
        buttons->addWidget(b);
    auto* right = new QVBoxLayout;
    right->addLayout(fields);
    right->addStretch(1);
    right->addLayout(buttons);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(DBGrid1);
    layout->addLayout(right, 1);
    resize(640, 320);

    EnterAsTab(this);
    FollowInputMethod({Edit1});
    pelm::wire(BitBtn1, &QPushButton::clicked, this, &TzwdzszForm::BitBtn1Click);
    pelm::wire(BitBtn2, &QPushButton::clicked, this, &TzwdzszForm::BitBtn2Click);
    pelm::wire(BitBtn3, &QPushButton::clicked, this, &TzwdzszForm::BitBtn3Click);
    pelm::wire(BitBtn4, &QPushButton::clicked, this, &TzwdzszForm::BitBtn4Click);
    pelm::wire(BitBtn5, &QPushButton::clicked, this, &TzwdzszForm::BitBtn5Click);
    pelm::wire(DBGrid1, &QTableView::clicked, this, &TzwdzszForm::DBGrid1CellClick);
}

void TzwdzszForm::Prepare()
{
    DataSet& list = DM().ADODS_zwxx;
    // Closing first makes the open read the table afresh.
    list.close();
    list.open();
    CentreColumnTitles(DBGrid1);
    clearFields();
    AddMode = 1;
}

void TzwdzszForm::clearFields()
{
    Edit1->clear();
    Edit2->clear();
    CheckBox1->setChecked(false);
}

// Copies the list's current row into the fields and switches to changing it. With no current row
// it returns false and leaves both the fields and AddMode as they were.
bool TzwdzszForm::loadCurrentRow()
{
    DataSet& list = DM().ADODS_zwxx;
    if (!list.isOpen() || list.isEmpty() || list.eof())
        return false;
    const Record row = list.current();
    Edit1->setText(row.text(QStringLiteral("职位")));
    // Shown with two decimals, so 0.9 reads 0.90.
    Edit2->setText(QString::number(row.real(QStringLiteral("打折权限")), 'f', 2));
    CheckBox1->setChecked(row.boolean(QStringLiteral("赠送商品")));
    AddMode = 0;
    return true;
}

void TzwdzszForm::reopenAt(qint64 row)
{
    DataSet& list = DM().ADODS_zwxx;
    list.close();
    list.open();
    // Reopening loses the place in the list, so the row is found again by its key.
    list.locate(QStringLiteral("编号"), row);
}

void TzwdzszForm::BitBtn1Click()
{
    clearFields();
    AddMode = 1;
    Edit1->setFocus();
}

void TzwdzszForm::BitBtn2Click()
{
    if (loadCurrentRow())
        Edit1->setFocus();
}

void TzwdzszForm::DBGrid1CellClick(const QModelIndex&)
{
    loadCurrentRow();
}

void TzwdzszForm::BitBtn3Click()
{
    DataSet& list = DM().ADODS_zwxx;
    if (!list.isOpen() || list.isEmpty() || list.eof())
        return;
    // Taken before the deletion, since reopening forgets it. Of three rows, deleting the middle
    // one (1) gives min(1, 1) and lands on the row that followed; deleting the last (2) gives
    // min(2, 1), the new last row.
    const int at = list.currentRow();
    DeletePosition(list.current().integer(QStringLiteral("编号")));
    list.close();
    list.open();
    list.moveTo(qMin(at, list.recordCount() - 1));
}

void TzwdzszForm::Edit2Exit()
{
    // An empty limit becomes 1, which the note in the window explains as no discount; 0 would mean
    // no limit at all.
    if (Edit2->text().isEmpty())
        Edit2->setText(QStringLiteral("1"));
}

bool TzwdzszForm::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == Edit2 && e->type() == QEvent::FocusOut)
        Edit2Exit();
    // The event is only observed here and still goes on to the field.
    return QDialog::eventFilter(watched, e);
}

void TzwdzszForm::BitBtn4Click()
{
    // Repeated here for a save that starts while the focus is still in the field.
    Edit2Exit();
    PositionEntry entry;
    // A returned value is the reason for refusing; nothing is written then and the fields keep
    // what was typed.
    if (auto r = ReadPositionEntry(Edit1->text(), Edit2->text(), CheckBox1->isChecked(), &entry)) {
        refuse(this, *r);
        return;
    }
    DataSet& list = DM().ADODS_zwxx;
    // Editing with nothing in the list adds, as the list's own edit would.
    const bool editing = AddMode == 0 && list.isOpen() && !list.isEmpty() && !list.eof();
    // The key of the current row makes this a change, an empty optional an addition. Either way
    // the result is the key to return to.
    const qint64 row = SavePosition(entry, editing ? std::optional<qint64>(list.current().integer(QStringLiteral("编号"))) : std::nullopt);
    reopenAt(row);
    // Adding clears the fields for the next position. With AddMode 0 they stay filled, also when
    // an empty list turned the save into an addition; the list then stands on the new row, and a
    // second save changes it.
    if (AddMode == 1) {
        clearFields();
        Edit1->setFocus();
    }
    ui::warn(this, QStringLiteral("设置保存成功！"));
}

void TzwdzszForm::BitBtn5Click()
{
    reject();
}

void TzwdzszForm::done(int r)
{
    // The close button and Escape both arrive here through reject, so the shared list does not
    // stay open behind a closed window.
    DM().ADODS_zwxx.close();
    QDialog::done(r);
}

void TzwdzszForm::OpenFrom(QWidget*)
{
    TzwdzszForm* f = zwdzszForm();
    // The window is kept between showings, so the list and the fields must be reset each time.
    f->Prepare();
    ui::execModal(f);
}

} // namespace pelm
