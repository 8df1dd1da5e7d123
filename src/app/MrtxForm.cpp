/*
 * Builds the reminder hub from the Hub rows of the navigation table: a tab for each run of rows
 * with the same group, and in it a button for each row. One macro list of handler names yields
 * both the slot definitions and the map from name to slot, so the constructor can connect a row by
 * its handler text. A click goes through its slot to runButton(), which looks the row up again by
 * that name and runs it. The constructor leaves the date heading empty, so Prepare() has to run
 * before the window is shown, as OpenFrom() does.
 */
#include "MrtxForm.h"

#include "Clock.h"
#include "DialogLayout.h"
#include "Navigation.h"
#include "Ui.h"
#include "WindowRegistry.h"
#include "Wire.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <map>

namespace pelm {

PELM_WINDOW(TmrtxForm, mrtxForm)

#define PELM_HUB_HANDLERS(X) \
    X(BitBtn1Click) X(BitBtn2Click) X(BitBtn3Click) X(BitBtn4Click) X(BitBtn5Click) X(BitBtn6Click) \
    X(BitBtn7Click) X(BitBtn8Click) X(BitBtn9Click) X(BitBtn10Click) X(BitBtn11Click) X(BitBtn12Click) \
    X(BitBtn13Click) X(BitBtn14Click) X(BitBtn15Click) X(BitBtn16Click) X(BitBtn17Click) X(BitBtn18Click) \
    X(BitBtn19Click) X(BitBtn20Click) X(BitBtn21Click) X(BitBtn22Click) X(BitBtn23Click) X(BitBtn24Click) \
    X(BitBtn25Click) X(BitBtn26Click) X(BitBtn27Click) X(BitBtn28Click) X(BitBtn29Click) X(BitBtn30Click) \
    X(BitBtn31Click) X(BitBtn32Click) X(BitBtn33Click) X(BitBtn34Click)

#define PELM_DEFINE_HANDLER(name) \
    void TmrtxForm::name() { runButton(QStringLiteral(#name)); }
PELM_HUB_HANDLERS(PELM_DEFINE_HANDLER)
#undef PELM_DEFINE_HANDLER

namespace {

using Handler = void (TmrtxForm::*)();

// The keys are the slot names as text, spelled as the navigation table's handler field has them. A
// name added to the list above gets its slot definition and its entry here together, but the class
// must declare the slot too.
const std::map<QString, Handler>& handlers()
{
#define PELM_MAP_HANDLER(name) {QStringLiteral(#name), &TmrtxForm::name},
    static const std::map<QString, Handler> map = {PELM_HUB_HANDLERS(PELM_MAP_HANDLER)};
#undef PELM_MAP_HANDLER
    return map;
}

const QColor kMaroon(128, 0, 0);

QLabel* maroon(const QString& text, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, kMaroon);
    l->setPalette(p);
    return l;
}

} // namespace

QString TodayHeading(const QDate& day)
{
    // dayOfWeek() runs from 1 for Monday to 7 for Sunday, hence the minus one: 5 March 2024 is a
    // Tuesday, 2, and takes index 1. The day must be valid, since a null date gives 0.
    static const char* const weekdays[7] = {"星期一", "星期二", "星期三", "星期四", "星期五", "星期六", "星期日"};
    return QStringLiteral("今天是%1年%2月%3日 ").arg(day.year()).arg(day.month()).arg(day.day())
           + QString::fromUtf8(weekdays[day.dayOfWeek() - 1]);
}

TmrtxForm::TmrtxForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("mrtxForm"));
    setWindowTitle(QStringLiteral("每日提醒"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    setFixedSize(522, 382);

    PageControl1 = named(new QTabWidget(this), QStringLiteral("PageControl1"));
    PageControl1->setGeometry(20, 32, 480, 320);

    Label1 = nullptr;
    QWidget* page = nullptr;
    QGridLayout* grid = nullptr;
    QString tab;
    int row = 0;
    // A new tab starts when the group differs from that of the row before, so the rows of a group
    // must stand together in the table; a group that came back later would get a second tab.
    // Label1 is created with the first tab, and Prepare() relies on it, so the table needs at
    // least one Hub row.
    for (const NavItem& item : NavigationTable()) {
        if (item.place != NavPlace::Hub)
            continue;
        if (!page || tab != item.group) {
            // row is now the first free one below the finished page; giving it the stretch pushes
            // the rows above it to the top.
            if (grid)
                grid->setRowStretch(row, 1);
            tab = item.group;
            page = new QWidget;
            page->setObjectName(QStringLiteral("TabSheet%1").arg(PageControl1->count() + 1));
            PageControl1->addTab(page, item.group);
            grid = new QGridLayout(page);
            grid->setContentsMargins(14, 8, 14, 8);
            grid->setVerticalSpacing(4);
            grid->setColumnStretch(0, 1);
            row = 0;
            if (PageControl1->count() == 1) {
                Label1 = maroon(QString(), page);
                Label1->setObjectName(QStringLiteral("Label1"));
                QFont f = Label1->font();
                f.setBold(true);
                Label1->setFont(f);
                grid->addWidget(Label1, row++, 0, 1, 2);
            }
        }
        auto* button = new QPushButton(item.caption, page);
        // Drops "Click": BitBtn26Click names the button BitBtn26, the name BitBtn(26) searches
        // for.
        button->setObjectName(item.handler.chopped(5));
        button->setAutoDefault(false);
        // at() throws for a handler name missing from the list, so a wrong table row shows up as
        // the window is built and not at the click.
        pelm::wire(button, &QPushButton::clicked, this, handlers().at(item.handler));
        if (item.question.isEmpty()) {
            // The calendar tab: buttons only.
            button->setMinimumSize(160, 40);
            grid->addWidget(button, row++, 0, 1, 2, Qt::AlignCenter);
        } else if (item.caption != QStringLiteral("查看") && item.caption != QStringLiteral("进入")) {
            // The post-production tab: its one question above its button.
            auto* q = new QLabel(item.question, page);
            q->setWordWrap(true);
            grid->addWidget(q, row++, 0, 1, 2);
            grid->addWidget(button, row++, 0, 1, 2, Qt::AlignCenter);
        } else {
            // A row captioned "查看" or "进入" has its question on the left and a small button on the
            // right. The row number advances with the second widget, so both share one grid row.
            button->setFixedSize(72, 24);
            grid->addWidget(new QLabel(item.question, page), row, 0);
            grid->addWidget(button, row++, 1);
        }
        // The explanatory note belongs to this one question and takes the row right below it.
        if (item.handler == QLatin1String("BitBtn26Click")) {
            auto* note = maroon(QStringLiteral("需要跟单的客户是指我们有该客户的详细资料但是还没有真正成为我们的客户。"), page);
            note->setObjectName(QStringLiteral("Label30"));
            note->setWordWrap(true);
            grid->addWidget(note, row++, 0, 1, 2);
        }
    }
    if (grid)
        grid->setRowStretch(row, 1);
}

QPushButton* TmrtxForm::BitBtn(int n) const
{
    // findChild searches through the descendants, which it must, as the buttons are children of
    // the tab pages and not of the tab widget itself.
    return PageControl1->findChild<QPushButton*>(QStringLiteral("BitBtn%1").arg(n));
}

void TmrtxForm::Prepare()
{
    Label1->setText(TodayHeading(today()));
    PageControl1->setCurrentIndex(0);
}

void TmrtxForm::runButton(const QString& handler)
{
    // A handler without a Hub row does nothing.
    if (const NavItem* item = FindNavItem(NavPlace::Hub, handler))
        RunNavItem(*item, this);
}

void TmrtxForm::OpenFrom(QWidget*)
{
    TmrtxForm* f = mrtxForm();
    f->Prepare();
    ui::execModal(f);
}

} // namespace pelm
