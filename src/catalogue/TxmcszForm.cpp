/*
 * Shows the packages in a grid, where the user maintains them or picks one for a caller. Open and
 * OpenAsPicker both go through ShowModal, which reloads the dataset and records the mode; the mode
 * then decides what a double-click does and whether the buttons check a right. Adding and
 * modifying are done by txmcszsForm(), whose fields and flags are set here before it is shown and
 * which calls OpenPackages after a save. The dataset belongs to DM() and is closed when the list
 * closes.
 */
#include "TxmcszForm.h"

#include "EntryKit.h"
#include "FunctionRights.h"
#include "GridKit.h"
#include "GridSizing.h"
#include "Packages.h"
#include "PelmarDM.h"
#include "TxmcszsForm.h"
#include "Ui.h"
#include "WindowRegistry.h"
#include "Wire.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace pelm {

PELM_WINDOW(TtxmcszForm, txmcszForm)

namespace {
const QList<int> kWidths{0, 220, 120, 120, 0};

DataSet& packages()
{
    return DM().ADODS_txmc;
}
} // namespace

TtxmcszForm::TtxmcszForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("txmcszForm"));
    setWindowTitle(QStringLiteral("套系名称设置"));

    DBGrid1 = makeGrid(this, QStringLiteral("DBGrid1"), &packages(), kWidths);
    BitBtn1 = new QPushButton(QStringLiteral("添加"), this);
    BitBtn2 = new QPushButton(QStringLiteral("修改"), this);
    BitBtn3 = new QPushButton(QStringLiteral("删除"), this);
    BitBtn4 = new QPushButton(QStringLiteral("关闭"), this);
    const QList<QPushButton*> buttons{BitBtn1, BitBtn2, BitBtn3, BitBtn4};
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addStretch();
    for (int i = 0; i < buttons.size(); ++i) {
        buttons[i]->setObjectName(QStringLiteral("BitBtn%1").arg(i + 1));
        // Buttons in a QDialog are auto-default, so Enter pressed in the grid could trigger one of
        // them, such as the add button.
        buttons[i]->setAutoDefault(false);
        buttonRow->addWidget(buttons[i]);
    }
    buttonRow->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(DBGrid1, 1);
    layout->addLayout(buttonRow);
    DBGrid1->setMinimumWidth(gridWidthFor(DBGrid1, kWidths));
    resize(minimumSizeHint().width(), 400);

    wire(BitBtn1, &QPushButton::clicked, this, &TtxmcszForm::BitBtn1Click);
    wire(BitBtn2, &QPushButton::clicked, this, &TtxmcszForm::BitBtn2Click);
    wire(BitBtn3, &QPushButton::clicked, this, &TtxmcszForm::BitBtn3Click);
    wire(BitBtn4, &QPushButton::clicked, this, &TtxmcszForm::BitBtn4Click);
    wire(DBGrid1, &QTableView::doubleClicked, this, [this] { DBGrid1DblClick(); });
}

void TtxmcszForm::Open()
{
    onPicked_ = nullptr;
    ShowModal(1);
}

void TtxmcszForm::OpenAsPicker(std::function<void(const QString& packageName)> onPicked)
{
    onPicked_ = std::move(onPicked);
    ShowModal(2);
    // ShowModal has to block until the list is closed, because the callback is dropped here along
    // with whatever the caller captured in it.
    onPicked_ = nullptr;
}

void TtxmcszForm::ShowModal(int mode)
{
    OpenPackages();
    PackageListMode = mode;
    ui::execModal(this);
}

void TtxmcszForm::OpenPackages()
{
    DataSet& list = packages();
    // Closing first makes open() load the rows afresh after a save or a delete. The cursor
    // position does not survive this, so a caller that cares restores it.
    list.close();
    list.open();
    CentreColumnTitles(DBGrid1);
}

bool TtxmcszForm::MayChangePackages()
{
    if (PackageListMode != 2)
        return true;  // the settings command checked the right before it opened the list
    return CheckFunctionRight(QStringLiteral("套系名称设置"), QStringLiteral("对不起，您无权进行套系名称设置！"), this);
}

void TtxmcszForm::BitBtn1Click()
{
    if (!MayChangePackages())
        return;
    // Name, count, price, read-only state and mode are set anew, so values from an earlier
    // modification do not show up in an add.
    TtxmcszsForm* editor = txmcszsForm();
    editor->Edit1->clear();
    editor->Edit2->clear();
    editor->CurrencyEdit1->setValue(Money());
    editor->Edit1->setReadOnly(false);
    editor->AddMode = 1;
    ui::execModal(editor);
}

void TtxmcszForm::BitBtn2Click()
{
    if (!MayChangePackages())
        return;
    DataSet& list = packages();
    if (!list.isOpen() || list.isEmpty())
        return;
    const Record row = list.current();
    TtxmcszsForm* editor = txmcszsForm();
    editor->Edit1->setText(row.text(QStringLiteral("套系名称")));
    editor->Edit2->setText(QString::number(row.integer(QStringLiteral("赠送张数"))));
    editor->CurrencyEdit1->setValue(row.money(QStringLiteral("套系价格")));
    editor->Edit1->setReadOnly(true);
    editor->AddMode = 0;
    // The id tells the save which row to change; the name is locked above and serves as display.
    editor->EditedRowId = row.integer(QStringLiteral("编号"));
    ui::execModal(editor);
}

void TtxmcszForm::BitBtn3Click()
{
    if (!MayChangePackages())
        return;
    DataSet& list = packages();
    if (!list.isOpen() || list.isEmpty())
        return;
    if (!ui::confirm(this, PackageText::ConfirmDelete))
        return;
    const Record row = list.current();
    // The position is read before the delete and the reload, which would lose it.
    const int at = list.currentRow();
    DeletePackage(row.integer(QStringLiteral("编号")), row.text(QStringLiteral("套系名称")));
    OpenPackages();
    // Deleting the last of five rows (index 4) leaves four, and min(4, 3) selects index 3; after
    // deleting index 1 the cursor stays at 1.
    list.moveTo(qMin(at, list.recordCount() - 1));
}

void TtxmcszForm::BitBtn4Click()
{
    reject();
}

void TtxmcszForm::DBGrid1DblClick()
{
    if (PackageListMode == 1)
        BitBtn2Click();
    else if (PackageListMode == 2)
        Pick();
}

void TtxmcszForm::Pick()
{
    DataSet& list = packages();
    if (!list.isOpen() || list.isEmpty())
        return;
    const QString name = list.current().text(QStringLiteral("套系名称"));
    // The caller's package change runs while the list is still up, as a double-click there did.
    if (onPicked_)
        onPicked_(name);
    accept();
}

void TtxmcszForm::FormClose()
{
    packages().close();
}

void TtxmcszForm::done(int r)
{
    // accept() and reject() both end in done(), so a pick, the close button and Escape release the
    // dataset here.
    FormClose();
    QDialog::done(r);
}

void TtxmcszForm::closeEvent(QCloseEvent* e)
{
    // QDialog::closeEvent rejects a visible dialog and so reaches done() as well; FormClose must
    // therefore tolerate running twice.
    FormClose();
    QDialog::closeEvent(e);
}

} // namespace pelm
