/*
 * Shows wedding anniversaries on six pages: four fixed lists by day or month, a name search and a
 * search by wedding date. The constructor ties each grid to a data set of the shared data module,
 * and Prepare must run before each showing to load them and reset the fields. The four lists and
 * the name search use one query with different filters, while the date search runs its own query
 * with two parameters. Printing takes a data set's rows and export takes the grid. Closing goes
 * through done(), which releases all six data sets.
 */
#include "JhznForm.h"

#include "CareLists.h"
#include "CsvExport.h"
#include "DialogLayout.h"
#include "EntryKit.h"
#include "GridKit.h"
#include "HqmdreportForm.h"
#include "InputMethod.h"
#include "PelmarDM.h"
#include "Refuse.h"
#include "Ui.h"
#include "Values.h"
#include "WaitCursor.h"
#include "WindowRegistry.h"
#include "Wire.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace pelm {

PELM_WINDOW(TjhznForm, jhznForm)

namespace {

// The six grids show the same twelve columns.
const QList<int> kWidths{70, 70, 70, 70, 70, 70, 70, 80, 80, 70, 150, 100};

// The caption is the tab's text; the heading is the label on the page and also the title of the
// printout and the name given to the export. The two texts can differ.
struct ListPage {
    const char* caption;
    const char* heading;
};
// The index is the page number, in the same order as List(), grid() and kCareDays. Reordering one
// of them alone would put a heading over another list's rows.
const ListPage kListPages[4] = {
    {"今天婚庆明单", "今天婚庆名单"},
    {"明天婚庆名单", "明天婚庆名单"},
    {"本月婚庆明单", "本月婚庆名单"},
    {"下个月婚庆名单", "下月婚庆名单"},
};

const char* const kHint1 = "结婚周年是回访客户的最好时机，带上一些得体的礼物会让客户有很大的意外惊喜，"
                           "通过这个方式锁定客户的成功率非常高。";
const char* const kHint2 = "以后宝宝满月照、全家福以至他妹妹他弟弟他同学结婚还都不是咱的？"
                           "中国人最重感情，投以桃李报之琼瑶，说的就是这个。";

// The list pages' picture: two wedding rings.
QPixmap ringsPicture()
{
    QPixmap pm(72, 56);
    // A new pixmap has undefined content, so it is cleared before drawing; the parts not painted
    // stay transparent.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(214, 170, 40), 5));
    p.drawEllipse(QRectF(6, 12, 34, 34));
    p.setPen(QPen(QColor(190, 190, 200), 5));
    // Starts at x = 30 while the first ring ends at x = 40, so the two interlock by 10 pixels.
    p.drawEllipse(QRectF(30, 12, 34, 34));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(230, 80, 120));
    p.drawEllipse(QRectF(14, 2, 10, 10));
    return pm;
}

QLabel* headingLabel(const QString& text, QWidget* parent)
{
    auto* l = makeHeading(parent, text, 14, false);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, QColor(128, 0, 0));
    l->setPalette(pal);
    return l;
}

DataSet& byName()
{
    return DM().ADODS_hqkhcx;
}

DataSet& byDate()
{
    return DM().ADODS_hqrqcx;
}

} // namespace

// The page must be 0 to 3: there is no range check, and the two search pages are reached through
// byName() and byDate() instead.
DataSet& TjhznForm::List(int page)
{
    DataSet* lists[4] = {&DM().ADODS_jthqmd, &DM().ADODS_mthqmd, &DM().ADODS_byhqmd, &DM().ADODS_xyhqmd};
    return *lists[page];
}

