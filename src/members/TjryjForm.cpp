/*
 * Shows a ranking of referrers beside the orders behind one of them. Opening the window or
 * pressing the start button goes through Rebuild, which rewrites the ranking table, reopens it and
 * shows the detail of its first row. A click on a ranking row reopens only the detail. Both grids
 * are bound to data sets of the shared data module, which are closed again when the dialog ends.
 */
#include "TjryjForm.h"

#include "DialogLayout.h"
#include "EntryKit.h"
#include "GridKit.h"
#include "PelmarDM.h"
#include "ReferrerRanking.h"
#include "Ui.h"
#include "Values.h"
#include "WindowRegistry.h"
#include "Wire.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace pelm {

PELM_WINDOW(TtjryjForm, tjryjForm)

TtjryjForm::TtjryjForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("tjryjForm"));
    setWindowTitle(QStringLiteral("推荐人业绩统计"));

    auto* title = makeHeading(this, QStringLiteral("推荐人业绩统计"), 15, false);
    auto* note = new QLabel(
        QStringLiteral("说明：推荐人业绩等于套系金额减套系打折金额，点击左边的表，可以查看该推荐人的业绩明细。"), this);
    note->setStyleSheet(QStringLiteral("color: blue;"));
    DateEdit1 = makeDateEdit(this, QStringLiteral("DateEdit1"));
    DateEdit2 = makeDateEdit(this, QStringLiteral("DateEdit2"));
    BitBtn3 = makeButton(this, QStringLiteral("BitBtn3"), QStringLiteral("开始统计"));
    BitBtn4 = makeButton(this, QStringLiteral("BitBtn4"), QStringLiteral("关闭"));

    PageControl1 = named(new QTabWidget(this), QStringLiteral("PageControl1"));
    // The grids are bound once, here, while their data sets are still to be opened by Rebuild;
    // later closing and reopening needs no new binding.
    DBGrid1 = makeGrid(PageControl1, QStringLiteral("DBGrid1"), &DM().ADODS_tjryjhz, {75, 75, 75});
    PageControl1->addTab(DBGrid1, QStringLiteral("业绩汇总"));
    PageControl2 = named(new QTabWidget(this), QStringLiteral("PageControl2"));
    DBGrid2 = makeGrid(PageControl2, QStringLiteral("DBGrid2"), &DM().ADOQ_tjyyjmx, {70, 70, 70, 70, 70, 70, 70, 70, 70});
    PageControl2->addTab(DBGrid2, QStringLiteral("推荐人业绩明细"));

    auto* period = new QHBoxLayout;
    addDateRange(period, this, QStringLiteral("统计日期："), DateEdit1, DateEdit2);
    period->addSpacing(12);
    period->addWidget(BitBtn3);
    period->addWidget(BitBtn4);
    period->addStretch();
    auto* lists = new QHBoxLayout;
    lists->addWidget(PageControl1, 3);
    lists->addWidget(PageControl2, 7);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addWidget(note);
    layout->addLayout(period);
    layout->addLayout(lists, 1);
    resize(960, 500);

    wire(BitBtn3, &QPushButton::clicked, this, &TtjryjForm::BitBtn3Click);
    wire(BitBtn4, &QPushButton::clicked, this, &TtjryjForm::BitBtn4Click);
    wire(DBGrid1, &QTableView::clicked, this, &TtjryjForm::DBGrid1CellClick);
}

void TtjryjForm::OpenFrom(QWidget*)
{
    TtjryjForm* f = tjryjForm();
    const QDate today = ui::today();
    // The first view covers the current month to date: on 2024-03-15 it runs from 2024-03-01 to
    // 2024-03-15.
    const QDate first(today.year(), today.month(), 1);
    // The lists are filled before execModal, which holds this function until the window is closed.
    // The date fields are then set to the same two days, so they match what is shown.
    f->Rebuild(dateText(first), dateText(today));
    f->DateEdit1->setDate(first);
    f->DateEdit2->setDate(today);
    ui::execModal(f);
}

void TtjryjForm::Rebuild(const QString& firstDay, const QString& lastDay)
{
    DataSet& ranking = DM().ADODS_tjryjhz;
    // Closed before the table behind it is rewritten and opened afterwards, so the grid reads the
    // new ranking and not rows from before.
    ranking.close();
    RebuildReferrerRanking(firstDay, lastDay);
    ranking.open();
    // The detail is first opened for the sentinel in place of a referrer, so an empty ranking does
    // not leave the previous referrer's orders on show. When the ranking has rows, the detail is
    // opened a second time for the first of them.
    openDetail(kEmptyGridSentinel, firstDay, lastDay);
    if (!ranking.isEmpty())
        openDetail(ranking.rows().front().text(QStringLiteral("推荐人")), firstDay, lastDay);
}

void TtjryjForm::openDetail(const QString& referrer, const QString& firstDay, const QString& lastDay)
{
    DataSet& detail = DM().ADOQ_tjyyjmx;
    // The parameters are set between close and open, so that the query runs anew with all three.
    // The dates go in as texts, in the form both the date fields and dateText supply.
    detail.close();
    detail.setParam(QStringLiteral("time1"), firstDay);
    detail.setParam(QStringLiteral("time2"), lastDay);
    detail.setParam(QStringLiteral("tjry"), referrer);
    detail.open();
}

void TtjryjForm::BitBtn3Click()
{
    Rebuild(DateEdit1->text(), DateEdit2->text());
}

void TtjryjForm::DBGrid1CellClick()
{
    DataSet& ranking = DM().ADODS_tjryjhz;
    // Without a current row there is no referrer to look up, and the detail keeps what it shows.
    if (!ranking.hasCurrent())
        return;
    // The dates are read from the fields at the moment of the click.
    openDetail(ranking.current().text(QStringLiteral("推荐人")), DateEdit1->text(), DateEdit2->text());
}

void TtjryjForm::BitBtn4Click()
{
    reject();
}

void TtjryjForm::FormClose()
{
    // Both data sets live in the data module and outlast the window, so they are closed
    // explicitly.
    DM().ADODS_tjryjhz.close();
    DM().ADOQ_tjyyjmx.close();
}

void TtjryjForm::done(int r)
{
    // Closing by the button or by the title bar ends in done, so the data sets are released on
    // either way, before the modal loop returns to OpenFrom.
    FormClose();
    QDialog::done(r);
}

} // namespace pelm
