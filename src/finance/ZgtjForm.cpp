/*
 * Runs a three-page dialog on visiting customers: a list of visits with their notes, a list that
 * can be narrowed to one clerk, and the rate of bookings to visitors. OpenFrom prepares the dialog
 * and shows it modally; after that a start button on each page checks its two dates and only then
 * queries. The two lists are datasets of the shared data module, so period and filter are state
 * outside the dialog. They are reset before showing and again in done, which closes them.
 */
#include "ZgtjForm.h"

#include "DialogLayout.h"
#include "EntryKit.h"
#include "FinanceDates.h"
#include "GridKit.h"
#include "PelmarDM.h"
#include "Refuse.h"
#include "Ui.h"
#include "Values.h"
#include "WalkinStats.h"
#include "WindowRegistry.h"
#include "Wire.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace pelm {

PELM_WINDOW(TzgtjForm, zgtjForm)

namespace {

// The dataset belongs to the data module, not to this dialog, so a filter set here would outlast
// the dialog if Prepare and FormClose did not switch it off.
DataSet& walkins()
{
    return DM().ADOQ_zgjkmx;
}

DataSet& perClerk()
{
    return DM().ADOQ_zgmstj;
}

// Both bounds are set while the list is closed, and the open then runs with the new values.
// Filters are left to the caller.
void openPeriod(DataSet& list, const QDate& first, const QDate& last)
{
    list.close();
    list.setParam(QStringLiteral("time1"), dateText(first));
    list.setParam(QStringLiteral("time2"), dateText(last));
    list.open();
}

// The returned row has no parent yet; the caller must add it to a layout, which then takes
// ownership.
QHBoxLayout* periodRow(QWidget* parent, const QString& label, DateEdit* first, DateEdit* last)
{
    auto* row = new QHBoxLayout;
    addDateRange(row, parent, label, first, last);
    return row;
}

} // namespace

