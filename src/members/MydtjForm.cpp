/*
 * Builds a modal window with two tabs and feeds its grids from three data sets that live in DM(),
 * not in the window. OpenFrom resets everything through Prepare and then blocks until the window
 * is left. Each start button follows the same path: check the typed period, close the data sets
 * its grids show, let a Run function work out the results, then reopen the data sets and lay the
 * columns out again. However the dialog is left, done closes the three data sets, so they are open
 * only while the window is in use.
 */
#include "MydtjForm.h"

#include "DialogLayout.h"
#include "EntryKit.h"
#include "GridKit.h"
#include "PelmarDM.h"
#include "PeriodCheck.h"
#include "Refuse.h"
#include "Ui.h"
#include "Values.h"
#include "WaitCursor.h"
#include "WindowRegistry.h"
#include "Wire.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace pelm {

PELM_WINDOW(TmydtjForm, mydtjForm)

namespace {

const char* const kHint1 = "客户评定分数的规定和计算方法，假设您设定的：很满意为100分、满意为70分、一般为40分、"
                           "不满意为10分、很不满意为-20分。";
const char* const kHint2 = "现在计算分数：服务次数  7次很满意，2次满意，服务计算分数为：（7×100+2×70）÷（7+2）=93.3分。";

// The hint's picture: a smiling face under a star.
QPixmap hintPicture()
{
    // The star's right tip lies at x = 61 and the face ends at y = 50, so both fit the 64 by 56
    // canvas.
    QPixmap pm(64, 56);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(200, 120, 0), 2));
    p.setBrush(QColor(255, 210, 60));
    p.drawEllipse(QRectF(12, 10, 40, 40));
    p.setBrush(QColor(60, 40, 0));
    p.drawEllipse(QRectF(23, 22, 5, 6));
    p.drawEllipse(QRectF(36, 22, 5, 6));
    p.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree, counter-clockwise from three o'clock:
    // starting at 200 and sweeping 140 ends at 340 degrees, which is the lower part of the ellipse
    // and so a smile.
    p.drawArc(QRectF(21, 24, 22, 16), 200 * 16, 140 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(230, 60, 90));
    // Outer tips and inner notches alternate, starting at the top tip; the polygon closes itself
    // from the tenth point back to the first.
    const QPointF star[] = {{52, 1}, {54.5, 7}, {61, 7.5}, {56, 11.5}, {57.5, 18}, {52, 14.5}, {46.5, 18}, {48, 11.5}, {43, 7.5}, {49.5, 7}};
    p.drawPolygon(star, 10);
    return pm;
}

QLabel* blueLine(const QString& text, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setWordWrap(true);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, QColor(0, 0, 160));
    l->setPalette(pal);
    return l;
}

// One pane of the ranking page: a page control with one page holding the content.
QTabWidget* pane(QWidget* parent, const QString& name, const QString& caption, QWidget* content)
{
    // The content may come without a parent or with another one: it is handed to the new page,
    // which then owns it and deletes it with the window.
    auto* tabs = new QTabWidget(parent);
    tabs->setObjectName(name);
    auto* page = new QWidget(tabs);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(2, 2, 2, 2);
    content->setParent(page);
    layout->addWidget(content);
    tabs->addTab(page, caption);
    return tabs;
}

// One width per column in column order, so a change to a result table's columns has to be followed
// here.
const QList<int> kStatisticsWidths{120, 120, 120, 120};
const QList<int> kPersonWidths{70, 160, 0};       // 服务次数 hidden
const QList<int> kDepartmentWidths{120, 100, 0};  // 服务次数 hidden

} // namespace

