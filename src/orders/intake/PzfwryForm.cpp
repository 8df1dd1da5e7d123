/*
 * Takes what the counter enters after a shoot, has it checked and stored, and lets staff rows be
 * added or edited. Prepare must run before the dialog is shown: it fills the fields, opens the
 * ADOQ_pzfwry rows of the order and sets CustomerNo and MemberCardNo, which the save reads.
 * AddMode, together with the current row of that data set, decides between insert and edit; page
 * changes, "增加" and ShowStaffRow move it. BitBtn1Click passes Entry() to CheckShootStaff, then to
 * SaveShootStaff, and hands the stored values to the shoot window. Closing the dialog closes the
 * data set.
 */
#include "PzfwryForm.h"

#include "DialogLayout.h"
#include "EntryKit.h"
#include "GridKit.h"
#include "PelmarDM.h"
#include "PzForm.h"
#include "Refuse.h"
#include "ShootStaff.h"
#include "Ui.h"
#include "Values.h"
#include "WindowRegistry.h"
#include "Wire.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace pelm {

PELM_WINDOW(TpzfwryForm, pzfwryForm)

namespace {

// Doubles as the column names ShowStaffRow reads, so the order must match ComboBox1 to ComboBox6:
// index 2, 化妆师, belongs to ComboBox3.
const QStringList kRoles{QStringLiteral("摄影师"), QStringLiteral("摄影助理"), QStringLiteral("化妆师"),
                         QStringLiteral("化妆助理"), QStringLiteral("数码美工"), QStringLiteral("美工助理")};

// A list without a choice has index -1 and gives an empty string, which CheckShootStaff refuses
// for the photographer and the make-up artist and lets pass for the other four roles.
QString chosen(const QComboBox* box)
{
    return box->currentIndex() >= 0 ? box->currentText() : QString();
}

} // namespace

