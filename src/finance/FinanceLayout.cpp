/*
 * Builds the widgets from which the finance report windows are assembled: figure fields, captions,
 * grid tabs and two larger page bodies. The builders return plain structs of pointers, while the
 * widgets themselves belong to their Qt parents. Nothing here opens a dataset or connects a
 * button, so the calling window must fill the figures, run the queries and wire the print buttons.
 * The object names are fixed, so two bodies of one kind on the same page would share names.
 */
#include "FinanceLayout.h"

#include "DialogLayout.h"
#include "GridKit.h"
#include "PelmarDM.h"

#include <QGroupBox>
#include <QHBoxLayout>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace pelm {

QLineEdit* makeFigureEdit(QWidget* parent, const QString& objectName)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(objectName);
    e->setReadOnly(true);
    e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    e->setText(QStringLiteral("0.00"));
    e->setMinimumWidth(110);
    return e;
}

// The box starts without a parent and gets one when the caller adds it to a layout or tab. Adding
// the field to the box's layout also moves it from its first parent into the box.
QWidget* captioned(const QString& caption, QWidget* field, bool red)
{
    auto* box = new QWidget;
    auto* label = new QLabel(caption, box);
    if (red)
        label->setStyleSheet(QStringLiteral("color: rgb(255,0,0);"));
    label->setBuddy(field);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(label);
    layout->addWidget(field);
    return box;
}

QLabel* makeNote(QWidget* parent, const QStringList& lines)
{
    auto* l = new QLabel(lines.join(QLatin1Char('\n')), parent);
    l->setStyleSheet(QStringLiteral("color: rgb(0,0,255);"));
    l->setWordWrap(true);
    return l;
}

// addTab makes the tab widget the grid's owner, so the grid is destroyed with it, whatever parent
// it was created with.
QTabWidget* gridTab(QWidget* parent, const QString& objectName, const QString& caption, QTableView* grid)
{
    auto* tabs = new QTabWidget(parent);
    tabs->setObjectName(objectName);
    tabs->addTab(grid, caption);
    return tabs;
}

// The returned layout is not installed on the page; the caller has to add it to the page's own
// layout, or the four tab widgets stay unplaced.
PerformanceBody makePerformanceBody(QWidget* page, const QString& captionPrefix)
{
    PerformanceBody b;
    b.first = makeFigureEdit(page, QStringLiteral("Edit1"));
    b.second = makeFigureEdit(page, QStringLiteral("Edit2"));
    b.total = makeFigureEdit(page, QStringLiteral("Edit3"));
    auto* figures = new QWidget;
    auto* fl = new QVBoxLayout(figures);
    fl->addWidget(captioned(QStringLiteral("一次业绩汇总"), b.first, true));
    fl->addWidget(captioned(QStringLiteral("二次业绩汇总"), b.second, true));
    fl->addWidget(captioned(QStringLiteral("一次和二次汇总"), b.total, true));
    fl->addStretch(1);
    auto* results = named(new QTabWidget(page), QStringLiteral("PageControl2"));
    results->addTab(figures, QStringLiteral("统计结果"));

    b.clerkFirst = makeGrid(page, QStringLiteral("DBGrid1"));
    b.clerkSecond = makeGrid(page, QStringLiteral("DBGrid2"));
    b.packages = makeGrid(page, QStringLiteral("DBGrid3"));
    // Both clerk grids name their one money column here; the package grid below has none set.
    setupGrid(b.clerkFirst, &DM().ADOQ_ygycyj)->setMoneyFields({QStringLiteral("一次业绩")});
    setupGrid(b.clerkSecond, &DM().ADOQ_ygecyj)->setMoneyFields({QStringLiteral("二次业绩")});
    setupGrid(b.packages, &DM().ADOQ_yytxhz);
    // The results tab must stay first, because the loop below starts at 1 to skip it.
    b.tabs << results
           << gridTab(page, QStringLiteral("PageControl3"), captionPrefix + QStringLiteral("门市一次业绩汇总"), b.clerkFirst)
           << gridTab(page, QStringLiteral("PageControl4"), captionPrefix + QStringLiteral("门市二次业绩汇总"), b.clerkSecond)
           << gridTab(page, QStringLiteral("PageControl5"), captionPrefix + QStringLiteral("预约套系汇总"), b.packages);

    b.layout = new QHBoxLayout;
    b.layout->addWidget(results);
    // Stretch 1 for each grid tab and none for the results tab: extra width is shared equally by
    // the three grids while the figures stay narrow.
    for (int i = 1; i < b.tabs.size(); ++i)
        b.layout->addWidget(b.tabs[i], 1);
    return b;
}

