/*
 * Shows the suppliers in a grid with a toolbar to add, change, delete, find and print them. The
 * grid, the find window and the supplier editor share the data set ADODS_ghs, so a filter or
 * requery made in one is seen here without being passed back. Open starts with the full list, and
 * ending the dialog removes the filter and closes the set. A double-click writes the supplier's
 * name straight into the stock-in window and ends the dialog.
 */
#include "GhsszForm.h"

#include "DialogLayout.h"
#include "GhsszreportForm.h"
#include "GhsszsForm.h"
#include "GridKit.h"
#include "PelmarDM.h"
#include "SprkForm.h"
#include "Suppliers.h"
#include "Ui.h"
#include "WindowRegistry.h"
#include "Wire.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace pelm {

PELM_WINDOW(TghsszForm, ghsszForm)

TghsszForm::TghsszForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ghsszForm"));
    setWindowTitle(QStringLiteral("供货商信息"));

    auto* bar = new QHBoxLayout;
    bar->setSpacing(2);
    // Addresses of the members, in the same order as the captions, so one loop can fill them.
    // Index 3, for example, makes ToolButton4 with the caption 查找. A new button needs an entry in
    // both arrays and a higher loop bound.
    QToolButton** buttons[] = {&ToolButton1, &ToolButton2, &ToolButton3, &ToolButton4,
                               &ToolButton5, &ToolButton6, &ToolButton7};
    const QString captions[] = {QStringLiteral("增加"), QStringLiteral("修改"), QStringLiteral("删除"), QStringLiteral("查找"),
                                QStringLiteral("全部"), QStringLiteral("打印"), QStringLiteral("退出")};
    for (int i = 0; i < 7; ++i) {
        QToolButton* b = makeToolButton(this, QStringLiteral("ToolButton%1").arg(i + 1), captions[i], 56);
        *buttons[i] = b;
        bar->addWidget(b);
    }
    bar->addStretch();

    DBGrid1 = makeGrid(this, QStringLiteral("DBGrid1"), &DM().ADODS_ghs, {0, 120, 80, 100, 150, 200});

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(DBGrid1, 1);
    resize(820, 420);

    wire(ToolButton1, &QToolButton::clicked, this, &TghsszForm::ToolButton1Click);
    wire(ToolButton2, &QToolButton::clicked, this, &TghsszForm::ToolButton2Click);
    wire(ToolButton3, &QToolButton::clicked, this, &TghsszForm::ToolButton3Click);
    wire(ToolButton4, &QToolButton::clicked, this, &TghsszForm::ToolButton4Click);
    wire(ToolButton5, &QToolButton::clicked, this, &TghsszForm::ToolButton5Click);
    wire(ToolButton6, &QToolButton::clicked, this, &TghsszForm::ToolButton6Click);
    wire(ToolButton7, &QToolButton::clicked, this, &TghsszForm::ToolButton7Click);
    wire(DBGrid1, &QTableView::doubleClicked, this, &TghsszForm::DBGrid1DblClick);
}

void TghsszForm::OpenFrom(QWidget*)
{
    TghsszForm* f = ghsszForm();
    f->Open();
    ui::execModal(f);
}

void TghsszForm::Open()
{
    DataSet& list = DM().ADODS_ghs;
    list.close();
    // A search left on the data set would otherwise hide suppliers when the list opens.
    list.setFiltered(false);
    list.open();
}

void TghsszForm::ToolButton1Click()
{
    TghsszsForm* editor = ghsszsForm();
    editor->PrepareAdd();
    // Nothing is refreshed afterwards, because the editor queries the list again itself when it
    // saves.
    ui::execModal(editor);
}

void TghsszForm::ToolButton2Click()
{
    DataSet& list = DM().ADODS_ghs;
    if (!list.isOpen() || list.isEmpty() || list.eof())
        return;
    const Record s = list.current();
    TghsszsForm* editor = ghsszsForm();
    // The editor receives copies of the values and the id, so it does not depend on the cursor
    // staying on this row.
    editor->PrepareEdit(s.integer(QStringLiteral("编号")), s.text(QStringLiteral("供货商名称")), s.text(QStringLiteral("联系人")),
                        s.text(QStringLiteral("联系电话")), s.text(QStringLiteral("联系地址")), s.text(QStringLiteral("备注")));
    ui::execModal(editor);
}

void TghsszForm::ToolButton3Click()
{
    DataSet& list = DM().ADODS_ghs;
    if (!list.isOpen() || list.isEmpty() || list.eof())
        return;
    if (!ui::confirm(this, SupplierText::ConfirmDelete))
        return;
    // Read before the deletion, while the position is still valid. With four suppliers and the
    // last one (row 3) deleted, qMin(3, 2) puts the cursor on 2.
    const int row = list.currentRow();
    DeleteSupplier(list.current().integer(QStringLiteral("编号")));
    list.requery();
    list.moveTo(qMin(row, list.recordCount() - 1));
}

void TghsszForm::ToolButton4Click()
{
    openTarget(QStringLiteral("TghscxForm"), this);
}

void TghsszForm::ToolButton5Click()
{
    // Only the filter is lifted; the set stays open.
    DM().ADODS_ghs.setFiltered(false);
}

void TghsszForm::ToolButton6Click()
{
    // Prints from the rows of the data set, with the time read once here and passed in.
    ui::preview(this, SupplierList(DM().ADODS_ghs.rows(), ui::now()));
}

void TghsszForm::ToolButton7Click()
{
    reject();
}

void TghsszForm::DBGrid1DblClick()
{
    DataSet& list = DM().ADODS_ghs;
    if (!list.isOpen() || list.isEmpty() || list.eof())
        return;
    // The name is read before reject, which closes the list by way of done. The choice travels
    // through the stock-in's field and not through the dialog's result.
    sprkForm()->Edit4->setText(list.current().text(QStringLiteral("供货商名称")));
    reject();
}

void TghsszForm::FormClose()
{
    DataSet& list = DM().ADODS_ghs;
    // The filter belongs to the shared data set, not to this window, so it has to be taken off on
    // leaving.
    list.setFiltered(false);
    list.close();
}

void TghsszForm::done(int r)
{
    FormClose();
    QDialog::done(r);
}

} // namespace pelm
