/*
 * Runs the period search behind the stock-in and sales query windows. A derived window passes in
 * the query description and two data sets, and implements listPrintout. The list set feeds the
 * grid and stays open while the window is used; the summary set is opened, read and closed within
 * one click. In both, the dates go in as parameters when the set is opened, while the name
 * searches are applied afterwards as a filter on the opened set. Reset must run before the window
 * is shown.
 */
#include "MovementQueryForm.h"

#include "DialogLayout.h"
#include "EntryKit.h"
#include "GridKit.h"
#include "InputMethod.h"
#include "PelmarDM.h"
#include "Refuse.h"
#include "StockQueries.h"
#include "Ui.h"
#include "Values.h"
#include "Wire.h"
#include "XssphzreportForm.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace pelm {

// The query is kept by reference, so the object passed in must outlive the form.
MovementQueryForm::MovementQueryForm(const MovementQuery& query, DataSet* list, DataSet* summary,
                                     const QList<int>& widths, QWidget* parent)
    : QDialog(parent), query_(query), list_(list), summary_(summary)
{
    setWindowTitle(query.caption);

    ToolButton1 = makeToolButton(this, QStringLiteral("ToolButton1"), QStringLiteral("打印"), 56);
    ToolButton2 = makeToolButton(this, QStringLiteral("ToolButton2"), QStringLiteral("退出"), 56);

    DateEdit1 = makeDateEdit(this, QStringLiteral("DateEdit1"));
    DateEdit2 = makeDateEdit(this, QStringLiteral("DateEdit2"));
    Edit1 = makeEdit(this, QStringLiteral("Edit1"), false, 110);
    Edit2 = makeEdit(this, QStringLiteral("Edit2"), false, 110);
    BitBtn1 = makeButton(this, QStringLiteral("BitBtn1"), QStringLiteral("查询"));
    BitBtn2 = makeButton(this, QStringLiteral("BitBtn2"), QStringLiteral("汇总"));
    // 总金额 is computed by the sales list.
    DBGrid1 = makeGrid(this, QStringLiteral("DBGrid1"), list_, widths, {QStringLiteral("总金额")});

    auto* bar = new QHBoxLayout;
    bar->setSpacing(2);
    bar->addWidget(ToolButton1);
    bar->addWidget(ToolButton2);
    bar->addStretch();
    auto* search = new QHBoxLayout;
    addDateRange(search, this, QStringLiteral("查询日期："), DateEdit1, DateEdit2);
    search->addSpacing(8);
    search->addWidget(new QLabel(QStringLiteral("商品名称："), this));
    search->addWidget(Edit1);
    search->addWidget(new QLabel(query.otherLabel, this));
    search->addWidget(Edit2);
    search->addSpacing(8);
    search->addWidget(BitBtn1);
    search->addWidget(BitBtn2);
    search->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addLayout(search);
    layout->addWidget(DBGrid1, 1);
    resize(900, 480);

    FollowInputMethod({Edit1, Edit2});
    wire(ToolButton1, &QToolButton::clicked, this, &MovementQueryForm::ToolButton1Click);
    wire(ToolButton2, &QToolButton::clicked, this, &MovementQueryForm::ToolButton2Click);
    wire(BitBtn1, &QPushButton::clicked, this, &MovementQueryForm::BitBtn1Click);
    wire(BitBtn2, &QPushButton::clicked, this, &MovementQueryForm::BitBtn2Click);
}

// Both dates are set while the list is closed, so the open that follows already runs with the new
// period.
void MovementQueryForm::openList(const QDate& from, const QDate& to)
{
    list_->close();
    list_->setParam(QStringLiteral("time1"), dateText(from));
    list_->setParam(QStringLiteral("time2"), dateText(to));
    list_->open();
}

void MovementQueryForm::Reset()
{
    // The filter of an earlier search is dropped first, so it cannot act on the list opened next.
    list_->setFiltered(false);
    // The sentinel date as both first and last day gives a list that is open but has no rows.
    openList(emptyGridSentinelDate(), emptyGridSentinelDate());
    const QDate today = ui::today();
    // On 17 May the period becomes 1 May to 17 May; on the first of a month both dates are the
    // same day.
    DateEdit1->setDate(QDate(today.year(), today.month(), 1));
    DateEdit2->setDate(today);
    Edit1->clear();
    Edit2->clear();
}

void MovementQueryForm::BitBtn1Click()
{
    const QDate from = DateEdit1->date();
    const QDate to = DateEdit2->date();
    list_->setFiltered(false);
    if (auto r = CheckQueryPeriod(from, to)) {
        // The list is emptied before the message appears, so rows of the previous search do not
        // stay beside a period that was refused.
        openList(emptyGridSentinelDate(), emptyGridSentinelDate());
        refuse(this, *r);
        return;
    }
    openList(from, to);
    const Filter f = MovementFilter(Edit1->text(), query_.otherField, Edit2->text());
    // With both searches empty the filter stays off and the whole period is shown.
    if (!f.isEmpty()) {
        list_->setFilter(f);
        list_->setFiltered(true);
    }
}

void MovementQueryForm::ToolButton1Click()
{
    ui::preview(this, listPrintout(list_->rows(), QStringLiteral("查询日期：") + periodText(DateEdit1->date(), DateEdit2->date())));
}

void MovementQueryForm::BitBtn2Click()
{
    const QDate from = DateEdit1->date();
    const QDate to = DateEdit2->date();
    // A refusal here leaves the grid as it is, because the summary works on a data set of its own.
    if (auto r = CheckQueryPeriod(from, to)) {
        refuse(this, *r);
        return;
    }
    DataSet& summary = *summary_;
    summary.close();
    summary.setParam(QStringLiteral("time1"), dateText(from));
    summary.setParam(QStringLiteral("time2"), dateText(to));
    summary.open();
    // Switched off before the name is looked at, so with an empty search field no earlier filter
    // narrows the totals.
    summary.setFiltered(false);
    // The second search field plays no part in the summary.
    const Filter f = MovementFilter(Edit1->text(), QString(), QString());
    if (!f.isEmpty()) {
        summary.setFilter(f);
        summary.setFiltered(true);
    }
    // The rows must be grouped while the set is still open and filtered; the preview then works
    // from this result, after the set is closed.
    const std::vector<GoodsSummaryRow> rows = GoodsSummaryRows(summary.rows());
    summary.setFiltered(false);
    summary.close();
    ui::preview(this, GoodsSummary(rows, query_.summaryTitle, QStringLiteral("统计日期：") + periodText(from, to)));
}

void MovementQueryForm::ToolButton2Click()
{
    reject();
}

void MovementQueryForm::FormClose()
{
    // Clearing the filter along with closing leaves none behind on a data set that lives outside
    // this form.
    list_->setFiltered(false);
    list_->close();
}

// Close, reject and accept all pass through here, so the list is released before the dialog ends.
void MovementQueryForm::done(int r)
{
    FormClose();
    QDialog::done(r);
}

} // namespace pelm
