/*
 * Shows the expense items held in ADODS_fyxm and passes the one double-clicked to the entry
 * dialog. Open calls Prepare, which reopens the list, and then runs the window modally;
 * DBGrid1DblClick prepares TgdfyzcForm with the current item's name and runs it on top. The
 * dataset belongs to the shared data module and TgdfyszForm uses it too, so this window opens it
 * on the way in and closes it on the way out.
 */
#include "GdfylrForm.h"

#include "DialogLayout.h"
#include "GdfyzcForm.h"
#include "GridKit.h"
#include "PelmarDM.h"
#include "Ui.h"
#include "WindowRegistry.h"
#include "Wire.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace pelm {

PELM_WINDOW(TgdfylrForm, gdfylrForm)

TgdfylrForm::TgdfylrForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("gdfylrForm"));
    setWindowTitle(QStringLiteral("经营（固定）费用支出"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);

    DBGrid1 = makeGrid(this, QStringLiteral("DBGrid1"), &DM().ADODS_fyxm, {30, 160});
    Memo1 = named(new QPlainTextEdit(this), QStringLiteral("Memo1"));
    Memo1->setStyleSheet(QStringLiteral("color: rgb(255,0,0);"));
    Memo1->setPlainText(QStringLiteral(
        "这里录入的支出与日常的现金支出不同：现金支出是从影楼公款里支出的零星花费，比如买盒饭、买一包烟，"
        "由财务报表统计。\n这里录入的是经营性支出，比如广告费；以及固定支出，比如房租、水费、电费，按月汇总。\n"
        "支出项目可以在“固定费用与经营性费用设置”里添加、删除和修改。"));
    BitBtn1 = makeButton(this, QStringLiteral("BitBtn1"), QStringLiteral("关闭"));

    auto* hint = new QLabel(QStringLiteral("使用提示：双击交费项目里列出的具体消费项目，就会弹出录入金额对话框。"), this);
    auto* heading = new QLabel(QStringLiteral("经营性费用与固定费用"), this);
    heading->setAlignment(Qt::AlignCenter);
    heading->setStyleSheet(QStringLiteral("font-size: 16px; font-weight: bold; padding: 4px;"));
    auto* items = new QGroupBox(QStringLiteral("项目明细"), this);
    auto* il = new QVBoxLayout(items);
    il->addWidget(DBGrid1);
    auto* notes = new QGroupBox(QStringLiteral("使用注意"), this);
    auto* nl = new QVBoxLayout(notes);
    nl->addWidget(Memo1);
    auto* body = new QHBoxLayout;
    body->addWidget(items);
    body->addWidget(notes, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(BitBtn1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(hint);
    layout->addWidget(heading);
    layout->addLayout(body, 1);
    layout->addLayout(buttons);
    setFixedSize(600, 380);

    wire(DBGrid1, &QTableView::doubleClicked, this, &TgdfylrForm::DBGrid1DblClick);
    wire(BitBtn1, &QPushButton::clicked, this, &TgdfylrForm::BitBtn1Click);
}

void TgdfylrForm::Prepare()
{
    DataSet& items = DM().ADODS_fyxm;
    // Closing first makes open start from a closed dataset, even if it was left open elsewhere.
    items.close();
    items.open();
    CentreColumnTitles(DBGrid1);
    // The same widths are given to makeGrid in the constructor, so a change has to be made in both
    // places.
    setColumnWidths(DBGrid1, {30, 160});
}

void TgdfylrForm::Open()
{
    Prepare();
    ui::execModal(this);
}

// Works from the dataset's current row, not from the index that doubleClicked carries. With no
// current row, as in an empty list, no entry dialog appears.
void TgdfylrForm::DBGrid1DblClick()
{
    DataSet& items = DM().ADODS_fyxm;
    if (!items.hasCurrent())
        return;
    TgdfyzcForm* entry = gdfyzcForm();
    // Must come before execModal: the entry window is filled here, and it would otherwise show
    // what its last use left in it.
    entry->Prepare(items.current().text(QStringLiteral("项目名称")));
    ui::execModal(entry);
}

void TgdfylrForm::BitBtn1Click()
{
    close();
}

void TgdfylrForm::FormClose()
{
    DM().ADODS_fyxm.close();
}

// Escape ends a dialog through reject and done without a close event, so the dataset has to be
// closed here as well as in closeEvent.
void TgdfylrForm::done(int r)
{
    FormClose();
    QDialog::done(r);
}

void TgdfylrForm::closeEvent(QCloseEvent* e)
{
    // QDialog::closeEvent rejects a visible dialog, which leads to done, so FormClose can run
    // twice in one closing and must bear repetition.
    FormClose();
    QDialog::closeEvent(e);
}

} // namespace pelm