TpzfwryForm::TpzfwryForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("pzfwryForm"));
    setWindowTitle(QStringLiteral("拍照服务人员"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);

    PageControl1 = named(new QTabWidget(this), QStringLiteral("PageControl1"));
    // The pages start without a parent; addTab below hands them to the tab widget, which then owns
    // them.
    TabSheet1 = new QWidget;
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    TabSheet2 = new QWidget;
    TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
    PageControl1->addTab(TabSheet1, QStringLiteral("录入服务人员"));
    PageControl1->addTab(TabSheet2, QStringLiteral("增加服务人员"));

    // ---- entry page
    QWidget* p = TabSheet1;
    auto* hint = new QLabel(QStringLiteral("提示：当摄影师拍完片后录入如下信息，为了统计准确，拍照时间\n"
                                           "一定要填写实际拍照的时间。以下录入的信息支持直接修改！"),
                            p);
    hint->setStyleSheet(QStringLiteral("color: blue;"));
    Edit1 = makeEdit(p, QStringLiteral("Edit1"), false, 160);
    installDigitFilter(Edit1);
    DateEdit1 = makeDateEdit(p, QStringLiteral("DateEdit1"), 160);
    DateEdit2 = makeDateEdit(p, QStringLiteral("DateEdit2"), 160);
    DateEdit3 = makeDateEdit(p, QStringLiteral("DateEdit3"), 160);
    // Addresses of the member pointers, so that the loop can assign the members themselves;
    // ComboBox1 is made at i = 0.
    QComboBox** boxes[] = {&ComboBox1, &ComboBox2, &ComboBox3, &ComboBox4, &ComboBox5, &ComboBox6};
    for (int i = 0; i < 6; ++i) {
        auto* box = new QComboBox(p);  // a choice from the list only
        box->setObjectName(QStringLiteral("ComboBox%1").arg(i + 1));
        box->setMinimumWidth(160);
        *boxes[i] = box;
    }
    BitBtn1 = makeButton(p, QStringLiteral("BitBtn1"), QStringLiteral("保存"));
    BitBtn2 = makeButton(p, QStringLiteral("BitBtn2"), QStringLiteral("关闭"));

    auto* entry = new QGridLayout;
    entry->setHorizontalSpacing(12);
    entry->setVerticalSpacing(9);
    int r = 0;
    // Adds a caption and its field at grid row r and moves r on. The separator further down uses
    // the same counter, so the calls' order is the order on screen.
    const auto row = [&](const QString& caption, QWidget* field, bool red = false) {
        auto* l = new QLabel(caption, p);
        if (red)
            l->setStyleSheet(QStringLiteral("color: red;"));
        entry->addWidget(l, r, 0, Qt::AlignRight);
        entry->addWidget(field, r, 1);
        ++r;
    };
    row(QStringLiteral("拍照张数："), Edit1);
    row(QStringLiteral("拍照时间："), DateEdit1);
    row(QStringLiteral("选片时间："), DateEdit2);
    row(QStringLiteral("取件时间："), DateEdit3);
    auto* line = new QFrame(p);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    entry->addWidget(line, r++, 0, 1, 2);
    row(QStringLiteral("摄 影 师："), ComboBox1, true);
    row(QStringLiteral("摄影助理："), ComboBox2);
    row(QStringLiteral("化 妆 师："), ComboBox3, true);
    row(QStringLiteral("化妆助理："), ComboBox4);
    row(QStringLiteral("数码美工："), ComboBox5);
    row(QStringLiteral("美工助理："), ComboBox6);
    auto* entryButtons = new QHBoxLayout;
    entryButtons->addStretch();
    entryButtons->addWidget(BitBtn1);
    entryButtons->addSpacing(16);
    entryButtons->addWidget(BitBtn2);
    entryButtons->addStretch();
    auto* entryLayout = new QVBoxLayout(p);
    entryLayout->addWidget(hint);
    entryLayout->addLayout(entry);
    entryLayout->addStretch();
    entryLayout->addLayout(entryButtons);

    // ---- list page
    DBGrid1 = makeGrid(TabSheet2, QStringLiteral("DBGrid1"), &DM().ADOQ_pzfwry, {0, 70, 60, 60, 60, 60, 60, 60});
    BitBtn3 = makeButton(TabSheet2, QStringLiteral("BitBtn3"), QStringLiteral("增加"));
    BitBtn4 = makeButton(TabSheet2, QStringLiteral("BitBtn4"), QStringLiteral("关闭"));
    auto* listButtons = new QHBoxLayout;
    listButtons->addStretch();
    listButtons->addWidget(BitBtn3);
    listButtons->addSpacing(16);
    listButtons->addWidget(BitBtn4);
    listButtons->addStretch();
    auto* listLayout = new QVBoxLayout(TabSheet2);
    listLayout->addWidget(DBGrid1, 1);
    listLayout->addLayout(listButtons);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(PageControl1);
    fixSizeAtLeast(this, QSize(452, 466));  // the staff list widens its columns at every open

    // Connected after both tabs are in: adding the first tab already emits currentChanged, and the
    // handler would then look at the staff data set before Prepare has opened it for an order.
    wire(PageControl1, &QTabWidget::currentChanged, this, &TpzfwryForm::PageControl1Change);
    wire(BitBtn1, &QPushButton::clicked, this, &TpzfwryForm::BitBtn1Click);
    wire(BitBtn3, &QPushButton::clicked, this, &TpzfwryForm::BitBtn3Click);
    wire(BitBtn2, &QPushButton::clicked, this, &TpzfwryForm::CloseClick);
    wire(BitBtn4, &QPushButton::clicked, this, &TpzfwryForm::CloseClick);
    EnterAsTab(this);
}

void TpzfwryForm::ShowPage(QWidget* page)
{
    // Without the blocker the switch would run PageControl1Change. After "增加" that would load the
    // list's current row again and put AddMode back to 0, so the save would overwrite that row
    // instead of adding one.
    const QSignalBlocker quiet(PageControl1);
    PageControl1->setCurrentWidget(page);
}

void TpzfwryForm::Prepare(const QString& card, const QString& customerNo, const QString& count, const QString& shootDate,
                          const QString& selectionDate)
{
    // Stays an invalid date when the order is not found or has no pickup date.
    QDate pickup;
    if (const auto order = DM().ADOQ_sylckhbhxx.first({{QStringLiteral("khbh"), customerNo}}))
        pickup = order->date(QStringLiteral("取件时间"));
    // The lists must be filled before ShowStaffRow below, which looks names up among their items.
    for (QComboBox* box : {ComboBox1, ComboBox2, ComboBox3, ComboBox4, ComboBox5, ComboBox6})
        FillStaffList(box);
    Edit1->setText(count);
    DateEdit1->setDate(DateEdit::parse(shootDate));
    DateEdit2->setDate(DateEdit::parse(selectionDate));
    DateEdit3->setDate(pickup);

    DataSet& staff = DM().ADOQ_pzfwry;
    // Closed and opened again so that the query runs with this order's number.
    staff.close();
    staff.setParam(QStringLiteral("khbh"), customerNo);
    staff.open();
    CentreColumnTitles(DBGrid1);
    // With rows present the first is shown and AddMode becomes 0, so saving at once edits it. An
    // order without staff rows gets AddMode 1, and its first save inserts.
    if (!staff.isEmpty()) {
        staff.first();
        ShowStaffRow();  // the shoot date stays the shoot window's
    } else {
        AddMode = 1;
    }
    MemberCardNo = card;
    CustomerNo = customerNo;
    ShowPage(TabSheet1);
    Edit1->setFocus();
}

