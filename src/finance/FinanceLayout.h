#pragma once

#include <QList>
#include <QPair>
#include <QString>

class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableView;
class QWidget;

namespace pelm {

// Small pieces the finance report windows are laid out from.

// A read-only figure field showing "0.00".
QLineEdit* makeFigureEdit(QWidget* parent, const QString& objectName);
// A caption above its field; a red caption marks the figure that matters most.
QWidget* captioned(const QString& caption, QWidget* field, bool red = false);
// A note in blue, one line per entry.
QLabel* makeNote(QWidget* parent, const QStringList& lines);
// A grid on a tab of its own.
QTabWidget* gridTab(QWidget* parent, const QString& objectName, const QString& caption, QTableView* grid);


// The counter-performance page the period and the daily report share: the three figures
// (一次业绩汇总, 二次业绩汇总, 一次和二次汇总) on a results tab beside the three grids over
// ADOQ_ygycyj, ADOQ_ygecyj and ADOQ_yytxhz, whose tab captions begin with `captionPrefix`.
struct PerformanceBody {
    QLineEdit* first;        // Edit1
    QLineEdit* second;       // Edit2
    QLineEdit* total;        // Edit3
    QTableView* clerkFirst;  // DBGrid1
    QTableView* clerkSecond; // DBGrid2
    QTableView* packages;    // DBGrid3
    QList<QTabWidget*> tabs; // the results tab, then the three grid tabs
    QHBoxLayout* layout;     // all four side by side
};
PerformanceBody makePerformanceBody(QWidget* page, const QString& captionPrefix);
// Titles centred and widths set after the three grids were reopened.
void layOutPerformanceGrids(QTableView* clerkFirst, QTableView* clerkSecond, QTableView* packages);

// The figures of the income page both reports share: margin (captioned `marginCaption`), income,
// spending, orders, daily and fixed spending, and the three print buttons, on a results tab.
struct IncomeFigures {
    QLineEdit* margin;        // Edit4
    QLineEdit* income;        // Edit5
    QLineEdit* spending;      // Edit6
    QLineEdit* orders;        // Edit7
    QLineEdit* daily;         // Edit8
    QLineEdit* fixed;         // Edit9
    QPushButton* printIncome; // BitBtn6
    QPushButton* printDaily;  // BitBtn7
    QPushButton* printFixed;  // BitBtn8
    QTabWidget* results;      // PageControl6
};
IncomeFigures makeIncomeFigures(QWidget* page, const QString& marginCaption, const QString& printIncomeCaption);

} // namespace pelm