TzgtjForm::TzgtjForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("zgtjForm"));
    setWindowTitle(QStringLiteral("值柜统计"));

    // The pages are added in the order they are built, and Prepare relies on index 0 being the
    // visit list.
    PageControl1 = named(new QTabWidget(this), QStringLiteral("PageControl1"));

    // 进客明细
    {
        auto* sheet = named(new QWidget(PageControl1), QStringLiteral("TabSheet1"));
        DateEdit1 = makeDateEdit(sheet, QStringLiteral("DateEdit1"));
        DateEdit2 = makeDateEdit(sheet, QStringLiteral("DateEdit2"));
        CheckBox1 = named(new QCheckBox(QStringLiteral("查询需要“跟单”的重点客户"), sheet), QStringLiteral("CheckBox1"));
        BitBtn1 = makeButton(sheet, QStringLiteral("BitBtn1"), QStringLiteral("查询"));
        BitBtn2 = makeButton(sheet, QStringLiteral("BitBtn2"), QStringLiteral("关闭"));
        DBGrid1 = makeGrid(sheet, QStringLiteral("DBGrid1"), &walkins(), {0, 70, 70, 80, 70, 80, 100, 70, 70, 70, 70});
        Memo1 = named(new QPlainTextEdit(sheet), QStringLiteral("Memo1"));
        Memo2 = named(new QPlainTextEdit(sheet), QStringLiteral("Memo2"));
        for (QPlainTextEdit* m : {Memo1, Memo2})
            m->setReadOnly(true);

        QHBoxLayout* top = periodRow(sheet, QStringLiteral("查询日期："), DateEdit1, DateEdit2);
        top->addSpacing(12);
        top->addWidget(CheckBox1);
        top->addSpacing(12);
        top->addWidget(BitBtn1);
        top->addWidget(BitBtn2);
        top->addStretch();
        auto* notes = new QVBoxLayout;
        notes->addWidget(new QLabel(QStringLiteral(" 比较过几家影楼"), sheet));
        notes->addWidget(Memo1, 1);
        notes->addWidget(new QLabel(QStringLiteral(" 咨询内容"), sheet));
        // Stretch 1 against 2 gives this memo twice the share of the height: of 300 spare pixels,
        // about 100 go to Memo1 and 200 to Memo2.
        notes->addWidget(Memo2, 2);
        auto* body = new QHBoxLayout;
        body->addWidget(DBGrid1, 1);
        auto* notesBox = new QWidget(sheet);
        notesBox->setLayout(notes);
        // With the notes held at a fixed width, widening the dialog benefits the grid alone.
        notesBox->setFixedWidth(210);
        body->addWidget(notesBox);
        auto* layout = new QVBoxLayout(sheet);
        layout->addLayout(top);
        layout->addLayout(body, 1);
        PageControl1->addTab(sheet, QStringLiteral("进客明细"));
    }

    // 门市统计
    {
        auto* sheet = named(new QWidget(PageControl1), QStringLiteral("TabSheet2"));
        DateEdit3 = makeDateEdit(sheet, QStringLiteral("DateEdit3"));
        DateEdit4 = makeDateEdit(sheet, QStringLiteral("DateEdit4"));
        ComboBox1 = makeComboBox(sheet, QStringLiteral("ComboBox1"), 120);
        BitBtn3 = makeButton(sheet, QStringLiteral("BitBtn3"), QStringLiteral("开始统计"));
        BitBtn4 = makeButton(sheet, QStringLiteral("BitBtn4"), QStringLiteral("关闭"));
        DBGrid2 = makeGrid(sheet, QStringLiteral("DBGrid2"), &perClerk(), {0, 70, 70, 80, 70, 80, 120, 70, 70, 70, 70});

        QHBoxLayout* top = periodRow(sheet, QStringLiteral("统计日期："), DateEdit3, DateEdit4);
        top->addSpacing(12);
        top->addWidget(new QLabel(QStringLiteral("值柜门市："), sheet));
        top->addWidget(ComboBox1);
        top->addSpacing(12);
        top->addWidget(BitBtn3);
        top->addWidget(BitBtn4);
        top->addStretch();
        auto* layout = new QVBoxLayout(sheet);
        layout->addLayout(top);
        layout->addWidget(DBGrid2, 1);
        PageControl1->addTab(sheet, QStringLiteral("门市统计"));
    }

    // 约单成功率统计
    {
        auto* sheet = named(new QWidget(PageControl1), QStringLiteral("TabSheet3"));
        DateEdit5 = makeDateEdit(sheet, QStringLiteral("DateEdit5"));
        DateEdit6 = makeDateEdit(sheet, QStringLiteral("DateEdit6"));
        Edit1 = makeReadOnlyEdit(sheet, QStringLiteral("Edit1"), 140);
        Edit2 = makeReadOnlyEdit(sheet, QStringLiteral("Edit2"), 140);
        Edit3 = makeReadOnlyEdit(sheet, QStringLiteral("Edit3"), 140);
        BitBtn5 = makeButton(sheet, QStringLiteral("BitBtn5"), QStringLiteral("开始统计"));
        BitBtn6 = makeButton(sheet, QStringLiteral("BitBtn6"), QStringLiteral("关闭"));

        QHBoxLayout* top = periodRow(sheet, QStringLiteral("统计日期："), DateEdit5, DateEdit6);
        top->addStretch();
        auto* results = new QGridLayout;
        const QList<QPair<QString, QLineEdit*>> rows{
            {QStringLiteral("签单数量："), Edit1}, {QStringLiteral("进客数量："), Edit2}, {QStringLiteral("成 功 率："), Edit3}};
        for (int i = 0; i < rows.size(); ++i) {
            results->addWidget(new QLabel(rows[i].first, sheet), i, 0, Qt::AlignRight);
            results->addWidget(rows[i].second, i, 1);
        }
        // Column 2 is empty and takes the spare width, which keeps the labels and result fields
        // together on the left.
        results->setColumnStretch(2, 1);
        auto* buttons = new QHBoxLayout;
        buttons->addWidget(BitBtn5);
        buttons->addWidget(BitBtn6);
        buttons->addStretch();
        auto* layout = new QVBoxLayout(sheet);
        layout->addLayout(top);
        layout->addWidget(new QLabel(QStringLiteral("说明：成功率统计=成功约单数量÷进客数量"), sheet));
        layout->addSpacing(8);
        layout->addLayout(results);
        layout->addSpacing(8);
        layout->addLayout(buttons);
        layout->addStretch();
        PageControl1->addTab(sheet, QStringLiteral("约单成功率统计"));
    }

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControl1);
    resize(1000, 560);

    wire(BitBtn1, &QPushButton::clicked, this, &TzgtjForm::BitBtn1Click);
    wire(BitBtn2, &QPushButton::clicked, this, &TzgtjForm::BitBtn2Click);
    wire(BitBtn3, &QPushButton::clicked, this, &TzgtjForm::BitBtn3Click);
    wire(BitBtn4, &QPushButton::clicked, this, &TzgtjForm::BitBtn4Click);
    wire(BitBtn5, &QPushButton::clicked, this, &TzgtjForm::BitBtn5Click);
    wire(BitBtn6, &QPushButton::clicked, this, &TzgtjForm::BitBtn6Click);
    // A click on the row that is already current emits no currentRowChanged, so clicks need their
    // own connection. The connection after this one hangs on the selection model DBGrid1 has now;
    // setting another model on the grid later would replace that object and silence it.
    wire(DBGrid1, &QTableView::clicked, this, &TzgtjForm::DBGrid1CellClick);
    // The notes follow the row the cursor keys move to, as they follow a click.
    wire(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
         [this](const QModelIndex& current) {
             if (current.isValid())
                 ShowNotesOfRow(current.row());
         });
}

