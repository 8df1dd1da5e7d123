/*
 * Lets the user reword the survey's tick-box texts on four pages built by one loop. A page number
 * from 0 to 3 ties everything together: it selects the data set, the input field and the entry of
 * SurveyItemGroups(). Clicking a row copies its text into the field, and saving writes the field
 * back to the row that is current at that moment. Reset opens the lists before the window is
 * shown, and done closes them again.
 */
#include "KhdcszForm.h"

#include "DialogLayout.h"
#include "GridKit.h"
#include "InputMethod.h"
#include "PelmarDM.h"
#include "Refuse.h"
#include "SettingLists.h"
#include "Ui.h"
#include "WindowRegistry.h"
#include "Wire.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace pelm {

PELM_WINDOW(TkhdcszForm, khdcszForm)

TkhdcszForm::TkhdcszForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("khdcszForm"));
    setWindowTitle(QStringLiteral("客户调查设置"));

    // The order must match SurveyItemGroups(): the same index picks the list here and the tab
    // title, the text column and the table to save to elsewhere.
    lists_ = {&DM().ADODS_rdyy, &DM().ADODS_bjyl, &DM().ADODS_xzbd, &DM().ADODS_bdgj};
    // These arrays hold the addresses of the named members, so the loop can fill DBGrid1 to
    // DBGrid4 and the rest by index.
    QTableView** grids[] = {&DBGrid1, &DBGrid2, &DBGrid3, &DBGrid4};
    QLineEdit** edits[] = {&Edit1, &Edit2, &Edit3, &Edit4};
    QPushButton** saves[] = {&BitBtn1, &BitBtn3, &BitBtn5, &BitBtn7};
    QPushButton** closes[] = {&BitBtn2, &BitBtn4, &BitBtn6, &BitBtn8};

    PageControl1 = named(new QTabWidget(this), QStringLiteral("PageControl1"));
    for (int n = 0; n < 4; ++n) {
        // Created without a parent; addTab below hands the page to PageControl1, which then owns
        // it with its controls.
        auto* page = new QWidget;
        QTableView* grid = new QTableView(page);
        grid->setObjectName(QStringLiteral("DBGrid%1").arg(n + 1));
        QLineEdit* edit = makeEdit(page, QStringLiteral("Edit%1").arg(n + 1));
        // Each page takes two button numbers, odd for 保存 and even for 关闭: n = 0 gives BitBtn1 and
        // BitBtn2, n = 3 gives BitBtn7 and BitBtn8.
        QPushButton* save = makeButton(page, QStringLiteral("BitBtn%1").arg(2 * n + 1), QStringLiteral("保存"));
        QPushButton* shut = makeButton(page, QStringLiteral("BitBtn%1").arg(2 * n + 2), QStringLiteral("关闭"));
        *grids[n] = grid;
        *edits[n] = edit;
        *saves[n] = save;
        *closes[n] = shut;
        grids_[n] = grid;
        edits_[n] = edit;
        setupGrid(grid, lists_[n]);
        // The first column gets width 0, so the user sees just the text column.
        setColumnWidths(grid, {0, 150});
        grid->setMinimumWidth(150 + 12 + 24);

        auto* tip = new QLabel(QStringLiteral("提示：点左边想保存的项目，然后在下面的录入框") + QLatin1Char('\n')
                                   + QStringLiteral("里修改，然后点“保存”按钮。"),
                               page);
        auto* right = new QVBoxLayout;
        right->addWidget(tip);
        right->addSpacing(12);
        right->addWidget(edit);
        auto* buttons = new QHBoxLayout;
        buttons->addWidget(save);
        buttons->addWidget(shut);
        right->addLayout(buttons);
        right->addStretch();
        auto* h = new QHBoxLayout(page);
        h->addWidget(grid);
        h->addLayout(right, 1);
        PageControl1->addTab(page, SurveyItemGroups()[static_cast<size_t>(n)].page);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControl1);
    resize(560, 380);

    FollowInputMethod({Edit1, Edit2, Edit3, Edit4});
    // The slots take no page number, so every page has its own, which passes its fixed index on to
    // CellClick or Save.
    wire(DBGrid1, &QTableView::clicked, this, &TkhdcszForm::DBGrid1CellClick);
    wire(DBGrid2, &QTableView::clicked, this, &TkhdcszForm::DBGrid2CellClick);
    wire(DBGrid3, &QTableView::clicked, this, &TkhdcszForm::DBGrid3CellClick);
    wire(DBGrid4, &QTableView::clicked, this, &TkhdcszForm::DBGrid4CellClick);
    wire(BitBtn1, &QPushButton::clicked, this, &TkhdcszForm::BitBtn1Click);
    wire(BitBtn2, &QPushButton::clicked, this, &TkhdcszForm::BitBtn2Click);
    wire(BitBtn3, &QPushButton::clicked, this, &TkhdcszForm::BitBtn3Click);
    wire(BitBtn4, &QPushButton::clicked, this, &TkhdcszForm::BitBtn4Click);
    wire(BitBtn5, &QPushButton::clicked, this, &TkhdcszForm::BitBtn5Click);
    wire(BitBtn6, &QPushButton::clicked, this, &TkhdcszForm::BitBtn6Click);
    wire(BitBtn7, &QPushButton::clicked, this, &TkhdcszForm::BitBtn7Click);
    wire(BitBtn8, &QPushButton::clicked, this, &TkhdcszForm::BitBtn8Click);
}

void TkhdcszForm::OpenFrom(QWidget*)
{
    TkhdcszForm* f = khdcszForm();
    f->Reset();
    ui::execModal(f);
}

void TkhdcszForm::Reset()
{
    for (int n = 0; n < 4; ++n) {
        lists_[n]->close();
        lists_[n]->open();
        // An emptied field keeps text from an earlier showing from being saved to the row that is
        // current now.
        edits_[n]->clear();
    }
    PageControl1->setCurrentIndex(0);
}

void TkhdcszForm::CellClick(int page)
{
    DataSet& list = *lists_[page];
    // Without a current row there is nothing to copy, and the field keeps its text.
    if (!list.isOpen() || list.isEmpty() || list.eof())
        return;
    const SurveyItemGroup& g = SurveyItemGroups()[static_cast<size_t>(page)];
    // The text column differs between groups, so its name comes from the group and not from a
    // constant.
    edits_[page]->setText(list.current().text(g.column));
}

void TkhdcszForm::Save(int page)
{
    DataSet& list = *lists_[page];
    // The row a save changes is the one the grid shows as current; with none there is nothing to change.
    if (!list.isOpen() || list.isEmpty() || list.eof())
        return;
    // Remembered before the requery so that the grid can return to the same position afterwards.
    const int row = list.currentRow();
    // A refusal leaves before the requery, so the typed text and the selected row stay for another
    // try.
    if (auto r = SaveSurveyItemText(page, list.current().integer(QStringLiteral("编号")), edits_[page]->text())) {
        refuse(this, *r);
        return;
    }
    list.requery();
    list.moveTo(row);
}

void TkhdcszForm::FormClose()
{
    for (DataSet* list : lists_)
        list->close();
}

// QDialog ends accept, reject and the window's close button here, so the lists are closed
// whichever way the user leaves.
void TkhdcszForm::done(int r)
{
    FormClose();
    QDialog::done(r);
}

} // namespace pelm
