/*
 * Maintains the list of expense items: adding, renaming and deleting rows of ADODS_fyxm with one
 * text field and a grid. AddMode decides what the save button does, and it is switched by the add
 * and edit buttons and by a click in the grid. Changes go through the expense functions rather
 * than the dataset, so reloadAt then rereads the list and puts the cursor back on a sensible row.
 * Prepare has to run before the window is shown, which Open takes care of.
 */
#include "GdfyszForm.h"

#include "DialogLayout.h"
#include "EntryKit.h"
#include "Expenses.h"
#include "InputMethod.h"
#include "GridKit.h"
#include "PelmarDM.h"
#include "Refuse.h"
#include "Ui.h"
#include "WindowRegistry.h"
#include "Wire.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace pelm {

PELM_WINDOW(TgdfyszForm, gdfyszForm)

namespace {
const QString kKey = QStringLiteral("编号");
const QString kName = QStringLiteral("项目名称");
}

TgdfyszForm::TgdfyszForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("gdfyszForm"));
    setWindowTitle(QStringLiteral("经营性费用与固定费用设置"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);

    Edit1 = makeEdit(this, QStringLiteral("Edit1"));
    // Width 0 keeps the first column out of sight. Prepare sets the same widths again, so the two
    // places have to agree.
    DBGrid1 = makeGrid(this, QStringLiteral("DBGrid1"), &DM().ADODS_fyxm, {0, 150});
    BitBtn1 = makeButton(this, QStringLiteral("BitBtn1"), QStringLiteral("添加"));
    BitBtn2 = makeButton(this, QStringLiteral("BitBtn2"), QStringLiteral("修改"));
    BitBtn3 = makeButton(this, QStringLiteral("BitBtn3"), QStringLiteral("删除"));
    BitBtn4 = makeButton(this, QStringLiteral("BitBtn4"), QStringLiteral("保存"));
    BitBtn5 = makeButton(this, QStringLiteral("BitBtn5"), QStringLiteral("关闭"));

    auto* hint = new QLabel(QStringLiteral("说明：输入您想添加的费用名称，然后点添加。如果想删除请点击右边\n项目名称里的具体项目，然后点删除。"), this);
    hint->setStyleSheet(QStringLiteral("background: white; padding: 6px;"));
    auto* left = new QVBoxLayout;
    left->addWidget(new QLabel(QStringLiteral("固定费用与经营性费用项目名称："), this));
    left->addWidget(Edit1);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {BitBtn1, BitBtn2, BitBtn3, BitBtn4, BitBtn5})
        buttons->addWidget(b);
    left->addLayout(buttons);
    left->addStretch(1);
    auto* body = new QHBoxLayout;
    body->addLayout(left);
    body->addWidget(DBGrid1);
    DBGrid1->setFixedWidth(200);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(hint);
    layout->addLayout(body);
    setFixedSize(620, 320);

    FollowInputMethod({Edit1});

    wire(BitBtn1, &QPushButton::clicked, this, &TgdfyszForm::BitBtn1Click);
    wire(BitBtn2, &QPushButton::clicked, this, &TgdfyszForm::BitBtn2Click);
    wire(BitBtn3, &QPushButton::clicked, this, &TgdfyszForm::BitBtn3Click);
    wire(BitBtn4, &QPushButton::clicked, this, &TgdfyszForm::BitBtn4Click);
    wire(BitBtn5, &QPushButton::clicked, this, &TgdfyszForm::BitBtn5Click);
    wire(DBGrid1, &QTableView::clicked, this, &TgdfyszForm::DBGrid1CellClick);
    // In edit mode the field always shows the current item, however the cursor moved.
    wire(&DM().ADODS_fyxm, &DataSet::currentChanged, this, [this] {
        if (!AddMode)
            loadCurrent();
    });
}

// Copies the current item's name into the field. On an empty list it returns false and leaves the
// field as it was, which callers use to decide whether edit mode may start.
bool TgdfyszForm::loadCurrent()
{
    DataSet& items = DM().ADODS_fyxm;
    if (!items.hasCurrent())
        return false;
    Edit1->setText(items.current().text(kName));
    return true;
}