void TzgtjForm::OpenFrom(QWidget*)
{
    TzgtjForm* f = zgtjForm();
    // This has to precede execModal, which does not return until the dialog is closed.
    f->Prepare();
    ui::execModal(f);
}

// Puts every page back to its starting state. Both lists are opened on the sentinel date for both
// bounds instead of being left closed, so the grids have columns whose titles can be centred.
void TzgtjForm::Prepare()
{
    FillStaffList(ComboBox1, WalkinStatsText::AllClerks);
    for (DataSet* list : {&walkins(), &perClerk()}) {
        list->setFiltered(false);
        openPeriod(*list, emptyGridSentinelDate(), emptyGridSentinelDate());
    }
    CentreColumnTitles(DBGrid1);
    CentreColumnTitles(DBGrid2);
    // The date is read once, so all three periods agree even around midnight. Opened on 17 May,
    // each page runs from 1 May to 17 May. Setting the dates starts no query; that waits for the
    // page's button.
    const QDate today = ui::today();
    for (DateEdit* first : {DateEdit1, DateEdit3, DateEdit5})
        first->setDate(MonthStart(today));
    for (DateEdit* last : {DateEdit2, DateEdit4, DateEdit6})
        last->setDate(today);
    Memo1->clear();
    Memo2->clear();
    Edit1->setText(QStringLiteral("0"));
    Edit2->setText(QStringLiteral("0"));
    // The text for zero visitors comes from SuccessRateText, so no division by zero has to be
    // handled here.
    Edit3->setText(SuccessRateText(0, 0));
    CheckBox1->setChecked(false);
    PageControl1->setCurrentIndex(0);
}

// Both memos are emptied before any check, so a row that is out of range or has no notes leaves
// them blank instead of showing the previous visitor's text. With 3 records, rows 0 to 2 pass,
// while 3 and the callers' -1 for "no row" return early. The notes are looked up by the record's
// 编号, not by its position.
void TzgtjForm::ShowNotesOfRow(int row)
{
    Memo1->clear();
    Memo2->clear();
    DataSet& list = walkins();
    if (!list.isOpen() || row < 0 || row >= list.recordCount())
        return;
    const qint64 id = list.value(row, list.fieldIndex(QStringLiteral("编号"))).toLongLong();
    if (const std::optional<WalkinNotes> notes = WalkinNotesOf(id)) {
        Memo1->setPlainText(notes->compared);
        Memo2->setPlainText(notes->talk);
    }
}