TjhznForm::TjhznForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("jhznForm"));
    setWindowTitle(QStringLiteral("结婚周年"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint
                   | Qt::WindowCloseButtonHint);

    PageControl1 = named(new QTabWidget(this), QStringLiteral("PageControl1"));

    // The four list pages.
    QPushButton** buttons[12] = {&BitBtn1, &BitBtn2, &BitBtn3, &BitBtn4, &BitBtn5, &BitBtn6,
                                 &BitBtn7, &BitBtn8, &BitBtn9, &BitBtn10, &BitBtn11, &BitBtn12};
    // Like the button table, this holds the addresses of the members, so assigning through it in
    // the loop sets DBGrid1 to DBGrid4 themselves.
    QTableView** grids[4] = {&DBGrid1, &DBGrid2, &DBGrid3, &DBGrid4};
    const char* const captions[3] = {"打印", "导出Excel", "关闭"};
    const QPixmap rings = ringsPicture();
    for (int page = 0; page < 4; ++page) {
        auto* sheet = new QWidget(PageControl1);
        sheet->setObjectName(QStringLiteral("TabSheet%1").arg(page + 1));
        auto* picture = new QLabel(sheet);
        picture->setPixmap(rings);
        auto* hint1 = new QLabel(QString::fromUtf8(kHint1), sheet);
        auto* hint2 = new QLabel(QString::fromUtf8(kHint2), sheet);
        for (QLabel* hint : {hint1, hint2}) {
            hint->setWordWrap(true);
            QPalette pal = hint->palette();
            pal.setColor(QPalette::WindowText, QColor(0, 0, 128));
            hint->setPalette(pal);
        }
        auto* row = new QHBoxLayout;
        row->addWidget(headingLabel(QString::fromUtf8(kListPages[page].heading), sheet));
        row->addStretch();
        for (int b = 0; b < 3; ++b) {
            // Each page owns three consecutive buttons. Page 2 with b = 1 gives n = 7, which is
            // BitBtn8, the export button of the third page.
            const int n = page * 3 + b;
            *buttons[n] = makeButton(sheet, QStringLiteral("BitBtn%1").arg(n + 1), QString::fromUtf8(captions[b]));
            row->addWidget(*buttons[n]);
        }
        auto* texts = new QVBoxLayout;
        texts->addWidget(hint1);
        texts->addWidget(hint2);
        texts->addLayout(row);
        auto* panel = new QHBoxLayout;
        panel->addWidget(picture, 0, Qt::AlignTop);
        panel->addLayout(texts, 1);
        *grids[page] = makeGrid(sheet, QStringLiteral("DBGrid%1").arg(page + 1), &List(page), kWidths);
        auto* layout = new QVBoxLayout(sheet);
        layout->addLayout(panel);
        layout->addWidget(*grids[page], 1);
        PageControl1->addTab(sheet, QString::fromUtf8(kListPages[page].caption));
    }

    // 客户婚庆查询
    {
        auto* sheet = named(new QWidget(PageControl1), QStringLiteral("TabSheet5"));
        Edit1 = makeEdit(sheet, QStringLiteral("Edit1"), false, 160);
        BitBtn14 = makeButton(sheet, QStringLiteral("BitBtn14"), QStringLiteral("开始查询"));
        BitBtn15 = makeButton(sheet, QStringLiteral("BitBtn15"), QStringLiteral("关闭"));
        DBGrid5 = makeGrid(sheet, QStringLiteral("DBGrid5"), &byName(), kWidths);
        auto* row = new QHBoxLayout;
        row->addWidget(new QLabel(QStringLiteral("按宾客姓名查询："), sheet));
        row->addWidget(Edit1);
        row->addWidget(BitBtn14);
        row->addWidget(BitBtn15);
        row->addStretch();
        auto* layout = new QVBoxLayout(sheet);
        layout->addLayout(row);
        layout->addWidget(DBGrid5, 1);
        PageControl1->addTab(sheet, QStringLiteral("客户婚庆查询"));
    }

    // 按结婚日期查询
    {
        auto* sheet = named(new QWidget(PageControl1), QStringLiteral("TabSheet6"));
        DateEdit1 = makeDateEdit(sheet, QStringLiteral("DateEdit1"));
        DateEdit2 = makeDateEdit(sheet, QStringLiteral("DateEdit2"));
        BitBtn16 = makeButton(sheet, QStringLiteral("BitBtn16"), QStringLiteral("开始查询"));
        BitBtn17 = makeButton(sheet, QStringLiteral("BitBtn17"), QStringLiteral("打印"));
        BitBtn18 = makeButton(sheet, QStringLiteral("BitBtn18"), QStringLiteral("导出Excel"));
        BitBtn19 = makeButton(sheet, QStringLiteral("BitBtn19"), QStringLiteral("关闭"));
        DBGrid6 = makeGrid(sheet, QStringLiteral("DBGrid6"), &byDate(), kWidths);
        auto* row = new QHBoxLayout;
        addDateRange(row, sheet, QStringLiteral("查询日期："), DateEdit1, DateEdit2);
        for (QPushButton* b : {BitBtn16, BitBtn17, BitBtn18, BitBtn19})
            row->addWidget(b);
        row->addStretch();
        auto* layout = new QVBoxLayout(sheet);
        layout->addLayout(row);
        layout->addWidget(DBGrid6, 1);
        PageControl1->addTab(sheet, QStringLiteral("按结婚日期查询"));
    }

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControl1);
    resize(1000, 600);

    FollowInputMethod({Edit1});

    using Slot = void (TjhznForm::*)();
    // Paired with the button table by index, so both must keep the same order. The connections
    // come after the page loop because they dereference buttons that loop creates.
    const Slot handlers[12] = {&TjhznForm::BitBtn1Click, &TjhznForm::BitBtn2Click, &TjhznForm::BitBtn3Click,
                               &TjhznForm::BitBtn4Click, &TjhznForm::BitBtn5Click, &TjhznForm::BitBtn6Click,
                               &TjhznForm::BitBtn7Click, &TjhznForm::BitBtn8Click, &TjhznForm::BitBtn9Click,
                               &TjhznForm::BitBtn10Click, &TjhznForm::BitBtn11Click, &TjhznForm::BitBtn12Click};
    for (int n = 0; n < 12; ++n)
        wire(*buttons[n], &QPushButton::clicked, this, handlers[n]);
    wire(BitBtn14, &QPushButton::clicked, this, &TjhznForm::BitBtn14Click);
    wire(BitBtn15, &QPushButton::clicked, this, &TjhznForm::BitBtn15Click);
    wire(BitBtn16, &QPushButton::clicked, this, &TjhznForm::BitBtn16Click);
    wire(BitBtn17, &QPushButton::clicked, this, &TjhznForm::BitBtn17Click);
    wire(BitBtn18, &QPushButton::clicked, this, &TjhznForm::BitBtn18Click);
    wire(BitBtn19, &QPushButton::clicked, this, &TjhznForm::BitBtn19Click);
}

