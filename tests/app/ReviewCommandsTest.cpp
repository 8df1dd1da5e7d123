// The main window's and the hub's commands reaching the order review and the flow-status editor:
// they need the shell, so they run with its tests.
#include "EntryKit.h"
#include "FulfilmentWindows.h"
#include "GridKit.h"
#include "MainForm.h"
#include "MrtxForm.h"
#include "OrderReview.h"
#include "ReviewFixture.h"
#include "ShddForm.h"
#include "WidgetReads.h"
#include "WindowRegistry.h"
#include "Windows.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>

namespace pelm::test {
namespace {

using ReviewWindows = ReviewWindowTest;

// Runs as two halves: first the commands open their windows, then the same commands are refused to
// an operator whose rights are 0.
TEST_F(ReviewWindows, CommandsOpenTheReviewReadyForAPeriodAndRefuseWithoutTheRight)
{
    RegisterAllWindows();
    addOrder(QStringLiteral("KH1"), QStringLiteral("A1"), QStringLiteral("2024-02-29"));
    int opened = 0;
    // The handler stays in place and runs once for each of the three openings below, so all its
    // checks are made three times. The key is the class name, which is what makes the cast to
    // TshddForm hold.
    ui.onModal["TshddForm"] = [&](QDialog* d) {
        auto* w = static_cast<TshddForm*>(d);
        ++opened;
        EXPECT_EQ(w->windowTitle(), QStringLiteral("审核定单"));
        EXPECT_EQ(w->DateEdit1->text(), QStringLiteral("2024-03-01"));
        EXPECT_EQ(w->DateEdit2->text(), QStringLiteral("2024-03-31"));
        EXPECT_EQ(w->ComboBox1->count(), 0);
        EXPECT_TRUE(w->ComboBox1->currentText().isEmpty());
        EXPECT_TRUE(w->Edit1->text().isEmpty());
        EXPECT_EQ(items(w->ComboBox2), (QStringList{QStringLiteral("王芳"), QStringLiteral("赵敏")}));
        expectEmpty(w);
        EXPECT_TRUE(w->DBGrid1->isColumnHidden(0));
        // The column is as wide as its content needs, but at least 50.
        EXPECT_EQ(w->DBGrid2->columnWidth(4), qMax(50, wholeColumnWidth(w->DBGrid2, 4)));
        EXPECT_EQ(w->DBGrid3->columnWidth(2), 80);
        EXPECT_EQ(column(w->DBGrid3, QStringLiteral("交款项目")), QStringList());
        EXPECT_EQ(w->Label4->text(), QStringLiteral("提示：先定义时间段，然后点开始审核，选择不同客户请点审核入口."));

        // The one order lies a day before the period.
        ui.messages.clear();
        w->BitBtn1->click();
        EXPECT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.lastText(), ReviewText::NoOrderInPeriod);
        EXPECT_EQ(ui.messages.back().icon, Icon::Exclamation);
        EXPECT_EQ(w->ComboBox1->count(), 0);
        expectEmpty(w);

        // Left on an order, the next opening starts afresh.
        w->Edit1->setText(QStringLiteral("A1"));
        w->BitBtn2->click();
        EXPECT_EQ(w->ComboBox1->currentText(), QStringLiteral("KH1"));
        // Leaves a changed period and a chosen order behind. The checks at the top of this handler
        // run again at the next opening and fail if either is still there.
        w->DateEdit1->setDate(QDate(2020, 1, 1));
        return QDialog::Rejected;
    };
    mainForm()->ToolButton5Click();
    mrtxForm()->BitBtn14Click();
    mrtxForm()->BitBtn32Click();
    // Shows that each of the three commands really reached the dialog; without it a command that
    // did nothing would go unnoticed, as the checks sit inside the handler.
    EXPECT_EQ(opened, 3);

    ui.onModal["TxglcztForm"] = [](QDialog*) { return QDialog::Rejected; };
    mainForm()->ToolButton3Click();
    EXPECT_EQ(ui.modalsShown.back(), QStringLiteral("pelm::TxglcztForm"));

    db.exec(QStringLiteral("insert into [操作人员] ([操作人员],[操作密码]) values ('小王','x')"));
    db.exec(QStringLiteral("insert into [工作人员操作权限] ([操作人员],[系统功能名称],[操作权限]) values ('小王','审核定单',0)"));
    // Each function has its own row, so the refusals for 审核定单 and 修改流程 come from separate rights.
    db.exec(QStringLiteral("insert into [工作人员操作权限] ([操作人员],[系统功能名称],[操作权限]) values ('小王','修改流程',0)"));
    CurrentOperator = QStringLiteral("小王");
    ui.messages.clear();
    // Both lists still hold the first half's entries, and the counts below must cover the refusals
    // only.
    ui.modalsShown.clear();
    mainForm()->ToolButton5Click();
    mrtxForm()->BitBtn14Click();
    mrtxForm()->BitBtn32Click();
    mainForm()->ToolButton3Click();
    EXPECT_TRUE(ui.modalsShown.empty());
    // Fatal, because the lines below index the messages up to 3. Their order is that of the calls:
    // three refusals of the review, then one of the flow editor.
    ASSERT_EQ(ui.messages.size(), 4u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(ui.messages[i].text, QStringLiteral("对不起，您无权进行审核定单操作！"));
    EXPECT_EQ(ui.messages[3].text, QStringLiteral("对不起，您无权进行修改流程操作！"));
    EXPECT_EQ(ui.messages[3].icon, Icon::Error);
}

} // namespace
} // namespace pelm::test
