/*
 * Compares the navigation table with the controls, slots and openers that act on it. A table row
 * ties a handler name to its place, caption, right, refusal text and target key, and the tests
 * follow that row from the control to its slot, through the rights check, to the opener registered
 * for the key. The fake user interface from the fixture records messages and modal windows, so
 * both outcomes can be read back without a person at the screen. Where only the routing matters, a
 * spy stands in for the real openers and puts them back when it is destroyed. The later tests
 * cover the hub window: its heading, its layout and the page each button asks for.
 */
#include "AppFixture.h"
#include "MainForm.h"
#include "MrtxForm.h"
#include "Navigation.h"
#include "OutlookBar.h"
#include "Skin.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QMetaMethod>
#include <QPushButton>
#include <QSet>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

namespace pelm::test {
namespace {

QString u8(const char* s)
{
    return QString::fromUtf8(s);
}

// The refusal a command's right gives, as the rights Part states the rule: "对不起，您无权进行",
// the function name, then "！" for the settings-like names and "操作！" for the others, except the
// places that have texts of their own.
QString expectedRefusal(const NavItem& item)
{
    // Looked up by the name of the right, not by handler, so commands that share a right get the
    // same ending unless ownText names them.
    static const QSet<QString> settingsLike = [] {
        QSet<QString> s;
        for (const char* n : {"部门设置", "员工设置", "商品类别设置", "商品信息设置", "套系名称设置", "套系赠送商品设置",
                              "进货商品查询", "销售商品查询", "客户拍摄需求设置", "满意度设置", "客源地设置", "客户调查设置",
                              "退单原因设置", "婚纱库设置", "贵宾资料管理", "推荐人管理", "工资提成设置",
                              "固定费用与经营性费用录入", "固定费用与经营性费用设置", "影楼信息设置", "数据备份", "数据恢复",
                              "数据压缩", "数据清理", "职位与打折权限设置"})
            s.insert(u8(n));
        return s;
    }();
    // Keyed by handler because one right can be refused in different words. BitBtn33Click and the
    // outlook bar's calendar item both stand under 日历, yet only the hub button says 门市日历. These
    // entries are looked up first and win over the general rule.
    static const std::map<QString, QString> ownText = {
        {u8("fcOutlookBar1OutlookList5Items0Click"), u8("对不起，您无权进行操作权限设置！")},
        {u8("N19Click"), u8("对不起，您无权进行贵宾条件设置！")},
        {u8("fcOutlookBar1OutlookList3Items5Click"), u8("对不起，您无权进行员满意度统计操作！")},
        {u8("BitBtn20Click"), u8("对不起，您无权进行员满意度统计操作！")},
        {u8("N58Click"), u8("对不起，您无权进行员工业绩统计！")},
        {u8("BitBtn31Click"), u8("对不起，您无权进行员工业绩统计！")},
        {u8("N75Click"), u8("对不起，您无权进行本日财务报表操作！")},
        {u8("N55Click"), u8("对不起，您无权进行月财务报表操作！")},
        {u8("N56Click"), u8("对不起，您无权进行年财务报表操作！")},
        {u8("N53Click"), u8("对不起，您无权进行非套系业务操作！")},
        {u8("BitBtn33Click"), u8("对不起，您无权进行门市日历操作！")},
    };
    const auto own = ownText.find(item.handler);
    if (own != ownText.end())
        return own->second;
    // For example 数据备份 is in the set and gives "对不起，您无权进行数据备份！", while 日历 is not and gives
    // "对不起，您无权进行日历操作！".
    return u8("对不起，您无权进行") + item.right + (settingsLike.contains(item.right) ? u8("！") : u8("操作！"));
}

bool onMainWindow(const NavItem& item)
{
    return item.place != NavPlace::Hub;
}

QWidget* windowOf(const NavItem& item)
{
    // The casts give both branches one common type, which the conditional operator needs for two
    // unrelated form pointers.
    return onMainWindow(item) ? static_cast<QWidget*>(mainForm()) : static_cast<QWidget*>(mrtxForm());
}

void runSlot(const NavItem& item)
{
    // Calls the slot by name and so bypasses the control; whether the control is wired to the slot
    // is left to EveryControlOpensItsKeyOverItsWindow. invokeMethod returns false for an unknown
    // name. The assertion ends only this helper, so the calling test runs on after a failure here.
    ASSERT_TRUE(QMetaObject::invokeMethod(windowOf(item), item.handler.toLatin1().constData()))
        << item.handler.toStdString();
}

// Records the keys opened, instead of opening them, for as long as it lives.
class OpenerSpy {
public:
    // Several commands can share a target, so a key is registered once, at its first appearance in
    // the table.
    OpenerSpy()
    {
        for (const NavItem& item : NavigationTable())
            if (!item.target.isEmpty() && !keys_.contains(item.target)) {
                keys_ << item.target;
                // The key is copied into the lambda, and this is captured raw, so the registered
                // openers must not outlive the spy. The destructor sees to that.
                registerOpener(item.target, [this, key = item.target](QWidget* from) { calls.push_back({key, from}); });
            }
    }
    // Unregistering comes first so that keys without a built window end up with no opener again,
    // as SuperUserOpensEveryBuiltItem asks hasOpener about them. RegisterAllWindows then brings
    // back the real ones.
    ~OpenerSpy()
    {
        for (const QString& key : keys_)
            unregisterOpener(key);
        RegisterAllWindows();
    }
    struct Call {
        QString key;
        // The window the command was given from, as the opener received it.
        QWidget* from;
    };
    std::vector<Call> calls;

private:
    // The keys this spy took over, kept so that the destructor undoes exactly those.
    QStringList keys_;
};

class Navigation : public AppTest {};

TEST_F(Navigation, TableHoldsEveryPlaceEachRightWithItsOwnRefusal)
{
    // Indexed by the numeric value of NavPlace, so the places must keep the values 0 to 3. A
    // further place would need a longer array.
    int counts[4] = {0, 0, 0, 0};
    QSet<QString> mainHandlers, hubHandlers;
    QStringList unguarded;
    for (const NavItem& item : NavigationTable()) {
        ++counts[int(item.place)];
        // A handler has to be unique only within its own window, because slots are looked up on
        // that window. The main window and the hub may therefore use the same name, and each has
        // its own set.
        QSet<QString>& handlers = onMainWindow(item) ? mainHandlers : hubHandlers;
        EXPECT_FALSE(handlers.contains(item.handler)) << "twice: " << item.handler.toStdString();
        handlers.insert(item.handler);
        // A command without a right is never refused, so it must not carry a refusal text either.
        // It is collected here and compared with the full list of open commands below, which
        // catches a right left out by mistake.
        if (item.right.isEmpty()) {
            unguarded << item.handler;
            EXPECT_TRUE(item.refusal.isEmpty()) << item.handler.toStdString();
            continue;
        }
        EXPECT_EQ(item.refusal, expectedRefusal(item)) << item.handler.toStdString();
    }
    EXPECT_EQ(counts[int(NavPlace::ToolBar)], 9);
    EXPECT_EQ(counts[int(NavPlace::Menu)], 63);
    EXPECT_EQ(counts[int(NavPlace::Outlook)], 40);
    EXPECT_EQ(counts[int(NavPlace::Hub)], 34);
    // 每日提醒, 如何开始, 退出系统, 换班登录, 更改密码, 背景图片, 输入法, 版权信息 and 系统介绍 (menu and
    // outlook), and the hub's post-production query.
    unguarded.sort();
    QStringList expected = {u8("ToolButton6Click"), u8("ToolButton9Click"), u8("ToolButton8Click"), u8("N82Click"),
                            u8("N31Click"), u8("N32Click"), u8("N33Click"), u8("N86Click"), u8("N88Click"),
                            u8("fcOutlookBar1OutlookList6Items0Click"), u8("fcOutlookBar1OutlookList6Items2Click"),
                            u8("BitBtn27Click")};
    expected.sort();
    EXPECT_EQ(unguarded, expected);
    EXPECT_EQ(NavGroups(NavPlace::Menu),
              (std::vector<QString>{u8("基本设置"), u8("贵宾管理"), u8("婚纱租售"), u8("门市定单"), u8("业务数据统计"), u8("库存"),
                                    u8("日常操作"), u8("固定费用支出"), u8("帮助")}));
    EXPECT_EQ(NavGroups(NavPlace::Hub), (std::vector<QString>{u8("每日提醒"), u8("老板知道"), u8("策划知道"), u8("客服知道"),
                                                              u8("后期知道"), u8("财务知道"), u8("日历")}));
}

TEST_F(Navigation, MainWindowShowsEveryItemOfTheTable)
{
    TmainForm* w = mainForm();
    for (const NavItem& item : NavigationTable()) {
        if (!onMainWindow(item))
            continue;
        // indexOfSlot expects a full signature, so N55Click is looked up as "N55Click()". It
        // returns -1 when the form has no such slot.
        const QByteArray signature = item.handler.toLatin1() + "()";
        EXPECT_GE(w->metaObject()->indexOfSlot(signature.constData()), 0) << item.handler.toStdString();
        QString shown;
        if (item.place == NavPlace::Menu) {
            QAction* a = w->menuItem(item.handler);
            ASSERT_NE(a, nullptr) << item.handler.toStdString();
            shown = a->text();
        } else {
            QToolButton* b = item.place == NavPlace::ToolBar ? w->toolButton(item.handler) : w->outlookItem(item.handler);
            ASSERT_NE(b, nullptr) << item.handler.toStdString();
            shown = b->text();
            EXPECT_FALSE(b->icon().isNull()) << item.handler.toStdString();
        }
        EXPECT_EQ(shown, item.caption) << item.handler.toStdString();
    }
    QStringList menus;
    for (QAction* a : w->menuBar()->actions())
        menus << a->text();
    EXPECT_EQ(menus.size(), 9);
    // Asserted rather than expected, because the lines below index into the groups.
    ASSERT_EQ(w->fcOutlookBar1->groupCount(), 6);
    EXPECT_EQ(w->fcOutlookBar1->openGroup(), 0);
    EXPECT_EQ(w->fcOutlookBar1->items(0).size(), 7u);
    EXPECT_EQ(w->fcOutlookBar1->items(3).size(), 10u);
    // Group 0 is open at the start, so opening group 4 by its header proves that the click is what
    // changes the open group.
    QTest::mouseClick(w->fcOutlookBar1->groupButton(4), Qt::LeftButton);
    EXPECT_EQ(w->fcOutlookBar1->openGroup(), 4);
    EXPECT_EQ(w->toolButton(u8("ToolButton1Click"))->size(), QSize(79, 59));
}

// A new operator's rights rows all hold false: every guarded command refuses with its own text,
// error icon, and opens nothing (an opener would show a window or say it is not built yet).
TEST_F(Navigation, OperatorWithoutRightsIsRefusedEverywhereWithTheItemsOwnText)
{
    addOperator(u8("小王"), u8("pw"));
    CurrentOperator = u8("小王");
    for (const NavItem& item : NavigationTable()) {
        if (item.right.isEmpty())
            continue;
        // Both records accumulate, so they are emptied before each command; otherwise the count of
        // one message would hold only for the first.
        ui.messages.clear();
        ui.modalsShown.clear();
        runSlot(item);
        ASSERT_EQ(ui.messages.size(), 1u) << item.handler.toStdString();
        EXPECT_EQ(ui.messages[0].text, item.refusal) << item.handler.toStdString();
        EXPECT_EQ(ui.messages[0].icon, Icon::Error);
        EXPECT_TRUE(ui.modalsShown.empty()) << item.handler.toStdString();
    }
}

// 超级用户 is never refused: every command whose window is built opens it; the others say plainly
// that their window is not built yet.
TEST_F(Navigation, SuperUserOpensEveryBuiltItem)
{
    // Windows that must have an opener whatever else is built. Without this list the loop below
    // would accept a lost registration as a window not built yet.
    const QStringList builtHere = {u8("TmrtxForm"), u8("ThowtobeginForm"), u8("TzwdzszForm"), u8("TreloginForm"),
                                   u8("TuserinfoForm"), u8("TchangemmForm"), u8("TBackSelectForm"), u8("TsrfForm"),
                                   u8("TbqxxForm"), u8("TxtjsForm"), u8("TczszForm")};
    for (const QString& key : builtHere)
        EXPECT_TRUE(hasOpener(key)) << key.toStdString();
    int opened = 0;
    for (const NavItem& item : NavigationTable()) {
        if (item.target.isEmpty())
            continue;
        ui.messages.clear();
        ui.modalsShown.clear();
        runSlot(item);
        // The expected outcome follows the registry, so a newly registered window moves to the
        // first branch without a change to this test.
        if (hasOpener(item.target)) {
            ASSERT_FALSE(ui.modalsShown.empty()) << item.handler.toStdString();
            // Only the last part of a name qualified with "::" is compared, and the page number is
            // cut from the target: "TkhcxForm:3" becomes "TkhcxForm". The first modal counts, as a
            // window may show others after it.
            EXPECT_EQ(ui.modalsShown.front().section(u8("::"), -1), item.target.section(QLatin1Char(':'), 0, 0))
                << item.handler.toStdString();
            ++opened;
        } else {
            ASSERT_EQ(ui.messages.size(), 1u) << item.handler.toStdString();
            EXPECT_EQ(ui.messages[0].text, kWindowNotBuilt);
            EXPECT_EQ(ui.messages[0].icon, Icon::Information);
            EXPECT_TRUE(ui.modalsShown.empty());
        }
    }
    // Keeps the loop from passing with nearly everything reported as not built.
    EXPECT_GE(opened, 13);  // the shell's own commands, at least
}

// The menu items, tool buttons, outlook items and hub buttons themselves reach their slots, and
// each slot opens its own key over its own window.
TEST_F(Navigation, EveryControlOpensItsKeyOverItsWindow)
{
    OpenerSpy spy;
    for (const NavItem& item : NavigationTable()) {
        if (item.target.isEmpty())
            continue;
        spy.calls.clear();
        if (item.place == NavPlace::Menu) {
            mainForm()->menuItem(item.handler)->trigger();
        } else if (item.place == NavPlace::Hub) {
            // Dropping the five letters of "Click" turns the handler into the button's object
            // name: "BitBtn27Click" is found as "BitBtn27".
            mrtxForm()->findChild<QPushButton*>(item.handler.chopped(5))->click();
        } else {
            QToolButton* b = item.place == NavPlace::ToolBar ? mainForm()->toolButton(item.handler)
                                                               : mainForm()->outlookItem(item.handler);
            b->click();
        }
        // Exactly one call: none would mean the control is not connected to its slot, two that it
        // is connected twice.
        ASSERT_EQ(spy.calls.size(), 1u) << item.handler.toStdString();
        EXPECT_EQ(spy.calls[0].key, item.target) << item.handler.toStdString();
        EXPECT_EQ(spy.calls[0].from, windowOf(item)) << item.handler.toStdString();
    }
}

TEST_F(Navigation, ExitItemAsksAndCancelLeavesTheWindowOpen)
{
    // The window has to be shown first, or the visibility check at the end could not tell a
    // cancelled exit from a closed window.
    mainForm()->show();
    // The one scripted answer, false, declines the question.
    ui.answers = {false};
    mainForm()->ToolButton8->click();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, u8("您确定退出本系统吗？"));
    EXPECT_TRUE(ui.messages[0].question);
    EXPECT_TRUE(mainForm()->isVisible());
}

// ---------------------------------------------------------------- the hub

TEST(HubHeading, WritesTheDateAndWeekday)
{
    // The dates cover a month and day written without leading zeros, a Sunday, which must read 星期日
    // and not a number, and a month and day of two digits.
    EXPECT_EQ(TodayHeading(QDate(2024, 3, 5)), QString::fromUtf8("今天是2024年3月5日 星期二"));
    EXPECT_EQ(TodayHeading(QDate(2024, 3, 10)), QString::fromUtf8("今天是2024年3月10日 星期日"));
    EXPECT_EQ(TodayHeading(QDate(2025, 12, 27)), QString::fromUtf8("今天是2025年12月27日 星期六"));
}

TEST_F(Navigation, HubOpensOnTheFirstTabWithTodaysHeading)
{
    // The heading is built from the current date, so the clock is fixed before the hub opens.
    ui.pinClock(QDateTime(QDate(2024, 3, 5), QTime(9, 0)));
    // Leaves the hub on another tab beforehand, so that finding index 0 later shows that opening
    // it resets the tab.
    mrtxForm()->PageControl1->setCurrentIndex(3);
    int tab = -1;
    QString heading;
    // Runs in place of the modal loop, while the hub is open, and its return value becomes the
    // dialog's result. If it never ran, tab would still be -1 and the check below would fail.
    ui.onModal[u8("TmrtxForm")] = [&](QDialog* d) {
        auto* hub = static_cast<TmrtxForm*>(d);
        tab = hub->PageControl1->currentIndex();
        heading = hub->Label1->text();
        return int(QDialog::Rejected);
    };
    mainForm()->ToolButton6Click();
    EXPECT_EQ(tab, 0);
    EXPECT_EQ(heading, u8("今天是2024年3月5日 星期二"));
    EXPECT_TRUE(ui.messages.empty());

    QStringList tabs;
    for (int i = 0; i < mrtxForm()->PageControl1->count(); ++i)
        tabs << mrtxForm()->PageControl1->tabText(i);
    EXPECT_EQ(tabs, (QStringList{u8("每日提醒"), u8("老板知道"), u8("策划知道"), u8("客服知道"), u8("后期知道"), u8("财务知道"), u8("日历")}));
    EXPECT_EQ(mrtxForm()->BitBtn(1)->text(), u8("查看"));
    EXPECT_EQ(mrtxForm()->BitBtn(9)->text(), u8("进入"));
    EXPECT_EQ(mrtxForm()->BitBtn(27)->text(), u8("后期加工查询"));
    EXPECT_EQ(mrtxForm()->BitBtn(33)->text(), u8("门市工作日历"));
}

// Each question stands on the line of its button, and every button is within its page.
TEST_F(Navigation, HubQuestionsStandBesideTheirButtonsWithinThePage)
{
    // The style sheet changes fonts and padding and with them the geometry, so the layout is
    // measured as the program shows it. It belongs to the whole application and is therefore reset
    // at the end for the tests that follow.
    qApp->setStyleSheet(ProgramStyleSheet());
    TmrtxForm* hub = mrtxForm();
    hub->show();
    for (const NavItem& item : NavigationTable()) {
        if (item.place != NavPlace::Hub)
            continue;
        QPushButton* b = hub->findChild<QPushButton*>(item.handler.chopped(5));
        QWidget* page = b->parentWidget();
        // A page that is not current is hidden and may not be laid out yet. Bringing it to the
        // front and processing events settles the geometry before it is read.
        hub->PageControl1->setCurrentWidget(page);
        QApplication::processEvents();
        // The button's geometry is in its parent's coordinates, the same as the page's own
        // rectangle, so no mapping is needed.
        EXPECT_TRUE(page->rect().contains(b->geometry())) << item.handler.toStdString();
        // BitBtn27 is exempt from the label check only; its position within the page has been
        // checked above.
        if (item.question.isEmpty() || item.handler == u8("BitBtn27Click"))
            continue;
        QLabel* question = nullptr;
        for (QLabel* l : page->findChildren<QLabel*>())
            if (l->text() == item.question)
                question = l;
        ASSERT_NE(question, nullptr) << item.handler.toStdString();
        // Centres may differ by up to 3 pixels, which allows for labels and buttons of different
        // heights.
        EXPECT_NEAR(question->geometry().center().y(), b->geometry().center().y(), 3) << item.handler.toStdString();
        EXPECT_LT(question->geometry().right(), b->geometry().left()) << item.handler.toStdString();
    }
    qApp->setStyleSheet(QString());
}

// The pages and lists the hub's buttons ask for, as the hub's Part names them: today's business on
// its selection and pickup lists, the period report on 收入支出汇总, the customer query on 欠款客户,
// staff performance on 员工工资, make-up and videography on their query pages.
TEST_F(Navigation, HubButtonsOpenTheirTargetsOnThePagesNamed)
{
    // Keyed by button number. The part after the colon picks a page or list in the target window,
    // and a key without it opens the first one: button 10 opens TcwbbForm at its start, button 11
    // the same window at 1.
    const std::map<int, QString> expected = {
        {1, u8("TjrywForm")},   {2, u8("TjrywForm:2")},  {3, u8("TjrywForm:3")},  {4, u8("TkhsrForm")},
        {5, u8("TjhznForm")},   {6, u8("TxnzForm:3")},   {7, u8("ThlsxForm:3")},  {8, u8("TygszForm")},
        {9, u8("TrcwbbForm")},  {10, u8("TcwbbForm")},   {11, u8("TcwbbForm:1")}, {12, u8("TkhcxForm:3")},
        {13, u8("TsrpbForm")},  {14, u8("TshddForm")},   {15, u8("TxjpbForm")},   {16, u8("TkydtjForm")},
        {17, u8("TrdyydcForm")}, {18, u8("TxzbdyyForm")}, {19, u8("TbdgjtjForm")}, {20, u8("TmydtjForm")},
        {21, u8("TyltjForm")},  {22, u8("TtxpbForm")},   {23, u8("TkhsrForm")},   {24, u8("TzgtjForm")},
        {25, u8("TtdyytjForm")}, {26, u8("TjhznForm")},  {27, u8("TwwcjcxForm")}, {28, u8("TgdfyszForm")},
        {29, u8("TgdfylrForm")}, {30, u8("TxjzcForm")},  {31, u8("TygyjForm:4")}, {32, u8("TshddForm")},
        {33, u8("TmsrlForm")},  {34, u8("TcwbbForm")},
    };
    OpenerSpy spy;
    TmrtxForm* hub = mrtxForm();
    for (const auto& [n, key] : expected) {
        spy.calls.clear();
        QPushButton* b = hub->BitBtn(n);
        ASSERT_NE(b, nullptr) << n;
        // Puts the hub on the button's own page first, so the index noted next is a meaningful one
        // to compare after the click.
        hub->PageControl1->setCurrentWidget(b->parentWidget());
        const int tab = hub->PageControl1->currentIndex();
        b->click();
        ASSERT_EQ(spy.calls.size(), 1u) << n;
        EXPECT_EQ(spy.calls[0].key, key) << n;
        EXPECT_EQ(spy.calls[0].from, hub) << n;
        EXPECT_EQ(hub->PageControl1->currentIndex(), tab) << "the hub stays on its tab";
    }
    // The main window's own commands on the same windows open them on their first page.
    for (const char* handler : {"N55Click", "fcOutlookBar1OutlookList3Items0Click", "ToolButton7Click", "N41Click", "N40Click", "N58Click"}) {
        // The handler's prefix tells where to look it up: "fc" for the outlook bar, "Tool" for the
        // tool bar, anything else for the menu.
        spy.calls.clear();
        runSlot(*FindNavItem(QString::fromUtf8(handler).startsWith(u8("fc")) ? NavPlace::Outlook
                             : QString::fromUtf8(handler).startsWith(u8("Tool")) ? NavPlace::ToolBar : NavPlace::Menu,
                             u8(handler)));
        ASSERT_EQ(spy.calls.size(), 1u) << handler;
        EXPECT_FALSE(spy.calls[0].key.contains(QLatin1Char(':'))) << handler;
    }
}

TEST_F(Navigation, HubRefusesTheCalendarWithItsOwnTextAndOpensTheUnfinishedGoodsForAnyone)
{
    addOperator(u8("小王"), u8("pw"));
    CurrentOperator = u8("小王");
    OpenerSpy spy;
    mrtxForm()->BitBtn(33)->click();
    EXPECT_EQ(ui.lastText(), u8("对不起，您无权进行门市日历操作！"));
    // The same right is refused here in other words, because the text belongs to the command and
    // not to the right.
    mainForm()->fcOutlookBar1OutlookList1Items5Click();
    EXPECT_EQ(ui.lastText(), u8("对不起，您无权进行日历操作！"));
    EXPECT_TRUE(spy.calls.empty());

    // This row has no right, so even an operator with no rights at all gets through to the opener.
    mrtxForm()->BitBtn(27)->click();
    ASSERT_EQ(spy.calls.size(), 1u);
    EXPECT_EQ(spy.calls[0].key, u8("TwwcjcxForm"));

    // Granted, the same button opens.
    setRight(u8("小王"), u8("日历"), true);
    // The operator has not logged in again since the right was granted, so the check must read the
    // right at the moment of the click.
    spy.calls.clear();
    mrtxForm()->BitBtn(33)->click();
    ASSERT_EQ(spy.calls.size(), 1u);
    EXPECT_EQ(spy.calls[0].key, u8("TmsrlForm"));
}

} // namespace
} // namespace pelm::test
