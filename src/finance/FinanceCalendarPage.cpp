/*
 * Shows one month of the financial calendar and lets the user rebuild and print it. The grid reads
 * the dataset ADODS_cwrl, while the month itself is built into a table by
 * RebuildFinancialCalendar, so new rows appear only after the dataset is closed and opened again.
 * Prepare has to run at each opening to empty the table and set the spins to today's month. The
 * owning window connects the close button.
 */
#include "FinanceCalendarPage.h"

#include "DialogLayout.h"
#include "EntryKit.h"
#include "FinanceListPrintout.h"
#include "FinancialCalendar.h"
#include "GridKit.h"
#include "PelmarDM.h"
#include "Refuse.h"
#include "Ui.h"
#include "WaitCursor.h"
#include "Wire.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <limits>

namespace pelm {

namespace {

// Run after each reopening of the dataset, with the same five widths the constructor gives the
// grid.
void layOutCalendarGrid(QTableView* grid)
{
    CentreColumnTitles(grid);
    setColumnWidths(grid, {120, 120, 120, 120, 120});
}

} // namespace

FinanceCalendarPage::FinanceCalendarPage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TabSheet3"));

    Label14 = named(new QLabel(QStringLiteral("请选择查询月份："), this), QStringLiteral("Label14"));
    // The year has no limits of its own; a year no date can carry is refused by "查询".
    RxSpinEdit1 = new SpinEdit(std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), this);
    RxSpinEdit1->setObjectName(QStringLiteral("RxSpinEdit1"));
    RxSpinEdit1->setMinimumWidth(80);
    Label15 = named(new QLabel(QStringLiteral("年"), this), QStringLiteral("Label15"));
    RxSpinEdit2 = named(new SpinEdit(1, 12, this), QStringLiteral("RxSpinEdit2"));
    Label16 = named(new QLabel(QStringLiteral("月"), this), QStringLiteral("Label16"));
    BitBtn12 = new QPushButton(QStringLiteral("查询"), this);
    BitBtn12->setObjectName(QStringLiteral("BitBtn12"));
    BitBtn13 = new QPushButton(QStringLiteral("打印"), this);
    BitBtn13->setObjectName(QStringLiteral("BitBtn13"));
    BitBtn15 = new QPushButton(QStringLiteral("关闭"), this);
    BitBtn15->setObjectName(QStringLiteral("BitBtn15"));
    // Inside a QDialog a push button is auto-default, so Enter typed in a spin box could press one
    // of these; switching it off prevents that.
    for (QPushButton* b : {BitBtn12, BitBtn13, BitBtn15})
        b->setAutoDefault(false);
    DBGrid7 = makeGrid(this, QStringLiteral("DBGrid7"), &DM().ADODS_cwrl, {120, 120, 120, 120, 120});

    auto* top = new QHBoxLayout;
    top->addWidget(Label14);
    top->addWidget(RxSpinEdit1);
    top->addWidget(Label15);
    top->addWidget(RxSpinEdit2);
    top->addWidget(Label16);
    top->addSpacing(16);
    top->addWidget(BitBtn12);
    top->addWidget(BitBtn13);
    top->addWidget(BitBtn15);
    top->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(DBGrid7, 1);

    wire(BitBtn12, &QPushButton::clicked, this, &FinanceCalendarPage::BitBtn12Click);
    wire(BitBtn13, &QPushButton::clicked, this, &FinanceCalendarPage::BitBtn13Click);
}

// The dataset is closed before the table is cleared and opened after it, so the grid shows the
// empty table and not the rows of an earlier opening.
void FinanceCalendarPage::Prepare()
{
    DataSet& cwrl = DM().ADODS_cwrl;
    cwrl.close();
    ClearFinancialCalendar();
    cwrl.open();
    layOutCalendarGrid(DBGrid7);
    const QDate today = ui::today();
    RxSpinEdit1->setValue(today.year());
    RxSpinEdit2->setValue(today.month());
}

void FinanceCalendarPage::BitBtn12Click()
{
    const int year = RxSpinEdit1->value();
    const int month = RxSpinEdit2->value();
    // Checked before anything is touched, so a refused year or month leaves the table and the grid
    // as they were.
    if (auto r = CheckCalendarMonth(year, month)) {
        refuse(window(), *r);
        return;
    }
    // Lives until the end of the function, so it covers both the rebuild and the reopening, but
    // not the refusal above.
    WaitCursor wait;
    RebuildFinancialCalendar(year, month);
    // Reopened only once the month stands: after a failed build the grid keeps what the table holds.
    DataSet& cwrl = DM().ADODS_cwrl;
    cwrl.close();
    cwrl.open();
    layOutCalendarGrid(DBGrid7);
}

// Prints the rows the dataset holds, not the month in the spins: with March loaded and the spin
// moved to April, March is printed until the next query.
void FinanceCalendarPage::BitBtn13Click()
{
    const DataSet& cwrl = DM().ADODS_cwrl;
    ui::preview(window(), FinancialCalendarPrintout(cwrl.rows()));  // none while closed
}

} // namespace pelm
