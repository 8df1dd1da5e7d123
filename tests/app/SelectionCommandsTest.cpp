// The main window's commands reaching the selection window: they need the shell, so they run with
// its tests.
#include "MainForm.h"
#include "OpenOrderFinder.h"
#include "SelectionFixture.h"
#include "XpForm.h"

#include <QLineEdit>

namespace pelm::test {
namespace {

using SelectionWindow = SelectionWindowTest;

TEST_F(SelectionWindow, TheMainWindowRefusesAnOperatorWithoutTheRightAndOpensItForOthers)
{
    CurrentOperator = u8("小李");
    grant("小李", "选片", false);
    ASSERT_TRUE(QMetaObject::invokeMethod(mainForm(), "N48Click"));
    EXPECT_EQ(texts(), std::vector<QString>{u8("对不起，您无权进行选片操作！")});
    EXPECT_EQ(ui.messages.back().icon, Icon::Error);
    EXPECT_TRUE(ui.modalsShown.empty());

    grant("小李", "选片", true);
    ui.messages.clear();
    ASSERT_TRUE(QMetaObject::invokeMethod(mainForm(), "fcOutlookBar1OutlookList1Items2Click"));
    EXPECT_TRUE(ui.messages.empty());
    ASSERT_EQ(ui.modalsShown.size(), 1u);
    EXPECT_EQ(ui.modalsShown[0].section(u8("::"), -1), u8("TxpForm"));
    EXPECT_FALSE(xpForm()->Edit1->isReadOnly());
    EXPECT_FALSE(xpForm()->Panel4->isVisibleTo(xpForm()));
}

} // namespace
} // namespace pelm::test
