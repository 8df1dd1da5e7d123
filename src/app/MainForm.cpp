/*
 * Builds the working window from the navigation table: a row becomes a menu item, a tool button or
 * an outlook item, by its place, and is connected to the slot of its handler name. Nearly every
 * slot is generated by a macro and passes its own name to runCommand, which looks the row up again
 * and runs it. The exit button's slot is written by hand and closes the window, so that closeEvent
 * can ask, compact and back up before it lets the program end.
 */
#include "MainForm.h"

#include "DialogLayout.h"
#include "Navigation.h"
#include "OutlookBar.h"
#include "PhotoForm.h"
#include "Pictures.h"
#include "Startup.h"
#include "Ui.h"
#include "WindowRegistry.h"
#include "Wire.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QSplitter>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <map>

namespace pelm {

PELM_WINDOW(TmainForm, mainForm)

// Every navigation handler of the main window; each runs its row of the navigation table.
#define PELM_MAIN_HANDLERS(X) \
    X(ToolButton1Click) X(ToolButton2Click) X(ToolButton3Click) X(ToolButton7Click) \
    X(ToolButton4Click) X(ToolButton5Click) X(ToolButton6Click) X(ToolButton9Click) \
    X(N10Click) X(N52Click) X(N11Click) X(N13Click) \
    X(N14Click) X(N16Click) X(N17Click) X(N19Click) \
    X(N20Click) X(N22Click) X(N23Click) X(N25Click) \
    X(N26Click) X(N28Click) X(N82Click) X(N30Click) \
    X(N31Click) X(N32Click) X(N33Click) X(N34Click) \
    X(N35Click) X(N36Click) X(N38Click) X(N39Click) \
    X(N40Click) X(N41Click) X(N46Click) X(N47Click) \
    X(N48Click) X(N49Click) X(N42Click) X(N53Click) \
    X(N90Click) X(N83Click) X(N89Click) X(N54Click) \
    X(N55Click) X(N56Click) X(N58Click) X(N60Click) \
    X(N61Click) X(N63Click) X(N64Click) X(N65Click) \
    X(N66Click) X(N67Click) X(N68Click) X(N69Click) \
    X(N70Click) X(N71Click) X(N37Click) X(N72Click) \
    X(N73Click) X(N75Click) X(N77Click) X(N78Click) \
    X(N79Click) X(N91Click) X(N81Click) X(N84Click) \
    X(N85Click) X(N86Click) X(N88Click) X(fcOutlookBar1OutlookList1Items0Click) \
    X(fcOutlookBar1OutlookList1Items1Click) X(fcOutlookBar1OutlookList1Items2Click) X(fcOutlookBar1OutlookList1Items3Click) X(fcOutlookBar1OutlookList1Items4Click) \
    X(fcOutlookBar1OutlookList1Items5Click) X(fcOutlookBar1OutlookList1Items6Click) X(fcOutlookBar1OutlookList2Items0Click) X(fcOutlookBar1OutlookList2Items1Click) \
    X(fcOutlookBar1OutlookList2Items2Click) X(fcOutlookBar1OutlookList2Items3Click) X(fcOutlookBar1OutlookList2Items4Click) X(fcOutlookBar1OutlookList2Items5Click) \
    X(fcOutlookBar1OutlookList2Items6Click) X(fcOutlookBar1OutlookList2Items7Click) X(fcOutlookBar1OutlookList3Items0Click) X(fcOutlookBar1OutlookList3Items1Click) \
    X(fcOutlookBar1OutlookList3Items2Click) X(fcOutlookBar1OutlookList3Items3Click) X(fcOutlookBar1OutlookList3Items4Click) X(fcOutlookBar1OutlookList3Items5Click) \
    X(fcOutlookBar1OutlookList3Items6Click) X(fcOutlookBar1OutlookList3Items7Click) X(fcOutlookBar1OutlookList4Items0Click) X(fcOutlookBar1OutlookList4Items1Click) \
    X(fcOutlookBar1OutlookList4Items2Click) X(fcOutlookBar1OutlookList4Items3Click) X(fcOutlookBar1OutlookList4Items4Click) X(fcOutlookBar1OutlookList4Items5Click) \
    X(fcOutlookBar1OutlookList4Items6Click) X(fcOutlookBar1OutlookList4Items7Click) X(fcOutlookBar1OutlookList4Items8Click) X(fcOutlookBar1OutlookList4Items9Click) \
    X(fcOutlookBar1OutlookList5Items0Click) X(fcOutlookBar1OutlookList5Items1Click) X(fcOutlookBar1OutlookList5Items2Click) X(fcOutlookBar1OutlookList5Items3Click) \
    X(fcOutlookBar1OutlookList5Items4Click) X(fcOutlookBar1OutlookList6Items0Click) X(fcOutlookBar1OutlookList6Items2Click)

#define PELM_DEFINE_HANDLER(name) \
    void TmainForm::name() { runCommand(QStringLiteral(#name)); }
PELM_MAIN_HANDLERS(PELM_DEFINE_HANDLER)
#undef PELM_DEFINE_HANDLER

namespace {

using Handler = void (TmainForm::*)();

// Turns a handler name into its slot. The map comes from the same macro list as the slot bodies,
// so a new command needs an entry there, a declaration in the class and a row in the navigation
// table. A row whose name is not in the map makes at() throw std::out_of_range while the window is
// being built.
const std::map<QString, Handler>& handlers()
{
#define PELM_MAP_HANDLER(name) {QStringLiteral(#name), &TmainForm::name},
    // The macro puts a comma after each entry, so none stands before the exit button's. That slot
    // is outside the list because its body does not call runCommand.
    static const std::map<QString, Handler> map = {PELM_MAIN_HANDLERS(PELM_MAP_HANDLER)
                                                   {QStringLiteral("ToolButton8Click"), &TmainForm::ToolButton8Click}};
#undef PELM_MAP_HANDLER
    return map;
}

// "N38Click" gives "N38"; a name without the ending is kept whole. The builders name their
// controls this way and the finders search this way, so both must go through here.
QString controlName(const QString& handler)
{
    return handler.endsWith(QLatin1String("Click")) ? handler.chopped(5) : handler;
}

} // namespace

TPicturePanel::TPicturePanel(QWidget* parent) : QFrame(parent)
{
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Sunken);
    setFocusPolicy(Qt::StrongFocus);
}

void TPicturePanel::setPicture(const QPixmap& p)
{
    picture_ = p;
    update();
}

// The picture is stretched to the area inside the frame without keeping its proportions. The inner
// block ends the painter before QFrame::paintEvent starts its own, since a widget can have one
// active painter at a time.
void TPicturePanel::paintEvent(QPaintEvent* e)
{
    {
        QPainter p(this);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawPixmap(contentsRect(), picture_);
    }
    QFrame::paintEvent(e);
}

TmainForm::TmainForm(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("mainForm"));
    setWindowTitle(QStringLiteral("Quorvane婚纱影楼管理系统"));
    resize(1024, 720);

    fcOutlookBar1 = new OutlookBar(this);
    Image1 = named(new TPicturePanel(this), QStringLiteral("Image1"));
    Image1->setPicture(BuiltInBackground());

    Splitter1 = named(new QSplitter(Qt::Horizontal, this), QStringLiteral("Splitter1"));
    Splitter1->setHandleWidth(2);
    // Together with the minimum width of 100 below, this lets the user narrow the outlook bar but
    // not drag it away.
    Splitter1->setChildrenCollapsible(false);
    Splitter1->addWidget(fcOutlookBar1);
    Splitter1->addWidget(Image1);
    Splitter1->setStretchFactor(0, 0);
    // Width gained when the window grows goes to the picture; the bar keeps its own.
    Splitter1->setStretchFactor(1, 1);
    fcOutlookBar1->setMinimumWidth(100);
    Splitter1->setSizes({150, 874});
    setCentralWidget(Splitter1);

    buildMenu();
    buildToolBar();
    buildOutlookBar();

    const int widths[3] = {400, 160, 300};
    const QString texts[3] = {QStringLiteral(" 欢迎使用Quorvane婚纱影楼管理系统"), QString(),
                              QStringLiteral("本软件使用单位：")};
    for (int i = 0; i < 3; ++i) {
        panels_[i] = new QLabel(texts[i], this);
        panels_[i]->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
        panels_[i]->setFixedWidth(widths[i]);
        panels_[i]->setFrameShape(QFrame::Panel);
        panels_[i]->setFrameShadow(QFrame::Sunken);
        statusBar()->addWidget(panels_[i]);
    }
    statusBar()->setSizeGripEnabled(true);
}

void TmainForm::buildMenu()
{
    QMenu* menu = nullptr;
    for (const NavItem& item : NavigationTable()) {
        if (item.place != NavPlace::Menu)
            continue;
        // A new menu starts where the group differs from the row before, so a group's rows must
        // stand together: groups A, A, B, A would give three menus, A, B and A. A separator asked
        // for by a menu's first item is dropped.
        if (!menu || menu->title() != item.group)
            menu = menuBar()->addMenu(item.group);
        else if (item.separatorBefore)
            menu->addSeparator();
        QAction* action = menu->addAction(item.caption);
        action->setObjectName(controlName(item.handler));
        pelm::wire(action, &QAction::triggered, this, handlers().at(item.handler));
    }
}

void TmainForm::buildToolBar()
{
    QToolBar* tools = addToolBar(QStringLiteral("工具栏"));
    tools->setObjectName(QStringLiteral("ToolBar1"));
    tools->setMovable(false);
    tools->setFloatable(false);
    tools->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    tools->setIconSize(QSize(70, 40));
    for (const NavItem& item : NavigationTable()) {
        if (item.place != NavPlace::ToolBar)
            continue;
        if (item.separatorBefore)
            tools->addSeparator();
        auto* button = new QToolButton(tools);
        button->setObjectName(controlName(item.handler));
        button->setText(item.caption);
        button->setIcon(QIcon(NavItemPicture(item.picture, QSize(70, 40))));
        button->setIconSize(QSize(70, 40));
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setAutoRaise(true);
        button->setFocusPolicy(Qt::NoFocus);
        button->setFixedSize(79, 59);
        tools->addWidget(button);
        pelm::wire(button, &QToolButton::clicked, this, handlers().at(item.handler));
        if (item.handler == QLatin1String("ToolButton8Click"))
            ToolButton8 = button;
    }
}

void TmainForm::buildOutlookBar()
{
    int group = -1;
    QString caption;
    for (const NavItem& item : NavigationTable()) {
        if (item.place != NavPlace::Outlook)
            continue;
        // Groups go by runs of equal captions, as in the menu. The test for -1 makes the first row
        // open a group even if its caption is empty and so equals the initial one.
        if (group < 0 || caption != item.group) {
            caption = item.group;
            group = fcOutlookBar1->addGroup(item.group, item.spacing);
        }
        QToolButton* button = fcOutlookBar1->addItem(group, item.caption, NavItemPicture(item.picture, QSize(32, 32)),
                                                     controlName(item.handler));
        pelm::wire(button, &QToolButton::clicked, this, handlers().at(item.handler));
    }
    fcOutlookBar1->setOpenGroup(0);
}

QAction* TmainForm::menuItem(const QString& handler) const
{
    return menuBar()->findChild<QAction*>(controlName(handler));
}

QToolButton* TmainForm::toolButton(const QString& handler) const
{
    QToolBar* tools = findChild<QToolBar*>(QStringLiteral("ToolBar1"));
    return tools ? tools->findChild<QToolButton*>(controlName(handler)) : nullptr;
}

QToolButton* TmainForm::outlookItem(const QString& handler) const
{
    return fcOutlookBar1->findChild<QToolButton*>(controlName(handler));
}

void TmainForm::runCommand(const QString& handler)
{
    // The first place holding the name wins, in this order, so a name used in two places would run
    // the earlier place's row from both. A name found nowhere does nothing.
    for (NavPlace place : {NavPlace::ToolBar, NavPlace::Menu, NavPlace::Outlook})
        if (const NavItem* item = FindNavItem(place, handler)) {
            RunNavItem(*item, this);
            return;
        }
}

QLabel* TmainForm::statusPanel(int i) const
{
    return (i >= 0 && i < 3) ? panels_[i] : nullptr;
}

void TmainForm::SetOperatorPanel(const QString& text)
{
    panels_[1]->setText(text);
}

void TmainForm::SetStudioPanel(const QString& text)
{
    panels_[2]->setText(text);
}

void TmainForm::ShowStudio(const QString& studioName)
{
    setWindowTitle(QStringLiteral("Quorvane婚纱影楼管理系统5.0版     用户名称：") + studioName);
    SetStudioPanel(QStringLiteral(" 本软件使用单位：") + studioName);
}

bool TmainForm::LoadBackgroundPicture(const QString& file)
{
    // Loaded into a local pixmap first, so a file that fails to load cannot disturb the picture on
    // show.
    QPixmap p;
    if (!p.load(LocalPicturePath(file)))
        return false;
    Image1->setPicture(p);
    return true;
}

void TmainForm::FocusPicture()
{
    Image1->setFocus();
}

void TmainForm::ToolButton8Click()
{
    // Takes the same way out as the close box: close() sends closeEvent, which asks.
    close();
}

void TmainForm::closeEvent(QCloseEvent* e)
{
    // The order matters: CompactAndBackupOnExit starts only after the user has said yes. A no to
    // the question or a false from that call keeps the window open and the program running.
    if (!ui::confirm(this, QStringLiteral("您确定退出本系统吗？")) || !CompactAndBackupOnExit()) {
        e->ignore();
        return;
    }
    e->accept();
    // The log-in window has been hidden since the log-in; its closeEvent closes the database
    // connection and emits the signal that ends the program, so this must come after the backup
    // step.
    if (QWidget* login = existingWindow(QStringLiteral("TLoginForm")))
        login->close();
}

} // namespace pelm
