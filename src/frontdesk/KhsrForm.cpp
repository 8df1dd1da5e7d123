/*
 * Shows four birthday lists on four tabs, and lets each be rebuilt, printed and exported on its
 * own. A page number from 0 to 3 ties everything together: it picks the data set, the grid, the
 * captions and the day range given to the rebuild. OpenFrom prepares the window and runs it
 * modally; Prepare empties and reopens the lists, and Query later fills the list of one page. The
 * lists live in the shared data module, not in the window, so done closes them when the window
 * ends.
 */
#include "KhsrForm.h"

#include "CareLists.h"
#include "CsvExport.h"
#include "DialogLayout.h"
#include "GridKit.h"
#include "KhsrmdreportForm.h"
#include "PelmarDM.h"
#include "Ui.h"
#include "WaitCursor.h"
#include "WindowRegistry.h"
#include "Wire.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace pelm {

PELM_WINDOW(TkhsrForm, khsrForm)

namespace {

const QList<int> kWidths{70, 70, 70, 70, 70, 80, 80, 80, 80, 150, 100};

struct Page {
    const char* caption;
    const char* heading;
    const char* printTitle;
};
// Indexed by page, in the same order as List and grid. The caption names the tab and is also
// handed to the export; the print title is a text of its own.
const Page kPages[4] = {
    {"今天过生日客户", "今天过生日的女宾名单", "今天过生日客户"},
    {"明天过生日客户", "明天过生日的女宾名单", "明天过生日客户"},
    {"本月过生日客户", "本月过生日的女宾名单", "本月过生日客户"},
    {"下个月过生日客户", "下个月过生日的女宾名单", "下月过生日客户"},
};

} // namespace

DataSet& TkhsrForm::List(int page)
{
    // The page is not checked against the array, so callers must pass 0 to 3.
    DataSet* lists[4] = {&DM().ADODS_jtsrkh, &DM().ADODS_mtsrkh, &DM().ADODS_bysrkh, &DM().ADODS_xysrkh};
    return *lists[page];
}

TkhsrForm::TkhsrForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("khsrForm"));
    setWindowTitle(QStringLiteral("客户生日"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint
                   | Qt::WindowCloseButtonHint);

    PageControl1 = named(new QTabWidget(this), QStringLiteral("PageControl1"));
    // Addresses of the members, so that the loop below can create each button and store it in its
    // own field.
    QPushButton** buttons[16] = {&BitBtn1, &BitBtn2, &BitBtn3, &BitBtn4, &BitBtn5, &BitBtn6, &BitBtn7, &BitBtn8,
                                 &BitBtn9, &BitBtn10, &BitBtn11, &BitBtn12, &BitBtn13, &BitBtn14, &BitBtn15, &BitBtn16};
    QTableView** grids[4] = {&DBGrid1, &DBGrid2, &DBGrid3, &DBGrid4};
    const char* const captions[4] = {"查询", "打印", "导出Excel", "关闭"};
    for (int page = 0; page < 4; ++page) {
        auto* sheet = new QWidget(PageControl1);
        sheet->setObjectName(QStringLiteral("TabSheet%1").arg(page + 1));
        auto* heading = makeHeading(sheet, QString::fromUtf8(kPages[page].heading), 14, false);
        QPalette pal = heading->palette();
        pal.setColor(QPalette::WindowText, QColor(128, 0, 0));
        heading->setPalette(pal);
        auto* panel = new QHBoxLayout;
        panel->addWidget(heading);
        panel->addStretch();
        for (int b = 0; b < 4; ++b) {
            // Four buttons per page: page 2 with b = 1 gives n = 9, which is BitBtn10, the print
            // button of the third tab.
            const int n = page * 4 + b;
            *buttons[n] = makeButton(sheet, QStringLiteral("BitBtn%1").arg(n + 1), QString::fromUtf8(captions[b]));
            panel->addWidget(*buttons[n]);
        }
        QTableView* view = new QTableView(sheet);
        view->setObjectName(QStringLiteral("DBGrid%1").arg(page + 1));
        setupGrid(view, &List(page));
        setColumnWidths(view, kWidths);
        *grids[page] = view;
        auto* layout = new QVBoxLayout(sheet);
        layout->addLayout(panel);
        layout->addWidget(view, 1);
        PageControl1->addTab(sheet, QString::fromUtf8(kPages[page].caption));
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControl1);
    resize(960, 560);

    using Slot = void (TkhsrForm::*)();
    // Entry n serves button n, so this order must match the buttons array. A swapped pair would
    // make a button act on another page or do another task.
    const Slot handlers[16] = {&TkhsrForm::BitBtn1Click, &TkhsrForm::BitBtn2Click, &TkhsrForm::BitBtn3Click, &TkhsrForm::BitBtn4Click,
                            &TkhsrForm::BitBtn5Click, &TkhsrForm::BitBtn6Click, &TkhsrForm::BitBtn7Click, &TkhsrForm::BitBtn8Click,
                            &TkhsrForm::BitBtn9Click, &TkhsrForm::BitBtn10Click, &TkhsrForm::BitBtn11Click, &TkhsrForm::BitBtn12Click,
                            &TkhsrForm::BitBtn13Click, &TkhsrForm::BitBtn14Click, &TkhsrForm::BitBtn15Click, &TkhsrForm::BitBtn16Click};
    for (int n = 0; n < 16; ++n)
        wire(*buttons[n], &QPushButton::clicked, this, handlers[n]);
}

QTableView* TkhsrForm::grid(int page) const
{
    QTableView* const grids[4] = {DBGrid1, DBGrid2, DBGrid3, DBGrid4};
    return grids[page];
}

void TkhsrForm::OpenFrom(QWidget*)
{
    TkhsrForm* f = khsrForm();
    f->Prepare();
    ui::execModal(f);
}

void TkhsrForm::Prepare()
{
    // Emptied before the lists are opened below, so the window does not start with the names of an
    // earlier query.
    EmptyBirthdayLists();
    for (int page = 0; page < 4; ++page) {
        List(page).close();
        List(page).open();
        CentreColumnTitles(grid(page));
    }
    PageControl1->setCurrentIndex(0);
}

void TkhsrForm::Query(int page)
{
    {
        // The inner block ends the wait cursor as soon as the rebuild is over, before the list is
        // reopened.
        const WaitCursor wait;
        RebuildBirthdayList(kCareDays[page], ui::today());
    }
    DataSet& list = List(page);
    // The rebuild is followed by a close and an open so that the grid shows the new rows; the
    // other three pages stay as they are.
    list.close();
    list.open();
    CentreColumnTitles(grid(page));
}

void TkhsrForm::Print(int page)
{
    ui::preview(this, BirthdayListPrintout(QString::fromUtf8(kPages[page].printTitle), List(page).rows()));
}

void TkhsrForm::Export(int page)
{
    ExportGridCsvAs(this, grid(page), QString::fromUtf8(kPages[page].caption));
}

void TkhsrForm::FormClose()
{
    for (int page = 0; page < 4; ++page)
        List(page).close();
}

void TkhsrForm::done(int r)
{
    // QDialog brings accept, reject and the close box through done, so closing the lists here
    // covers the four 关闭 buttons as well.
    FormClose();
    QDialog::done(r);
}

} // namespace pelm