QTableView* TjhznForm::grid(int page) const
{
    QTableView* const grids[4] = {DBGrid1, DBGrid2, DBGrid3, DBGrid4};
    return grids[page];
}

// The calling widget is not used; the parameter is there to fit the opener signature that the
// window registry takes. Preparing comes first because execModal shows the window to the user.
void TjhznForm::OpenFrom(QWidget*)
{
    TjhznForm* f = jhznForm();
    f->Prepare();
    ui::execModal(f);
}

void TjhznForm::Prepare()
{
    const WaitCursor wait;

    // Read once, so the four filters, the date search and the date fields all rest on the same day
    // even if midnight passes during loading.
    const QDate today = ui::today();
    const QDate monthStart(today.year(), today.month(), 1);
    // Every order is read once, for the name search; the four lists are those rows, filtered.
    byName().setFiltered(false);
    // Closing before opening makes the query run again, so a window that is reused does not show
    // the rows of its last opening.
    byName().close();
    byName().open();
    CentreColumnTitles(DBGrid5);
    // On 31 December the four filters look for "-12-31", "-01-01", "-12-" and "-01-" right after
    // the year, so tomorrow and next month cross the year's end correctly.
    for (int page = 0; page < 4; ++page) {
        DataSet& list = List(page);
        list.close();
        // The query text comes from the name search, which gives these lists the same columns; the
        // shared widths and the printout's field names depend on that.
        list.setSql(byName().sql());
        // Filtered before it opens: the rows are looked through once.
        list.setFilter(AnniversaryFilter(kCareDays[page], today));
        list.setFiltered(true);
        list.open();
        CentreColumnTitles(grid(page));
    }
    // On 15 March this lists weddings from 1 to 15 March of the current year only, unlike the
    // anniversary lists, which ignore the year. The date fields are set to the same bounds below,
    // so they describe what the grid shows.
    showWeddings(monthStart, today);
    CentreColumnTitles(DBGrid6);

    DateEdit1->setDate(monthStart);
    DateEdit2->setDate(today);
    Edit1->clear();
    PageControl1->setCurrentIndex(0);
}

