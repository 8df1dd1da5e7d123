/*
 * Shows one of six due lists at a time in a single grid. ShowList is the centre: the opener and
 * the six list buttons call it with a mode, and it looks the mode up with TodayListOf, has that
 * list opened for the current day and binds the grid to it. The mode it keeps in TodayListMode is
 * what a double click later uses to find the same list, its workflow step and its current row.
 * Closing goes through done(), which closes the lists before the dialog ends.
 */
#include "JrywForm.h"

#include "CustomerSteps.h"
#include "DialogLayout.h"
#include "ErrorReport.h"
#include "GridKit.h"
#include "PelmarDM.h"
#include "TodayLists.h"
#include "Ui.h"
#include "WindowRegistry.h"
#include "Wire.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace pelm {

PELM_WINDOW(TjrywForm, jrywForm)

namespace {

// 客户编号, 会员卡号, 男宾姓名, 男宾电话, 男宾手机, 女宾姓名, 女宾电话, 女宾手机, then the dates and the rest.
const QList<int> kWidths{70, 70, 70, 80, 80, 70, 80, 80, 70, 70, 70, 70, 70, 70, 70, 70};

const char* const kHint = "每天早晨一上班打开该功能查看今天过来拍照、选片、取件的客户都有谁、有几个，"
                          "好做到心中有数，提前做好准备。";

// The buttons come in as children of the form; adding them to the box's layout makes the box their
// parent, so they move with it.
QGroupBox* buttonGroup(QWidget* parent, const QString& title, const QList<QPushButton*>& buttons)
{
    auto* box = new QGroupBox(title, parent);
    auto* layout = new QVBoxLayout(box);
    for (QPushButton* b : buttons)
        layout->addWidget(b);
    layout->addStretch();
    return box;
}

} // namespace

TjrywForm::TjrywForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("jrywForm"));
    setWindowTitle(QStringLiteral("今拍、今选、今取"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint
                   | Qt::WindowCloseButtonHint);

    auto* heading = makeHeading(this, QStringLiteral("今、明两天拍照、选片、取件客户"), 14, false);
    auto* hint = new QLabel(QString::fromUtf8(kHint), this);
    hint->setWordWrap(true);
    QPalette pal = hint->palette();
    pal.setColor(QPalette::WindowText, QColor(0, 0, 128));
    hint->setPalette(pal);

    Label2 = named(new QLabel(this), QStringLiteral("Label2"));
    QFont tf = Label2->font();
    tf.setBold(true);
    Label2->setFont(tf);

    BitBtn1 = makeButton(this, QStringLiteral("BitBtn1"), QStringLiteral("拍照客户"));
    BitBtn2 = makeButton(this, QStringLiteral("BitBtn2"), QStringLiteral("选片客户"));
    BitBtn3 = makeButton(this, QStringLiteral("BitBtn3"), QStringLiteral("取件客户"));
    BitBtn4 = makeButton(this, QStringLiteral("BitBtn4"), QStringLiteral("拍照客户"));
    BitBtn5 = makeButton(this, QStringLiteral("BitBtn5"), QStringLiteral("选片客户"));
    BitBtn6 = makeButton(this, QStringLiteral("BitBtn6"), QStringLiteral("取件客户"));
    BitBtn7 = makeButton(this, QStringLiteral("BitBtn7"), QStringLiteral("进入"));

    DBGrid1 = makeGrid(this, QStringLiteral("DBGrid1"));
    DBGrid1->setToolTip(QStringLiteral("双击记录进入相应流程"));
    // Mode 1 has to exist in TodayListOf, since its result is used here without a test.
    setupGrid(DBGrid1, TodayListOf(1)->list);
    setColumnWidths(DBGrid1, kWidths);

    auto* side = new QVBoxLayout;
    side->addWidget(buttonGroup(this, QStringLiteral("今 天"), {BitBtn1, BitBtn2, BitBtn3}));
    side->addWidget(buttonGroup(this, QStringLiteral("明 天"), {BitBtn4, BitBtn5, BitBtn6}));
    side->addWidget(buttonGroup(this, QStringLiteral("门市工作日历"), {BitBtn7}));
    side->addStretch();
    auto* list = new QVBoxLayout;
    list->addWidget(Label2);
    list->addWidget(DBGrid1, 1);
    auto* body = new QHBoxLayout;
    body->addLayout(side);
    body->addLayout(list, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(hint);
    layout->addLayout(body, 1);
    resize(960, 560);

    wire(BitBtn1, &QPushButton::clicked, this, &TjrywForm::BitBtn1Click);
    wire(BitBtn2, &QPushButton::clicked, this, &TjrywForm::BitBtn2Click);
    wire(BitBtn3, &QPushButton::clicked, this, &TjrywForm::BitBtn3Click);
    wire(BitBtn4, &QPushButton::clicked, this, &TjrywForm::BitBtn4Click);
    wire(BitBtn5, &QPushButton::clicked, this, &TjrywForm::BitBtn5Click);
    wire(BitBtn6, &QPushButton::clicked, this, &TjrywForm::BitBtn6Click);
    wire(BitBtn7, &QPushButton::clicked, this, &TjrywForm::BitBtn7Click);
    onGridDoubleClick(DBGrid1, this, &TjrywForm::DBGrid1DblClick);
}

void TjrywForm::OpenFrom(QWidget*, int mode)
{
    TjrywForm* f = jrywForm();
    f->ShowList(mode);
    ui::execModal(f);
}

void TjrywForm::ShowList(int mode)
{
    const std::optional<TodayList> list = TodayListOf(mode);
    // A mode without a list leaves the title, the grid and TodayListMode as they were.
    if (!list)
        return;
    TodayListMode = mode;
    Label2->setText(list->title);
    // The day is asked for at every call, so a list button pressed after midnight reads the new
    // day. Modes 4 to 6, the lists for tomorrow, are handed today's date as well.
    DataSet& ds = OpenTodayList(*list, ui::today());
    // One grid serves all six lists, so each switch binds it anew and then applies the widths and
    // title alignment again.
    setupGrid(DBGrid1, &ds);
    setColumnWidths(DBGrid1, kWidths);
    CentreColumnTitles(DBGrid1);
}

void TjrywForm::BitBtn7Click()
{
    openTarget(QStringLiteral("TmsrlForm"), this);
}

void TjrywForm::DBGrid1DblClick()
{
    const std::optional<TodayList> list = TodayListOf(TodayListMode);
    if (!list)
        return;
    if (!CheckStepRight(list->step, this))
        return;
    const DataSet& ds = *list->list;
    // An empty list has no current row, so this test has to come before current() is read.
    if (!ds.hasCurrent())
        return;
    OpenCustomerInStep(list->step, ds.current().text(QStringLiteral("会员卡号")), this);
}

void TjrywForm::FormClose()
{
    CloseTodayLists();
}

void TjrywForm::done(int r)
{
    // Accepting, rejecting and the title bar's close button all end in done(), so the lists are
    // closed here once for every way out, before QDialog::done ends the modal loop.
    FormClose();
    QDialog::done(r);
}

} // namespace pelm
