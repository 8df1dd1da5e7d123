/*
 * Edits the departments in one modal window, where a single name field serves both adding and
 * renaming. AddMode decides which of the two a save does, and EditedRowId holds the row to rename;
 * taking a row from the grid sets both together. Open puts the window in add mode before showing
 * it, and each successful write reopens the list so that the grid follows the table. The grid and
 * the handlers work on one data set of the data module, which is closed again when the dialog
 * ends.
 */
#include "BmszForm.h"

#include "Departments.h"
#include "DialogLayout.h"
#include "GridKit.h"
#include "InputMethod.h"
#include "GridSizing.h"
#include "PelmarDM.h"
#include "Refuse.h"
#include "Ui.h"
#include "WindowRegistry.h"
#include "Wire.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace pelm {

PELM_WINDOW(TbmszForm, bmszForm)

namespace {
// Used by makeGrid and gridWidthFor alike, so the columns and the grid's minimum width stay in
// step.
const QList<int> kWidths{0, 140};

DataSet& departments()
{
    return DM().ADODS_bmmc;
}
} // namespace

TbmszForm::TbmszForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("bmszForm"));
    setWindowTitle(QStringLiteral("部门设置"));

    Edit1 = makeEdit(this, QStringLiteral("Edit1"), false, 140);
    BitBtn1 = makeButton(this, QStringLiteral("BitBtn1"), QStringLiteral("添加"));
    BitBtn2 = makeButton(this, QStringLiteral("BitBtn2"), QStringLiteral("修改"));
    BitBtn3 = makeButton(this, QStringLiteral("BitBtn3"), QStringLiteral("删除"));
    BitBtn4 = makeButton(this, QStringLiteral("BitBtn4"), QStringLiteral("保存"));
    BitBtn5 = makeButton(this, QStringLiteral("BitBtn5"), QStringLiteral("关闭"));
    DBGrid1 = makeGrid(this, QStringLiteral("DBGrid1"), &departments(), kWidths);

    auto* left = new QVBoxLayout;
    left->addWidget(new QLabel(QStringLiteral("部门名称："), this));
    left->addWidget(Edit1);
    left->addSpacing(8);
    for (QPushButton* b : {BitBtn1, BitBtn2, BitBtn3, BitBtn4, BitBtn5})
        left->addWidget(b);
    left->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addWidget(DBGrid1, 1);
    DBGrid1->setMinimumWidth(gridWidthFor(DBGrid1, kWidths));
    resize(minimumSizeHint().width(), 320);

    FollowInputMethod({Edit1});

    wire(BitBtn1, &QPushButton::clicked, this, &TbmszForm::BitBtn1Click);
    wire(BitBtn2, &QPushButton::clicked, this, &TbmszForm::BitBtn2Click);
    wire(BitBtn3, &QPushButton::clicked, this, &TbmszForm::BitBtn3Click);
    wire(BitBtn4, &QPushButton::clicked, this, &TbmszForm::BitBtn4Click);
    wire(BitBtn5, &QPushButton::clicked, this, &TbmszForm::BitBtn5Click);
    wire(DBGrid1, &QTableView::clicked, this, &TbmszForm::DBGrid1CellClick);
}

void TbmszForm::Open()
{
    OpenDepartments();
    Edit1->clear();
    AddMode = 1;
    EditedRowId = 0;
    ui::execModal(this);
}

// An id of 0, the default, means no particular row is wanted, so locate is skipped.
void TbmszForm::OpenDepartments(qint64 currentRowId)
{
    DataSet& list = departments();
    list.close();
    list.open();
    CentreColumnTitles(DBGrid1);
    if (currentRowId)
        list.locate(QStringLiteral("编号"), currentRowId);
}

// On a closed or empty list it returns false before touching the field, AddMode or EditedRowId, so
// what was being typed survives.
bool TbmszForm::TakeCurrentRow()
{
    DataSet& list = departments();
    if (!list.isOpen() || list.isEmpty())
        return false;
    const Record row = list.current();
    Edit1->setText(row.text(QStringLiteral("部门名称")));
    EditedRowId = row.integer(QStringLiteral("编号"));
    AddMode = 0;
    return true;
}

void TbmszForm::BitBtn1Click()
{
    Edit1->clear();
    // EditedRowId may keep an old id here; SaveDepartment disregards it when adding.
    AddMode = 1;
    Edit1->setFocus();
}

void TbmszForm::BitBtn2Click()
{
    if (TakeCurrentRow())
        Edit1->setFocus();
}

void TbmszForm::DBGrid1CellClick(const QModelIndex&)
{
    TakeCurrentRow();
}

void TbmszForm::BitBtn3Click()
{
    DataSet& list = departments();
    if (!list.isOpen() || list.isEmpty())
        return;
    const qint64 id = list.current().integer(QStringLiteral("编号"));
    const int at = list.currentRow();
    DeleteDepartment(id);
    OpenDepartments();
    // Keeps the position: if the last of five rows (index 4) goes, qMin(4, 3) selects 3. An
    // emptied list gives -1.
    list.moveTo(qMin(at, list.recordCount() - 1));
    // The name in the field belonged to the deleted row: a save now starts a new department.
    if (AddMode == 0 && EditedRowId == id) {
        Edit1->clear();
        AddMode = 1;
    }
}

void TbmszForm::BitBtn4Click()
{
    qint64 saved = 0;
    // A refusal returns before the list is reopened, leaving text and mode as they were for
    // another try.
    if (auto r = SaveDepartment(Edit1->text(), AddMode == 1, EditedRowId, &saved)) {
        refuse(this, *r);
        return;
    }
    OpenDepartments(saved);
    // After adding, the field is emptied for the next name. After a rename it keeps the name and
    // mode, so a further save writes to the same row.
    if (AddMode == 1) {
        Edit1->clear();
        Edit1->setFocus();
    }
    ui::warn(this, DepartmentText::Saved);
}

void TbmszForm::BitBtn5Click()
{
    reject();
}

void TbmszForm::FormClose()
{
    departments().close();
}

void TbmszForm::done(int r)
{
    FormClose();
    QDialog::done(r);
}

// QDialog's closeEvent rejects a visible dialog, which leads to done, so FormClose can run twice
// for one closing.
void TbmszForm::closeEvent(QCloseEvent* e)
{
    FormClose();
    QDialog::closeEvent(e);
}

} // namespace pelm