// A refused period returns before anything is touched, so the previous list and notes stay on
// screen. The texts are converted to dates only after the check has passed.
void TzgtjForm::BitBtn1Click()
{
    if (Check refused = CheckDateWindow(DateEdit1->text(), DateEdit2->text(), QStringLiteral("查询日期"),
                                        QStringLiteral("DateEdit1"), QStringLiteral("DateEdit2"))) {
        refuse(this, *refused);
        return;
    }
    const QDate first = DateFromText(DateEdit1->text());
    const QDate last = DateFromText(DateEdit2->text());
    Memo1->clear();
    Memo2->clear();
    DataSet& list = walkins();
    openPeriod(list, first, last);
    // The filter of the last query is dropped first and set again only if the box is ticked;
    // otherwise unticking it would still show just the follow-up customers.
    list.setFiltered(false);
    if (CheckBox1->isChecked()) {
        list.setFilter(FollowUpFilter());
        list.setFiltered(true);
    }
    CentreColumnTitles(DBGrid1);
    list.first();
    // The first row's notes are shown at once, without waiting for a click; an empty list passes
    // -1, which leaves the memos blank.
    ShowNotesOfRow(list.isEmpty() ? -1 : 0);
}

void TzgtjForm::DBGrid1CellClick(const QModelIndex& index)
{
    ShowNotesOfRow(index.isValid() ? index.row() : -1);
}

void TzgtjForm::BitBtn3Click()
{
    if (Check refused = CheckDateWindow(DateEdit3->text(), DateEdit4->text(), QStringLiteral("统计日期"),
                                        QStringLiteral("DateEdit3"), QStringLiteral("DateEdit4"))) {
        refuse(this, *refused);
        return;
    }
    const QDate first = DateFromText(DateEdit3->text());
    const QDate last = DateFromText(DateEdit4->text());
    DataSet& list = perClerk();
    openPeriod(list, first, last);
    list.setFiltered(false);
    // Index 0 is taken as the all-clerks entry handed to FillStaffList, and -1 means nothing is
    // selected; both leave the period unfiltered. From index 1 on, the entry's text is what the
    // filter is built from.
    if (ComboBox1->currentIndex() > 0) {
        list.setFilter(ClerkFilter(ComboBox1->currentText()));
        list.setFiltered(true);
    }
    CentreColumnTitles(DBGrid2);
}

void TzgtjForm::BitBtn5Click()
{
    if (Check refused = CheckDateWindow(DateEdit5->text(), DateEdit6->text(), QStringLiteral("统计日期"),
                                        QStringLiteral("DateEdit5"), QStringLiteral("DateEdit6"))) {
        refuse(this, *refused);
        return;
    }
    const QDate first = DateFromText(DateEdit5->text());
    const QDate last = DateFromText(DateEdit6->text());
    // Counts and rate come back together from one call, so the three fields always describe the
    // same period. By the rule printed on the page, 12 bookings from 48 visitors make a quarter.
    const SuccessRate r = BookingSuccessRate(first, last);
    Edit1->setText(QString::number(r.bookings));
    Edit2->setText(QString::number(r.visitors));
    Edit3->setText(r.rate);
}

// Leaves the shared datasets closed and unfiltered for whoever opens them next. ShowNotesOfRow
// tests isOpen, so a row change arriving after this does not read a closed list.
void TzgtjForm::FormClose()
{
    for (DataSet* list : {&walkins(), &perClerk()}) {
        list->setFiltered(false);
        list->close();
    }
}

// QDialog routes accept, reject, Esc and the window's close box through done, which makes this the
// one place where the lists need closing. It happens before the base call ends the modal loop.
void TzgtjForm::done(int r)
{
    FormClose();
    QDialog::done(r);
}

} // namespace pelm