void TjhznForm::showWeddings(const QDate& first, const QDate& last)
{
    // The date search reads only the weddings of its days, through the index on the wedding date.
    DataSet& list = byDate();
    // The order matters: the parameters are set while the list is closed, and opening it runs the
    // query with them. Both callers pass valid dates, Prepare from today and BitBtn16Click after
    // its check.
    list.setFiltered(false);
    list.close();
    list.setParam(QStringLiteral("time1"), dateText(first));
    list.setParam(QStringLiteral("time2"), dateText(last));
    list.open();
}

void TjhznForm::BitBtn14Click()
{
    DataSet& list = byName();
    // Switching the old filter off first means that a blank search, which returns early below,
    // leaves every order on show. Only the filter changes; the query is not run again.
    list.setFiltered(false);
    const Filter f = WeddingNameFilter(Edit1->text());
    if (f.isEmpty())
        return;
    list.setFilter(f);
    list.setFiltered(true);
}

void TjhznForm::BitBtn16Click()
{
    // A Check holds a value only when the input is refused. Returning here leaves the previous
    // result in the grid, and past this point both texts are known to parse.
    if (Check refused = CheckWeddingDates(DateEdit1->text(), DateEdit2->text())) {
        refuse(this, *refused);
        return;
    }
    showWeddings(parseDateText(DateEdit1->text()), parseDateText(DateEdit2->text()));
}

void TjhznForm::Print(int page)
{
    // Takes the rows from the page's filtered data set, not from the grid, and uses the heading
    // rather than the tab caption as title.
    ui::preview(this, AnniversaryListPrintout(QString::fromUtf8(kListPages[page].heading), List(page).rows()));
}

void TjhznForm::BitBtn17Click()
{
    // Only the rows the search shows.
    ui::preview(this, AnniversaryListPrintout(QStringLiteral("婚庆客户查询名单"), byDate().rows()));
}

void TjhznForm::Export(int page)
{
    // Goes through the grid, so the page number must be one that grid() accepts, 0 to 3.
    ExportGridCsvAs(this, grid(page), QString::fromUtf8(kListPages[page].heading));
}

void TjhznForm::BitBtn18Click()
{
    ExportGridCsvAs(this, DBGrid6, QStringLiteral("婚庆客户查询名单"));
}

// The data sets live in the data module and outlast this showing, so filters are switched off as
// well as the lists closed. Prepare opens them again next time.
void TjhznForm::FormClose()
{
    for (int page = 0; page < 4; ++page) {
        List(page).setFiltered(false);
        List(page).close();
    }
    for (DataSet* search : {&byName(), &byDate()}) {
        search->setFiltered(false);
        search->close();
    }
}

void TjhznForm::done(int r)
{
    // QDialog sends accept, reject and the title bar's close button through done(), so this one
    // override covers them all. The cleanup runs before the base class hides the dialog and ends
    // its modal loop.
    FormClose();
    QDialog::done(r);
}

} // namespace pelm