TmydtjForm::TmydtjForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("mydtjForm"));
    setWindowTitle(QStringLiteral("满意度统计"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);

    PageControl1 = named(new QTabWidget(this), QStringLiteral("PageControl1"));

    // Page 1: one role's statistics.
    auto* sheet1 = named(new QWidget(PageControl1), QStringLiteral("TabSheet1"));
    auto* picture = new QLabel(sheet1);
    picture->setPixmap(hintPicture());
    auto* hints = new QVBoxLayout;
    hints->addWidget(blueLine(QString::fromUtf8(kHint1), sheet1));
    hints->addWidget(blueLine(QString::fromUtf8(kHint2), sheet1));
    auto* hintPanel = new QHBoxLayout;
    hintPanel->addWidget(picture, 0, Qt::AlignTop);
    hintPanel->addLayout(hints, 1);

    DateEdit1 = makeDateEdit(sheet1, QStringLiteral("DateEdit1"), 112);
    DateEdit2 = makeDateEdit(sheet1, QStringLiteral("DateEdit2"), 112);
    BitBtn1 = makeButton(sheet1, QStringLiteral("BitBtn1"), QStringLiteral("开始统计"));
    BitBtn2 = makeButton(sheet1, QStringLiteral("BitBtn2"), QStringLiteral("关闭"));
    // A button group is exclusive by default, so checking one role clears the others; ChosenRole
    // relies on that and asks the buttons themselves, not the group's ids.
    auto* roles = new QButtonGroup(sheet1);
    // Holds the addresses of the members, so the loop both creates the buttons and fills
    // RadioButton1 to RadioButton5.
    QRadioButton** buttons[5] = {&RadioButton1, &RadioButton2, &RadioButton3, &RadioButton4, &RadioButton5};
    // The order has to match the tests in ChosenRole: the second caption, 摄影师, belongs to
    // RadioButton2 and so to SatisfactionRole::Photographer.
    const char* const captions[5] = {"门市", "摄影师", "摄影助理", "化妆师", "整体满意度"};
    for (int i = 0; i < 5; ++i) {
        *buttons[i] = new QRadioButton(QString::fromUtf8(captions[i]), sheet1);
        (*buttons[i])->setObjectName(QStringLiteral("RadioButton%1").arg(i + 1));
        roles->addButton(*buttons[i], i);
    }
    auto* bar = new QHBoxLayout;
    addDateRange(bar, sheet1, QStringLiteral("统计日期："), DateEdit1, DateEdit2);
    bar->addWidget(BitBtn1);
    bar->addWidget(BitBtn2);
    bar->addSpacing(12);
    for (QRadioButton** b : buttons)
        bar->addWidget(*b);
    bar->addStretch();
    // The averages show two decimals, as stored.
    DBGrid1 = makeGrid(sheet1, QStringLiteral("DBGrid1"), &DM().ADODS_mydtj, {}, {QStringLiteral("满意度平均分")});
    auto* page1 = new QVBoxLayout(sheet1);
    page1->addLayout(hintPanel);
    page1->addLayout(bar);
    page1->addWidget(DBGrid1, 1);
    PageControl1->addTab(sheet1, QStringLiteral("满意度统计"));

    // Page 2: the ranking of people and departments, and the studio's score.
    auto* sheet2 = named(new QWidget(PageControl1), QStringLiteral("TabSheet2"));
    DateEdit3 = makeDateEdit(sheet2, QStringLiteral("DateEdit3"), 112);
    DateEdit4 = makeDateEdit(sheet2, QStringLiteral("DateEdit4"), 112);
    BitBtn3 = makeButton(sheet2, QStringLiteral("BitBtn3"), QStringLiteral("开始评比"));
    BitBtn4 = makeButton(sheet2, QStringLiteral("BitBtn4"), QStringLiteral("关闭"));
    auto* bar2 = new QHBoxLayout;
    addDateRange(bar2, sheet2, QStringLiteral("统计日期："), DateEdit3, DateEdit4);
    bar2->addWidget(BitBtn3);
    bar2->addWidget(BitBtn4);
    bar2->addStretch();
    DBGrid2 = makeGrid(sheet2, QStringLiteral("DBGrid2"), &DM().ADODS_grpb, {}, {QStringLiteral("服务和效果感觉评定平均分")});
    DBGrid3 = makeGrid(sheet2, QStringLiteral("DBGrid3"), &DM().ADODS_bmpb, {}, {QStringLiteral("部门平均分")});
    // Read-only because the figure is the result of a ranking run; BitBtn3Click and Prepare set
    // it.
    Edit1 = named(new QLineEdit(sheet2), QStringLiteral("Edit1"));
    Edit1->setReadOnly(true);
    Edit1->setAlignment(Qt::AlignRight);
    QFont big = Edit1->font();
    big.setPointSize(16);
    big.setBold(true);
    Edit1->setFont(big);
    Edit1->setFixedWidth(120);
    // Created without a parent: the layout of scoreBox adopts score, and pane then gives scoreBox
    // its page.
    auto* score = new QWidget;
    auto* scoreRow = new QHBoxLayout(score);
    scoreRow->addWidget(Edit1);
    scoreRow->addWidget(new QLabel(QStringLiteral("分"), score));
    scoreRow->addStretch();
    auto* scoreBox = new QWidget;
    auto* scoreColumn = new QVBoxLayout(scoreBox);
    scoreColumn->addWidget(score);
    scoreColumn->addStretch();
    PageControl2 = pane(sheet2, QStringLiteral("PageControl2"), QStringLiteral("个人评比"), DBGrid2);
    PageControl3 = pane(sheet2, QStringLiteral("PageControl3"), QStringLiteral("部门评比"), DBGrid3);
    PageControl4 = pane(sheet2, QStringLiteral("PageControl4"), QStringLiteral("综合评比分数"), scoreBox);
    auto* panes = new QHBoxLayout;
    // The stretch factors share the width 5 : 4 : 3, the widest part going to the list of people.
    panes->addWidget(PageControl2, 5);
    panes->addWidget(PageControl3, 4);
    panes->addWidget(PageControl4, 3);
    auto* page2 = new QVBoxLayout(sheet2);
    page2->addLayout(bar2);
    page2->addLayout(panes, 1);
    PageControl1->addTab(sheet2, QStringLiteral("个人评比、部门评比、综合评比"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControl1);
    setFixedSize(900, 520);

    wire(BitBtn1, &QPushButton::clicked, this, &TmydtjForm::BitBtn1Click);
    wire(BitBtn2, &QPushButton::clicked, this, &TmydtjForm::BitBtn2Click);
    wire(BitBtn3, &QPushButton::clicked, this, &TmydtjForm::BitBtn3Click);
    wire(BitBtn4, &QPushButton::clicked, this, &TmydtjForm::BitBtn4Click);
}

// Prepare runs at every opening, so the dates, the chosen role and the score of an earlier use
// don't reappear.
void TmydtjForm::OpenFrom(QWidget*)
{
    TmydtjForm* f = mydtjForm();
    f->Prepare();
    ui::execModal(f);
}

// Brings the window to its starting state. For 17 March both pages get 1 March to 17 March; on the
// first of a month both ends are the same day.
void TmydtjForm::Prepare()
{
    // The data sets are closed before their tables are emptied and are opened again below, so the
    // grids read the emptied tables.
    FormClose();
    ClearSatisfactionResults();
    // A run before may have titled the first column by its role.
    DM().ADODS_mydtj.setSql(QStringLiteral("select * from [满意度统计]"));
    DM().ADODS_mydtj.open();
    CentreColumnTitles(DBGrid1);
    setColumnWidths(DBGrid1, kStatisticsWidths);
    showRanking();
    // The score is plain text outside the data sets, so emptying the tables doesn't reset it.
    Edit1->setText(QStringLiteral("0"));
    const QDate today = ui::today();
    const QDate monthStart(today.year(), today.month(), 1);
    DateEdit1->setDate(monthStart);
    DateEdit3->setDate(monthStart);
    DateEdit2->setDate(today);
    DateEdit4->setDate(today);
    RadioButton1->setChecked(true);
    PageControl1->setCurrentIndex(0);
    PageControl2->setCurrentIndex(0);
    PageControl3->setCurrentIndex(0);
    PageControl4->setCurrentIndex(0);
}

SatisfactionRole TmydtjForm::ChosenRole() const
{
    if (RadioButton1->isChecked())
        return SatisfactionRole::Counter;
    if (RadioButton2->isChecked())
        return SatisfactionRole::Photographer;
    if (RadioButton3->isChecked())
        return SatisfactionRole::Assistant;
    if (RadioButton4->isChecked())
        return SatisfactionRole::MakeupArtist;
    return SatisfactionRole::Overall;
}

// A refused period returns before anything is closed, so the last statistics stay on the grid. The
// role is read once and passed to both the run and the display, which keeps the query in step with
// the figures just worked out.
void TmydtjForm::BitBtn1Click()
{
    if (Check refused = CheckStatisticsPeriod(DateEdit1->text(), DateEdit2->text(), QStringLiteral("DateEdit1"),
                                              QStringLiteral("DateEdit2"))) {
        refuse(this, *refused);
        return;
    }
    const SatisfactionRole role = ChosenRole();
    // Created after the check, so a refusal is shown under the normal cursor; it lasts to the end
    // of the method and covers the reopening too.
    WaitCursor wait;
    DM().ADODS_mydtj.close();
    RunSatisfactionStatistics(role, parseDateText(DateEdit1->text()), parseDateText(DateEdit2->text()));
    showStatistics(role);
}

// Works like BitBtn1Click, but one run serves both lists and the score, whatever role is chosen on
// the first page.
void TmydtjForm::BitBtn3Click()
{
    if (Check refused = CheckStatisticsPeriod(DateEdit3->text(), DateEdit4->text(), QStringLiteral("DateEdit3"),
                                              QStringLiteral("DateEdit4"))) {
        refuse(this, *refused);
        return;
    }
    WaitCursor wait;
    DM().ADODS_grpb.close();
    DM().ADODS_bmpb.close();
    // The run hands back the studio's score as text; it has to finish before showRanking opens the
    // two lists.
    Edit1->setText(RunSatisfactionRanking(parseDateText(DateEdit3->text()), parseDateText(DateEdit4->text())));
    showRanking();
}

// Expects the list to be closed, as BitBtn1Click leaves it, because the SQL is exchanged before
// opening. Titles and widths are set after the open, as they are after every open in this window.
void TmydtjForm::showStatistics(SatisfactionRole role)
{
    DataSet& list = DM().ADODS_mydtj;
    list.setSql(SatisfactionStatisticsSql(role));
    list.open();
    CentreColumnTitles(DBGrid1);
    setColumnWidths(DBGrid1, kStatisticsWidths);
}

// Opens both ranking lists; Prepare uses it for the emptied tables and BitBtn3Click for fresh
// results, each having closed them first.
void TmydtjForm::showRanking()
{
    DM().ADODS_grpb.open();
    CentreColumnTitles(DBGrid2);
    setColumnWidths(DBGrid2, kPersonWidths);
    DM().ADODS_bmpb.open();
    CentreColumnTitles(DBGrid3);
    setColumnWidths(DBGrid3, kDepartmentWidths);
}

// QDialog::reject ends in done, so the data sets get closed without a call here.
void TmydtjForm::BitBtn2Click()
{
    reject();
}

void TmydtjForm::BitBtn4Click()
{
    reject();
}

// Runs at the start of Prepare as well as on leaving, so it can meet data sets that are already
// closed.
void TmydtjForm::FormClose()
{
    DM().ADODS_mydtj.close();
    DM().ADODS_grpb.close();
    DM().ADODS_bmpb.close();
}

// The buttons, Escape and the title bar's close box all come through here, which makes it the one
// place to release the data sets.
void TmydtjForm::done(int r)
{
    FormClose();
    QDialog::done(r);
}

} // namespace pelm