void TgdfyszForm::Prepare()
{
    DataSet& items = DM().ADODS_fyxm;
    items.close();
    items.open();
    CentreColumnTitles(DBGrid1);
    setColumnWidths(DBGrid1, {0, 150});
    // Cleared after opening on purpose: if the last session ended in edit mode, AddMode is still
    // false while the list opens, and a currentChanged at that moment would put an item's name in
    // the field.
    Edit1->clear();
    AddMode = true;
}

void TgdfyszForm::Open()
{
    Prepare();
    ui::execModal(this);
}

void TgdfyszForm::BitBtn1Click()
{
    Edit1->clear();
    AddMode = true;
    Edit1->setFocus();
}

void TgdfyszForm::BitBtn2Click()
{
    // The mode changes only once an item has been loaded, so on an empty list the button has no
    // effect.
    if (!loadCurrent())
        return;
    AddMode = false;
    Edit1->setFocus();
}

void TgdfyszForm::DBGrid1CellClick(const QModelIndex&)
{
    if (loadCurrent())
        AddMode = false;
}

// Rereads the list and selects the row with the given key. A negative key means there is none to
// look for; then, or when the key is not found, the cursor goes to fallbackRow, limited to the
// last row. Deleting row 4 of rows 0 to 4 leaves 4 records, so min(4, 3) selects row 3.
void TgdfyszForm::reloadAt(qint64 key, int fallbackRow)
{
    DataSet& items = DM().ADODS_fyxm;
    items.requery();
    if (key < 0 || !items.locate(kKey, key))
        items.moveTo(std::min(fallbackRow, items.recordCount() - 1));
}

void TgdfyszForm::BitBtn3Click()
{
    DataSet& items = DM().ADODS_fyxm;
    if (!items.hasCurrent())
        return;
    // Noted before the deletion and the reread, after which the cursor no longer tells where the
    // deleted row stood.
    const int row = items.currentRow();
    DeleteExpenseItem(items.current().integer(kKey));
    // The row that takes the deleted one's place becomes current (and is shown in edit mode).
    reloadAt(-1, row);
    // Loading explicitly means the field does not depend on the reread raising currentChanged. In
    // add mode a name being typed is left alone.
    if (!AddMode)
        loadCurrent();
}

void TgdfyszForm::BitBtn4Click()
{
    // Taken once, before any reread: in edit mode currentChanged can overwrite Edit1, and the name
    // that was checked must be the one stored.
    const QString name = Edit1->text();
    if (auto r = CheckExpenseItemName(name)) {
        refuse(this, *r);
        return;
    }
    DataSet& items = DM().ADODS_fyxm;
    const bool hasCurrent = items.hasCurrent();
    if (AddMode || !hasCurrent) {
        // Edit mode on an empty list adds the name as the first item.
        const qint64 key = AddExpenseItem(name);
        // The new item becomes current through the key that AddExpenseItem returned; row 0 is the
        // fallback.
        reloadAt(key, 0);
        // Add mode stays on and empties the field for the next name. When edit mode added the
        // first item, the mode is kept, so a further save renames that item.
        if (AddMode) {
            Edit1->clear();
            Edit1->setFocus();
        }
    } else {
        const qint64 key = items.current().integer(kKey);
        RenameExpenseItem(key, name);
        // The argument currentRow() is evaluated before reloadAt rereads the list, so the fallback
        // is the row's place before the reread.
        reloadAt(key, items.currentRow());
    }
    ui::warn(this, QStringLiteral("设置保存成功！"));
}

void TgdfyszForm::BitBtn5Click()
{
    close();
}

void TgdfyszForm::FormClose()
{
    DM().ADODS_fyxm.close();
}

void TgdfyszForm::done(int r)
{
    // Runs for accept, reject and Escape. When the window is closed through closeEvent, FormClose
    // has already run once by then.
    FormClose();
    QDialog::done(r);
}

void TgdfyszForm::closeEvent(QCloseEvent* e)
{
    FormClose();
    QDialog::closeEvent(e);
}

} // namespace pelm
