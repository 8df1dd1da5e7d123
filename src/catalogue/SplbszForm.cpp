/*
 * Shows the goods categories in a grid and hands adding and changing over to a separate editor
 * dialog. Open loads the shared category data set and runs the list modally. The add and modify
 * buttons fill the editor's fields and mode before showing it, and the editor itself calls
 * OpenCategories after a successful save, so nothing is reloaded here when it returns. Deleting is
 * done directly from the list, followed by a reload. The data set is closed again when the window
 * goes away.
 */
#include "SplbszForm.h"

#include "GoodsCategories.h"
#include "GridKit.h"
#include "GridSizing.h"
#include "PelmarDM.h"
#include "SplbszsForm.h"
#include "Ui.h"
#include "WindowRegistry.h"
#include "Wire.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace pelm {

PELM_WINDOW(TsplbszForm, splbszForm)

namespace {
// Used both for the grid's columns and for its minimum width; the first column gets no width and
// so stays out of sight.
const QList<int> kWidths{0, 200, 200};

DataSet& categories()
{
    return DM().ADODS_splx;
}
} // namespace

TsplbszForm::TsplbszForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("splbszForm"));
    setWindowTitle(QStringLiteral("商品类别设置"));

    Label1 = new QLabel(QStringLiteral("提示：增加商品类别请点“添加”；修改商品类别，请点击选择要修改的商品类别，"
                                       "双击或点“修改”按钮。"),
                        this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    DBGrid1 = makeGrid(this, QStringLiteral("DBGrid1"), &categories(), kWidths);

    BitBtn1 = new QPushButton(QStringLiteral("添加"), this);
    BitBtn2 = new QPushButton(QStringLiteral("修改"), this);
    BitBtn3 = new QPushButton(QStringLiteral("删除"), this);
    BitBtn4 = new QPushButton(QStringLiteral("关闭"), this);
    const QList<QPushButton*> buttons{BitBtn1, BitBtn2, BitBtn3, BitBtn4};
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addStretch();
    for (int i = 0; i < buttons.size(); ++i) {
        buttons[i]->setObjectName(QStringLiteral("BitBtn%1").arg(i + 1));
        // Buttons in a QDialog are auto-default unless told otherwise, and pressing Enter in the
        // list would then click one of them.
        buttons[i]->setAutoDefault(false);
        buttonRow->addWidget(buttons[i]);
    }
    buttonRow->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(DBGrid1, 1);
    layout->addLayout(buttonRow);
    // The minimum width is set before minimumSizeHint is read below, so the window opens wide
    // enough for the columns.
    DBGrid1->setMinimumWidth(gridWidthFor(DBGrid1, kWidths));
    resize(minimumSizeHint().width(), 420);

    wire(BitBtn1, &QPushButton::clicked, this, &TsplbszForm::BitBtn1Click);
    wire(BitBtn2, &QPushButton::clicked, this, &TsplbszForm::BitBtn2Click);
    wire(BitBtn3, &QPushButton::clicked, this, &TsplbszForm::BitBtn3Click);
    wire(BitBtn4, &QPushButton::clicked, this, &TsplbszForm::BitBtn4Click);
    wire(DBGrid1, &QTableView::doubleClicked, this, [this] { DBGrid1DblClick(); });
}

void TsplbszForm::Open()
{
    // Loading comes first because execModal does not return until the window is closed.
    OpenCategories();
    ui::execModal(this);
}

void TsplbszForm::OpenCategories()
{
    DataSet& list = categories();
    // Closing before opening forces a fresh read, so this serves both for the first load and for
    // the refresh after a save or delete.
    list.close();
    list.open();
    CentreColumnTitles(DBGrid1);
}

void TsplbszForm::BitBtn1Click()
{
    TsplbszsForm* editor = splbszsForm();
    editor->Edit1->clear();
    editor->CheckBox1->setChecked(false);
    // The editor looks at AddMode only when saving, so it has to be set before the dialog runs.
    // EditedRowId is left alone, as it names a row only when modifying.
    editor->AddMode = 1;
    ui::execModal(editor);
}

void TsplbszForm::BitBtn2Click()
{
    DataSet& list = categories();
    // Without a current row there is nothing to put in the editor; a double click arrives here too
    // and meets the same guard.
    if (!list.isOpen() || list.isEmpty())
        return;
    const Record row = list.current();
    TsplbszsForm* editor = splbszsForm();
    editor->Edit1->setText(row.text(QStringLiteral("商品类型")));
    // Ticked only for an exact match with kPhysicalGoods; a row with other or empty text opens
    // unticked.
    editor->CheckBox1->setChecked(row.text(QStringLiteral("商品属性")) == kPhysicalGoods);
    editor->AddMode = 0;
    editor->EditedRowId = row.integer(QStringLiteral("编号"));
    ui::execModal(editor);
}

void TsplbszForm::BitBtn3Click()
{
    DataSet& list = categories();
    if (!list.isOpen() || list.isEmpty())
        return;
    if (!ui::confirm(this, CategoryText::ConfirmDelete))
        return;
    // The row and its position are read before the delete and reload replace them. Both id and
    // name are passed to DeleteCategory.
    const Record row = list.current();
    const int at = list.currentRow();
    DeleteCategory(row.integer(QStringLiteral("编号")), row.text(QStringLiteral("商品类型")));
    OpenCategories();
    // Stays at the same position or moves to the new last row: deleting row 4 of five gives
    // qMin(4, 3) = 3.
    list.moveTo(qMin(at, list.recordCount() - 1));
}

void TsplbszForm::BitBtn4Click()
{
    reject();
}

void TsplbszForm::DBGrid1DblClick()
{
    BitBtn2Click();
}

void TsplbszForm::FormClose()
{
    categories().close();
}

void TsplbszForm::done(int r)
{
    // Covers the close button and Esc, both of which reach done through reject.
    FormClose();
    QDialog::done(r);
}

void TsplbszForm::closeEvent(QCloseEvent* e)
{
    // QDialog::closeEvent rejects a visible dialog, which leads to done, so FormClose can run
    // twice on this path and must stay harmless when repeated.
    FormClose();
    QDialog::closeEvent(e);
}

} // namespace pelm
