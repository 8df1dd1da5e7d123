// The main window's commands reaching the dress rental and the single items: they need the shell,
// so they run with its tests.
#include "DxsrForm.h"
#include "EntryKit.h"
#include "MainForm.h"
#include "ScriptedUi.h"
#include "SideFixture.h"
#include "SingleItemFixture.h"
#include "ThsczForm.h"
#include "WidgetReads.h"
#include "WindowRegistry.h"
#include "Windows.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>

namespace pelm::test {
namespace {

using DressWindows = DressWindowTest;
using SingleItemWindows = SingleItemWindowTest;

// First the default operator gets both windows, then one without rights gets neither. The modal
// list is cleared in between, so an empty list at the end shows that the refusals came before a
// window was opened.
TEST_F(DressWindows, MenuItemsOpenTheirWindowsUnderTheirRights)
{
    // The commands find their windows by name in the registry, so it has to be filled first.
    RegisterAllWindows();
    mainForm()->N39Click();
    mainForm()->N38Click();
    EXPECT_EQ(ui.modalsShown, (std::vector<QString>{QStringLiteral("pelm::ThskszForm"), QStringLiteral("pelm::ThsczForm")}));

    ui.modalsShown.clear();
    // This operator has an account but no entry for either right, and that is enough to be
    // refused.
    db.dm().exec("insert into [操作人员] ([操作人员],[操作密码]) values ('小王','x')");
    CurrentOperator = QStringLiteral("小王");
    mainForm()->N39Click();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, QStringLiteral("对不起，您无权进行婚纱库设置！"));
    EXPECT_EQ(ui.messages[0].icon, Icon::Error);
    mainForm()->N38Click();
    EXPECT_EQ(ui.lastText(), QStringLiteral("对不起，您无权进行婚纱租售操作！"));
    // Called on the form itself, past the menu's check. The button leads to the stock window, so
    // it has to ask for the stock right on its own.
    hsczForm()->SpeedButton1Click();  // the picker checks the stock right itself
    EXPECT_EQ(ui.lastText(), QStringLiteral("对不起，您无权进行婚纱库设置！"));
    EXPECT_TRUE(ui.modalsShown.empty());
}

// Checks the state of a freshly opened window twice, with an empty table and with three orders,
// then the four ways to reach it.
TEST_F(SingleItemWindows, TheFourCommandsOpenItOnTheNextNumberWithTheOrdersNotPickedUp)
{
    RegisterAllWindows();
    inWindow([&](TdxsrForm* w) {
        EXPECT_EQ(items(w->ComboBox1), QStringList{"LW1"}) << "an empty table starts at LW1";
        EXPECT_EQ(w->NewOrderNumber, QStringLiteral("LW1"));
    });

    addOrder(QStringLiteral("LW90"), QStringLiteral("旧单"), 0, 0);
    addOrder(QStringLiteral("LW3"), QStringLiteral("已取"), 0, 10, 0, "2026-06-15", "2026-06-20", true);
    // The next number comes from the row added last, not from the highest: 41 + 1 gives LW42
    // although LW90 exists. LW3 is missing from the list because it has been picked up.
    addOrder(QStringLiteral("LW41"), QStringLiteral("新近"), 10, 0);  // the newest row
    inWindow([&](TdxsrForm* w) {
        EXPECT_EQ(items(w->ComboBox1), (QStringList{"LW90", "LW41", "LW42"}));
        EXPECT_EQ(w->ComboBox1->currentText(), QStringLiteral("LW42"));
        EXPECT_TRUE(w->IsNewOrder);
        EXPECT_FALSE(w->CurrencyEdit4->isReadOnly());
        EXPECT_EQ(w->windowTitle(), QStringLiteral("单项收入"));
        // The staff names are offered but none is preselected, so the user has to choose.
        EXPECT_EQ(w->ComboBox2->currentIndex(), -1);
        EXPECT_EQ(items(w->ComboBox2), (QStringList{"王芳", "赵敏"}));
        EXPECT_EQ(items(w->ComboBox3), (QStringList{"所有虚拟商品", "放大"}));
        EXPECT_EQ(items(w->ComboBox4), (QStringList{"所有实物商品", "相框"}));
        EXPECT_EQ(w->DateEdit1->date(), QDate(2026, 6, 15));
        EXPECT_TRUE(w->DateEdit2->isEmpty());
        // The search range runs from the first of the month to the current day of the test.
        EXPECT_EQ(w->DateEdit3->date(), QDate(2026, 6, 1));
        EXPECT_EQ(w->DateEdit6->date(), QDate(2026, 6, 15));
        EXPECT_TRUE(w->RadioButton1->isChecked());
        EXPECT_EQ(column(w->DBGrid5, "商品名称"), QStringList{"放大12寸"});
        EXPECT_EQ(column(w->DBGrid6, "商品名称"), QStringList{"水晶相框"});
        for (QTableView* list : {w->DBGrid2, w->DBGrid3, w->DBGrid4})
            EXPECT_EQ(list->model()->rowCount(), 0) << "the lists open empty";
        EXPECT_TRUE(w->DBGrid2->isColumnHidden(0));
        EXPECT_EQ(w->DBGrid2->columnWidth(4), 120);
        EXPECT_EQ(w->PageControl1->currentIndex(), 0);
    });

    // The four commands reach it, each refused with the text of the place used.
    ui.modalsShown.clear();
    // From here on the window only needs to be counted, so the handler that inspected it is
    // removed.
    ui.onModal.erase("TdxsrForm");
    mainForm()->ToolButton4Click();
    mainForm()->N73Click();
    mainForm()->N53Click();
    mainForm()->fcOutlookBar1OutlookList2Items1Click();
    EXPECT_EQ(ui.modalsShown.size(), 4u);
    // A right stored as 0 is a refusal too, not only a missing entry.
    db.dm().exec("insert into [工作人员操作权限] ([操作人员],[系统功能名称],[操作权限]) values ('小王','单项收入',0)");
    CurrentOperator = QStringLiteral("小王");
    ui.messages.clear();
    mainForm()->ToolButton4Click();
    mainForm()->N73Click();
    mainForm()->N53Click();
    mainForm()->fcOutlookBar1OutlookList2Items1Click();
    // The messages stand in the order of the calls above. The third command has its own wording,
    // so the text follows the place used and not the window.
    ASSERT_EQ(ui.messages.size(), 4u);
    EXPECT_EQ(ui.messages[0].text, QStringLiteral("对不起，您无权进行单项收入操作！"));
    EXPECT_EQ(ui.messages[1].text, QStringLiteral("对不起，您无权进行单项收入操作！"));
    EXPECT_EQ(ui.messages[2].text, QStringLiteral("对不起，您无权进行非套系业务操作！"));
    EXPECT_EQ(ui.messages[3].text, QStringLiteral("对不起，您无权进行单项收入操作！"));
    EXPECT_EQ(ui.messages[2].icon, Icon::Error);
    // The list was not cleared after the four permitted openings, so still four means that no
    // refused command opened the window.
    EXPECT_EQ(ui.modalsShown.size(), 4u);
}

} // namespace
} // namespace pelm::test