// Call it once the three queries have been reopened. Each list gives the widths of two columns,
// such as 95 and 75 for the packages.
void layOutPerformanceGrids(QTableView* clerkFirst, QTableView* clerkSecond, QTableView* packages)
{
    for (QTableView* g : {clerkFirst, clerkSecond, packages})
        CentreColumnTitles(g);
    setColumnWidths(clerkFirst, {75, 75});
    setColumnWidths(clerkSecond, {75, 75});
    setColumnWidths(packages, {95, 75});
}

// The two captions are parameters because the reports word them differently; the other texts are
// fixed. The caller places f.results on the page, and that brings along the figures and the print
// buttons.
IncomeFigures makeIncomeFigures(QWidget* page, const QString& marginCaption, const QString& printIncomeCaption)
{
    IncomeFigures f;
    f.margin = makeFigureEdit(page, QStringLiteral("Edit4"));
    f.income = makeFigureEdit(page, QStringLiteral("Edit5"));
    f.spending = makeFigureEdit(page, QStringLiteral("Edit6"));
    f.orders = makeFigureEdit(page, QStringLiteral("Edit7"));
    f.daily = makeFigureEdit(page, QStringLiteral("Edit8"));
    f.fixed = makeFigureEdit(page, QStringLiteral("Edit9"));
    // Creates a print button under the object name given. Auto-default is off so that Enter in a
    // date edit of the dialog does not start a printout.
    const auto printButton = [page](const char* name, const QString& caption) {
        auto* b = new QPushButton(caption, page);
        b->setObjectName(QLatin1String(name));
        b->setAutoDefault(false);
        return b;
    };
    f.printIncome = printButton("BitBtn6", printIncomeCaption);
    f.printDaily = printButton("BitBtn7", QStringLiteral("打印日常支出"));
    f.printFixed = printButton("BitBtn8", QStringLiteral("打印固定支出"));

    auto* figures = new QWidget;
    auto* fl = new QVBoxLayout(figures);
    fl->addWidget(captioned(marginCaption, f.margin, true));
    fl->addWidget(captioned(QStringLiteral("收入合计"), f.income));
    fl->addWidget(captioned(QStringLiteral("支出合计"), f.spending));
    fl->addWidget(captioned(QStringLiteral("定单个数"), f.orders));
    // The daily and fixed totals sit in a group of their own, apart from the overall spending
    // figure above them.
    auto* spending = new QGroupBox(QStringLiteral("支出"), figures);
    auto* sl = new QVBoxLayout(spending);
    sl->addWidget(captioned(QStringLiteral("日常支出合计"), f.daily));
    sl->addWidget(captioned(QStringLiteral("固定与经营支出合计"), f.fixed));
    fl->addWidget(spending);
    fl->addWidget(f.printIncome);
    fl->addWidget(f.printDaily);
    fl->addWidget(f.printFixed);
    // Takes up the spare height, so the fields and buttons stay together at the top of the tab.
    fl->addStretch(1);
    f.results = new QTabWidget(page);
    f.results->setObjectName(QStringLiteral("PageControl6"));
    f.results->addTab(figures, QStringLiteral("统计结果"));
    return f;
}

} // namespace pelm