// Touches just the six roles. The photo count and the selection and pickup dates belong to the
// order, not to a staff row, so they keep what the fields hold.
void TpzfwryForm::ShowStaffRow()
{
    const Record row = DM().ADOQ_pzfwry.current();
    QComboBox* boxes[] = {ComboBox1, ComboBox2, ComboBox3, ComboBox4, ComboBox5, ComboBox6};
    for (int i = 0; i < 6; ++i)
        boxes[i]->setCurrentIndex(boxes[i]->findText(row.text(kRoles[i]), Qt::MatchExactly));  // gone from the staff: none
    AddMode = 0;
}

void TpzfwryForm::PageControl1Change()
{
    if (PageControl1->currentWidget() != TabSheet1)
        return;
    // Insert mode is the starting point; ShowStaffRow turns it to 0 when the list has a current
    // row. Leaving for the list and coming back after "增加" therefore drops the new row and returns
    // to editing.
    AddMode = 1;
    DataSet& staff = DM().ADOQ_pzfwry;
    if (staff.hasCurrent()) {
        // Unlike in Prepare, the shoot date comes from the staff row here, since each row stores
        // its own 拍照日期.
        DateEdit1->setDate(staff.current().date(QStringLiteral("拍照日期")));
        ShowStaffRow();
    }
}

void TpzfwryForm::BitBtn3Click()
{
    // The roles are cleared for the further row, while the count and the dates stay as they are to
    // be saved with it.
    for (QComboBox* box : {ComboBox1, ComboBox2, ComboBox3, ComboBox4, ComboBox5, ComboBox6})
        box->setCurrentIndex(-1);
    AddMode = 1;
    ShowPage(TabSheet1);
}

ShootStaffEntry TpzfwryForm::Entry() const
{
    ShootStaffEntry e;
    e.count = Edit1->text();
    e.shootDate = DateEdit1->text();
    e.selectionDate = DateEdit2->text();
    e.pickupDate = DateEdit3->text();
    e.photographer = chosen(ComboBox1);
    e.photoAssistant = chosen(ComboBox2);
    e.makeupArtist = chosen(ComboBox3);
    e.makeupAssistant = chosen(ComboBox4);
    e.retoucher = chosen(ComboBox5);
    e.retouchAssistant = chosen(ComboBox6);
    return e;
}

// A refused entry leaves the dialog open with the input intact. Otherwise the rows are stored
// first and the shoot window is updated after, so it shows values that are in the database.
void TpzfwryForm::BitBtn1Click()
{
    const ShootStaffEntry e = Entry();
    if (auto r = CheckShootStaff(e)) {
        refuse(this, *r);
        return;
    }
    DataSet& staff = DM().ADOQ_pzfwry;
    // 0 tells SaveShootStaff to insert. In insert mode it stays 0 even if the list has a current
    // row; in edit mode it takes that row's 编号.
    qint64 editRow = 0;
    if (AddMode == 0 && staff.hasCurrent())
        editRow = staff.current().integer(QStringLiteral("编号"));
    SaveShootStaff(CustomerNo, MemberCardNo, e, editRow);
    // The texts are parsed and formatted again, and the count goes through ShootPhotoCount, so the
    // shoot window shows the stored form: a typed "036" appears there as 36.
    pzForm()->ShootStaffStored(dateText(parseDateText(e.shootDate)), dateText(parseDateText(e.selectionDate)),
                               QString::number(ShootPhotoCount(e.count)));
    ui::warn(this, ShootStaffText::Saved);
    accept();
}

void TpzfwryForm::CloseClick()
{
    reject();
}

// Accept, reject and the window's close button all end here, so the staff query is closed
// whichever way the dialog goes.
void TpzfwryForm::done(int r)
{
    DM().ADOQ_pzfwry.close();
    QDialog::done(r);
}

} // namespace pelm
