/*
 * Lists redeemed goods in a grid, narrows them by days, card and goods name, and prints or exports
 * the result. Everything goes through one data set of the data module: Reset loads and filters it,
 * the query button swaps the filter, and printing and export take its rows. OpenFrom has to call
 * Reset before showing the window, and done closes the data set again however the dialog ends.
 */
#include "DhsptjForm.h"

#include "DhsptjreportForm.h"
#include "DialogLayout.h"
#include "EntryKit.h"
#include "GridKit.h"
#include "InputMethod.h"
#include "PelmarDM.h"
#include "RedeemedGoods.h"
#include "Ui.h"
#include "WindowRegistry.h"
#include "Wire.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace pelm {

PELM_WINDOW(TdhsptjForm, dhsptjForm)

TdhsptjForm::TdhsptjForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dhsptjForm"));
    setWindowTitle(QStringLiteral("返利商品统计"));

    SpeedButton1 = makeToolButton(this, QStringLiteral("SpeedButton1"), QStringLiteral("打印"), 56);
    SpeedButton2 = makeToolButton(this, QStringLiteral("SpeedButton2"), QStringLiteral("导出"), 56);
    SpeedButton3 = makeToolButton(this, QStringLiteral("SpeedButton3"), QStringLiteral("退出"), 56);
    DateEdit1 = makeDateEdit(this, QStringLiteral("DateEdit1"));
    DateEdit2 = makeDateEdit(this, QStringLiteral("DateEdit2"));
    Edit1 = makeEdit(this, QStringLiteral("Edit1"), false, 100);
    Edit2 = makeEdit(this, QStringLiteral("Edit2"), false, 120);
    BitBtn1 = makeButton(this, QStringLiteral("BitBtn1"), QStringLiteral("查询"));
    // The grid gets the address of the shared data set, not a copy, so the methods below change
    // the listing through that data set.
    DBGrid1 = makeGrid(this, QStringLiteral("DBGrid1"), &DM().ADODS_dhspjl, {120, 70, 70, 70, 90, 70, 100, 60, 60, 70},
                       {QStringLiteral("单价")});

    auto* bar = new QHBoxLayout;
    bar->setSpacing(2);
    bar->addWidget(SpeedButton1);
    bar->addWidget(SpeedButton2);
    bar->addWidget(SpeedButton3);
    bar->addStretch();
    auto* search = new QHBoxLayout;
    addDateRange(search, this, QStringLiteral("返利日期："), DateEdit1, DateEdit2);
    search->addSpacing(8);
    search->addWidget(new QLabel(QStringLiteral("会员卡号："), this));
    search->addWidget(Edit1);
    search->addWidget(new QLabel(QStringLiteral("返利商品："), this));
    search->addWidget(Edit2);
    search->addWidget(BitBtn1);
    search->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addLayout(search);
    layout->addWidget(DBGrid1, 1);
    resize(900, 480);

    FollowInputMethod({Edit1, Edit2});
    wire(BitBtn1, &QPushButton::clicked, this, &TdhsptjForm::BitBtn1Click);
    wire(SpeedButton1, &QToolButton::clicked, this, &TdhsptjForm::SpeedButton1Click);
    wire(SpeedButton2, &QToolButton::clicked, this, &TdhsptjForm::SpeedButton2Click);
    wire(SpeedButton3, &QToolButton::clicked, this, &TdhsptjForm::SpeedButton3Click);
}

void TdhsptjForm::OpenFrom(QWidget*)
{
    TdhsptjForm* f = dhsptjForm();
    f->Reset();
    ui::execModal(f);
}

void TdhsptjForm::Reset()
{
    DataSet& list = DM().ADODS_dhspjl;
    // Closing before opening makes the log load again, and the old filter is switched off so that
    // it does not carry over from an earlier use.
    list.close();
    list.setFiltered(false);
    list.open();
    const QDate today = ui::today();
    list.setFilter(RedeemedGoodsOfMonth(today));
    list.setFiltered(true);
    // The filter above is built from today, not from these fields, so the two must be kept in
    // step: on 17 May the fields read 1 May to 17 May.
    DateEdit1->setDate(QDate(today.year(), today.month(), 1));
    DateEdit2->setDate(today);
    Edit1->clear();
    Edit2->clear();
}

void TdhsptjForm::BitBtn1Click()
{
    DataSet& list = DM().ADODS_dhspjl;
    // The filter is taken off, replaced and put back on without reopening the data set, so a query
    // narrows the rows loaded by Reset.
    list.setFiltered(false);
    list.setFilter(RedeemedGoodsFilter(DateEdit1->text(), DateEdit2->text(), Edit1->text(), Edit2->text()));
    list.setFiltered(true);
}

void TdhsptjForm::SpeedButton1Click()
{
    DataSet& list = DM().ADODS_dhspjl;
    const QString period = QStringLiteral("  统计日期：") + DateEdit1->text() + QStringLiteral(" 至 ") + DateEdit2->text();
    // A closed data set gives an empty list, so its rows are not asked for.
    ui::preview(this, RedeemedGoodsList(list.isOpen() ? list.rows() : std::vector<Record>{}, period));
}

void TdhsptjForm::SpeedButton2Click()
{
    DataSet& list = DM().ADODS_dhspjl;
    if (!list.isOpen())
        return;
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QString file = ui::chooseSaveFile(this, QStringLiteral("导出返利商品"), dir + QStringLiteral("/返利商品统计.csv"),
                                      QStringLiteral("CSV 文件 (*.csv)"));
    if (file.isEmpty())
        return;
    // The name "list" becomes "list.csv", while "list.CSV" stays as it is because case is ignored.
    if (!file.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive))
        file += QStringLiteral(".csv");
    // Fetched once, so the count in the message matches the rows handed to the export.
    const std::vector<Record> rows = list.rows();
    ExportRedeemedGoodsCsv(rows, file);
    ui::warn(this, QStringLiteral("已导出%1条返利记录。").arg(rows.size()));
}

void TdhsptjForm::SpeedButton3Click()
{
    // reject() ends in done(), which does the cleaning up.
    reject();
}

void TdhsptjForm::FormClose()
{
    DataSet& list = DM().ADODS_dhspjl;
    list.setFiltered(false);
    list.close();
}

// QDialog brings accept, reject, Escape and the title bar's close button here, so the data set is
// released on each of these ways out.
void TdhsptjForm::done(int r)
{
    FormClose();
    QDialog::done(r);
}

} // namespace pelm
