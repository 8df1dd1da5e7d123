// The main window's commands, the hub's buttons and the navigation table reaching the members'
// windows: they need the shell, so they run with its tests.
#include "BdgjtjForm.h"
#include "ChartBarPrint.h"
#include "ChartWindow.h"
#include "EntryKit.h"
#include "KhdcForm.h"
#include "MainForm.h"
#include "MembersFixture.h"
#include "MembersWindows.h"
#include "MrtxForm.h"
#include "MydtjForm.h"
#include "Navigation.h"
#include "RdyydcForm.h"
#include "ScriptedUi.h"
#include "Session.h"
#include "TestDb.h"
#include "WidgetReads.h"
#include "Windows.h"
#include "WindowRegistry.h"
#include "XzbdyyForm.h"
#include "YltjForm.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <gtest/gtest.h>
#include <ostream>

namespace pelm::test {
namespace {

using MemberWindows = MemberWindowTest;
using SatisfactionStatistics = SatisfactionGradesTest;

// Survey tests that go through the main window. They need the window registry filled and two
// package names in the database, and they destroy the windows before the database fixture is taken
// down.
class SurveyLists : public MembersTest {
protected:
    void SetUp() override
    {
        // The base comes first because the inserts below already use its database.
        MembersTest::SetUp();
        RegisterAllWindows();
        for (const char* name : {"浪漫套系", "经典套系"})
            db.dm().insert(QStringLiteral("套系名称"), {{"套系名称", QString::fromUtf8(name)}});
    }
    void TearDown() override
    {
        // Windows outlive a single command, so they are destroyed while the fixture they work on
        // still exists.
        destroyWindows();
        MembersTest::TearDown();
    }
};

TEST_F(SurveyWindow, EachMainWindowCommandTakesASurveyOfNobodysOrderAndCountsItsTicks)
{
    RegisterAllWindows();
    // Leaves an order number behind in the shared form. The empty 客户编号 checked below shows that
    // the command does not carry it into a survey without an order.
    khdcForm()->Prepare(QStringLiteral("KH7"));  // a booking's survey before: the commands forget it
    const QString first = QStringLiteral("亲友介绍");
    const QString third = QStringLiteral("网络宣传");

    // The boxes are ticked as 3, then 1, but the text stored below lists the first caption before
    // the third. The order of the boxes decides, not the order of ticking, and a separator follows
    // each caption, the last one included.
    answerWith({3, 1});
    mainForm()->N81Click();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, QStringLiteral("感谢您的调查配合！"));
    EXPECT_EQ(ui.messages[0].icon, Icon::Exclamation);
    auto stored = db.dm().allOf(QStringLiteral("select * from [客户调查] order by [编号]"));
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].text(QStringLiteral("客户编号")), QString());
    EXPECT_EQ(stored[0].text(QStringLiteral("手工编号")), QString());
    EXPECT_EQ(stored[0].money(QStringLiteral("套系价格")), Money());
    EXPECT_EQ(stored[0].text(QStringLiteral("入店原因调查")), first + QStringLiteral("；") + third + QStringLiteral("；"));
    // No box of this question was ticked, so its column stays empty while the survey itself is
    // stored.
    EXPECT_EQ(stored[0].text(QStringLiteral("比较过几家影楼")), QString());
    EXPECT_EQ(counted("客户调查入店原因", first), 1);
    EXPECT_EQ(counted("客户调查入店原因", third), 1);

    // The same answers through the other two commands count on.
    mainForm()->N90Click();
    // The prepared answers stay in force until answerWith is called again, so the second command
    // repeats the two ticks and raises each count from 1 to 2.
    EXPECT_EQ(counted("客户调查入店原因", first), 2);
    EXPECT_EQ(counted("客户调查入店原因", third), 2);
    // A survey without ticks is still saved as a third row and thanked for, but it adds nothing to
    // the counts.
    answerWith({});
    mainForm()->fcOutlookBar1OutlookList2Items5Click();
    stored = db.dm().allOf(QStringLiteral("select * from [客户调查] order by [编号]"));
    ASSERT_EQ(stored.size(), 3u);
    EXPECT_EQ(stored[2].text(QStringLiteral("入店原因调查")), QString());
    EXPECT_EQ(ui.lastText(), QStringLiteral("感谢您的调查配合！"));
    // The count table has one row per caption, so repeated answers raise a number and do not add
    // rows.
    EXPECT_EQ(db.dm().sum(QStringLiteral("select count(*) from [客户调查入店原因]")), 2);

    // Two boxes showing one caption count it twice in one save; the compared studios keep their own count.
    db.exec(QStringLiteral("update [入店原因] set [入店原因]='亲友介绍' where [入店原因]='路过本店'"));
    answerWith({1, 2, 7});
    mainForm()->N81Click();
    EXPECT_EQ(counted("客户调查入店原因", first), 4);
    // Box 7 belongs to the question about compared studios, whose counts live in a table of their
    // own.
    EXPECT_EQ(counted("客户调查比较影楼", QStringLiteral("城东某婚纱影楼")), 1);
    EXPECT_EQ(db.dm().sum(QStringLiteral("select count(*) from [客户调查入店原因]")), 2);

    // Refused: no survey opens.
    ui.modalsShown.clear();
    db.exec(QStringLiteral("insert into [操作人员] ([操作人员],[操作密码]) values ('小王','x')"));
    // A rights row holding 0 refuses the operator. The modal list was cleared beforehand, so an
    // empty list afterwards proves that the survey never opened.
    db.exec(QStringLiteral("insert into [工作人员操作权限] ([操作人员],[系统功能名称],[操作权限]) values ('小王','客户调查',0)"));
    CurrentOperator = QStringLiteral("小王");
    mainForm()->N90Click();
    EXPECT_EQ(ui.lastText(), QStringLiteral("对不起，您无权进行客户调查操作！"));
    EXPECT_TRUE(ui.modalsShown.empty());
}

TEST_F(MemberWindows, MainWindowCommandsOpenTheirWindowsUnderTheirRights)
{
    RegisterAllWindows();
    mainForm()->N19Click();
    mainForm()->N34Click();
    mainForm()->N35Click();
    mainForm()->N36Click();
    mainForm()->N91Click();
    mainForm()->fcOutlookBar1OutlookList3Items6Click();
    // The list follows the order of the calls above. TtjryjForm appears twice because two commands
    // lead to the same window.
    EXPECT_EQ(ui.modalsShown, (std::vector<QString>{QStringLiteral("pelm::TgbtjForm"), QStringLiteral("pelm::TgbzlglForm"),
                                                    QStringLiteral("pelm::TjfflForm"), QStringLiteral("pelm::TtjryjForm"), QStringLiteral("pelm::ThykhxgForm"),
                                                    QStringLiteral("pelm::TtjryjForm")}));
    EXPECT_TRUE(ui.messages.empty());

    ui.modalsShown.clear();
    db.exec(QStringLiteral("insert into [操作人员] ([操作人员],[操作密码]) values ('小王','x')"));
    // Six rights for five windows: 推荐人管理 and 推荐人统计 guard the two ways into the same window
    // separately, each with its own refusal text.
    for (const char* right : {"贵宾条件", "贵宾资料管理", "贵宾积分与返利", "推荐人管理", "推荐人统计", "修改会员资料"})
        db.dm().exec(QStringLiteral("insert into [工作人员操作权限] ([操作人员],[系统功能名称],[操作权限]) values ('小王',:f,0)"),
                     {{"f", QString::fromUtf8(right)}});
    CurrentOperator = QStringLiteral("小王");
    mainForm()->N19Click();
    mainForm()->N34Click();
    mainForm()->N35Click();
    mainForm()->N36Click();
    // The last two commands run in the opposite order to the first round, and the expected
    // refusals follow that order.
    mainForm()->fcOutlookBar1OutlookList3Items6Click();
    mainForm()->N91Click();
    QStringList refused;
    for (const auto& m : ui.messages) {
        EXPECT_EQ(m.icon, Icon::Error);
        refused << m.text;
    }
    // Compares the whole list, so a missing, extra or misplaced refusal fails as well as a wrong
    // text.
    EXPECT_EQ(refused, (QStringList{QStringLiteral("对不起，您无权进行贵宾条件设置！"), QStringLiteral("对不起，您无权进行贵宾资料管理！"),
                                    QStringLiteral("对不起，您无权进行贵宾积分与返利操作！"), QStringLiteral("对不起，您无权进行推荐人管理！"),
                                    QStringLiteral("对不起，您无权进行推荐人统计操作！"),
                                    QStringLiteral("对不起，您无权进行修改会员资料操作！")}));
    EXPECT_TRUE(ui.modalsShown.empty());
}

TEST_F(SatisfactionStatistics, TheWindowOpensEmptyOnTheMonthAndRunsBothPages)
{
    RegisterAllWindows();
    // Leaves a result from an earlier run in each of the three tables. The empty grids checked
    // inside the window show that opening it clears them.
    db.exec(QStringLiteral("insert into [满意度统计] ([员工姓名]) values ('上次的结果')"));
    db.exec(QStringLiteral("insert into [个人评比] ([员工姓名]) values ('上次的结果')"));
    db.exec(QStringLiteral("insert into [部门评比] ([部门名称]) values ('上次的结果')"));
    // The figures below follow from these three grades: 王强 has two that add up to 170, an average
    // of 85.00, and the single 一般 of the whole studio counts 40.
    grades(QStringLiteral("摄影师"), QStringLiteral("王强"), {QStringLiteral("很满意"), QStringLiteral("满意")});
    grades(QStringLiteral("整体"), QStringLiteral("整体"), {QStringLiteral("一般")});

    // Set by the hook and checked after the command. Without it, the checks inside the hook could
    // be skipped unnoticed if the window never opened.
    bool shown = false;
    ui.onModal[QStringLiteral("TmydtjForm")] = [&](QDialog* d) {
        shown = true;
        auto* w = static_cast<TmydtjForm*>(d);
        // The hook runs in place of the modal loop, so the window has to be shown here for focus
        // and layout to be real.
        w->show();
        QApplication::processEvents();
        EXPECT_EQ(w->windowTitle(), QStringLiteral("满意度统计"));
        EXPECT_EQ(w->PageControl1->currentIndex(), 0);
        // Both pages start with the first day of the current month and end with the fixture's
        // today, 15 June 2026.
        EXPECT_EQ(w->DateEdit1->text(), QStringLiteral("2026-06-01"));
        EXPECT_EQ(w->DateEdit2->text(), QStringLiteral("2026-06-15"));
        EXPECT_EQ(w->DateEdit3->text(), QStringLiteral("2026-06-01"));
        EXPECT_EQ(w->DateEdit4->text(), QStringLiteral("2026-06-15"));
        EXPECT_TRUE(w->RadioButton1->isChecked());
        EXPECT_EQ(w->Edit1->text(), QStringLiteral("0"));
        EXPECT_EQ(w->DBGrid1->model()->rowCount(), 0);
        EXPECT_EQ(w->DBGrid2->model()->rowCount(), 0);
        EXPECT_EQ(w->DBGrid3->model()->rowCount(), 0);
        EXPECT_EQ(title(w->DBGrid1, 0), QStringLiteral("员工姓名"));

        w->RadioButton2->click();
        w->BitBtn1->click();
        // After a run the first column is titled with the group that was chosen, where the fresh
        // window had the neutral 员工姓名.
        EXPECT_EQ(title(w->DBGrid1, 0), QStringLiteral("摄影师"));
        EXPECT_EQ(column(w->DBGrid1, 0), QStringList{QStringLiteral("王强")});
        EXPECT_EQ(column(w->DBGrid1, 1), QStringList{QStringLiteral("170")});
        EXPECT_EQ(column(w->DBGrid1, 3), QStringList{QStringLiteral("85.00")});
        EXPECT_EQ(w->DBGrid1->columnWidth(3), 120);
        w->RadioButton5->click();
        w->BitBtn1->click();
        // The whole studio is a group of its own: it replaces 王强 in the grid and is not added
        // below him.
        EXPECT_EQ(title(w->DBGrid1, 0), QStringLiteral("影楼整体"));
        EXPECT_EQ(column(w->DBGrid1, 0), QStringList{QStringLiteral("整体")});

        w->PageControl1->setCurrentIndex(1);
        w->BitBtn3->click();
        // All grades weigh the same: (170 + 40) / 3 = 70.00. The mean of the two averages would be
        // 62.50.
        EXPECT_EQ(w->Edit1->text(), QStringLiteral("70.00"));
        EXPECT_EQ(column(w->DBGrid2, 0), (QStringList{QStringLiteral("王强"), QStringLiteral("整体")}));
        EXPECT_EQ(column(w->DBGrid2, 1), (QStringList{QStringLiteral("85.00"), QStringLiteral("40.00")}));
        EXPECT_EQ(column(w->DBGrid3, 0), QStringList{QStringLiteral("影楼整体")});
        // The third column has to be out of sight; hiding it and giving it no width are both
        // accepted.
        EXPECT_TRUE(w->DBGrid2->isColumnHidden(2) || w->DBGrid2->columnWidth(2) == 0);
        EXPECT_TRUE(w->DBGrid3->isColumnHidden(2) || w->DBGrid3->columnWidth(2) == 0);

        // A date left empty or holding no date is refused before anything runs.
        w->DateEdit3->clear();
        w->BitBtn3->click();
        EXPECT_EQ(ui.lastText(), QStringLiteral("统计日期不能为空！"));
        EXPECT_EQ(QApplication::focusWidget(), w->DateEdit3);
        // The refusal comes before the tables are touched, so the two rows and the figure of the
        // previous run are still there.
        EXPECT_EQ(w->DBGrid2->model()->rowCount(), 2);
        EXPECT_EQ(w->Edit1->text(), QStringLiteral("70.00"));
        w->PageControl1->setCurrentIndex(0);
        // Has the shape of a date, but month 13 does not exist. It gets a message of its own,
        // different from the one for an empty field.
        w->DateEdit2->setText(QStringLiteral("2026-13-45"));
        w->BitBtn1->click();
        EXPECT_EQ(ui.lastText(), QStringLiteral("统计日期不是有效的日期！"));
        EXPECT_EQ(w->DBGrid1->model()->rowCount(), 1);

        w->BitBtn4->click();
        return w->result();
    };
    mainForm()->fcOutlookBar1OutlookList3Items5Click();
    EXPECT_TRUE(shown);
    // Closing the window also closes the data sets behind its grids, so that no stale result stays
    // open.
    EXPECT_FALSE(db.dm().ADODS_mydtj.isOpen());
    EXPECT_FALSE(db.dm().ADODS_grpb.isOpen());

    // The hub's button opens it afresh: the grid titled by name again, the tables emptied.
    ui.onModal[QStringLiteral("TmydtjForm")] = [this](QDialog* d) {
        auto* w = static_cast<TmydtjForm*>(d);
        EXPECT_EQ(title(w->DBGrid1, 0), QStringLiteral("员工姓名"));
        EXPECT_EQ(w->DBGrid1->model()->rowCount(), 0);
        EXPECT_EQ(w->Edit1->text(), QStringLiteral("0"));
        EXPECT_TRUE(w->RadioButton1->isChecked());
        EXPECT_EQ(w->PageControl1->currentIndex(), 0);
        // This second hook looks at the fresh window without showing it and returns as if it had
        // been cancelled.
        return int(QDialog::Rejected);
    };
    mrtxForm()->BitBtn20Click();
    // modalsShown was not cleared in between, so 2 means one opening from the main window and one
    // from the hub.
    EXPECT_EQ(ui.modalsShown.size(), 2u);
    EXPECT_EQ(count(QStringLiteral("个人评比")), 0);

    // Without the right, from either place.
    db.exec(QStringLiteral("insert into [操作人员] ([操作人员],[操作密码]) values ('小王','x')"));
    db.exec(QStringLiteral("insert into [工作人员操作权限] ([操作人员],[系统功能名称],[操作权限]) values ('小王','满意度统计',0)"));
    CurrentOperator = QStringLiteral("小王");
    ui.messages.clear();
    mainForm()->fcOutlookBar1OutlookList3Items5Click();
    mrtxForm()->BitBtn20Click();
    ASSERT_EQ(ui.messages.size(), 2u);
    for (const auto& m : ui.messages) {
        EXPECT_EQ(m.text, QStringLiteral("对不起，您无权进行员满意度统计操作！"));
        EXPECT_EQ(m.icon, Icon::Error);
    }
    // Still 2 from the earlier openings: the refused attempts added none.
    EXPECT_EQ(ui.modalsShown.size(), 2u);
}

// The commands of the main window and the hub check each chart's own right.
TEST_F(SurveyChartTest, RefusedOneChartAnOperatorStillOpensAnother)
{
    RegisterAllWindows();
    // Writes one rights row for the operator, granted or refused, so that each chart can be set
    // apart from the others.
    auto right = [&](const QString& name, bool granted) {
        db.dm().insert(QStringLiteral("工作人员操作权限"), {{QStringLiteral("操作人员"), QStringLiteral("小李")},
                                                           {QStringLiteral("系统功能类别"), QStringLiteral("业务数据统计")},
                                                           {QStringLiteral("系统功能名称"), name},
                                                           {QStringLiteral("操作权限"), granted}});
    };
    right(QStringLiteral("入店原因调查"), true);
    right(QStringLiteral("比较过几家影楼"), false);
    right(QStringLiteral("对本店的感觉统计图表"), true);
    CurrentOperator = QStringLiteral("小李");
    // Two ways to the same refused chart, one from the main window and one from the hub, and both
    // must give the same text.
    mainForm()->N68Click();
    mrtxForm()->BitBtn21Click();
    ASSERT_EQ(ui.messages.size(), 2u);
    for (const auto& m : ui.messages) {
        EXPECT_EQ(m.text, QStringLiteral("对不起，您无权进行比较过几家影楼操作！"));
        EXPECT_EQ(m.icon, Icon::Error);
    }
    EXPECT_TRUE(ui.modalsShown.empty());

    // The refusal above must not spill over: the charts with granted rights open for the same
    // operator, and the message count stays at 2.
    mainForm()->N67Click();
    mrtxForm()->BitBtn19Click();
    EXPECT_EQ(ui.messages.size(), 2u);
    EXPECT_EQ(ui.modalsShown, (std::vector<QString>{QStringLiteral("pelm::TrdyydcForm"), QStringLiteral("pelm::TbdgjtjForm")}));
}

// Every command that opens a survey chart checks the right and says the refusal the window is
// configured with.
TEST_F(SurveyChartTest, NavigationChecksTheConfiguredRights)
{
    // Pairs each window's key in the navigation table with the settings the window class itself
    // gives. Right and refusal are thus written down in two places, and this test keeps them
    // equal.
    const std::vector<std::pair<QString, ChartSpec>> windows = {
        {QStringLiteral("TrdyydcForm"), TrdyydcForm::Spec()},
        {QStringLiteral("TyltjForm"), TyltjForm::Spec()},
        {QStringLiteral("TxzbdyyForm"), TxzbdyyForm::Spec()},
        {QStringLiteral("TbdgjtjForm"), TbdgjtjForm::Spec()},
    };
    for (const auto& [key, spec] : windows) {
        // Counts the table entries that lead to the window. Without the minimum checked after the
        // loop, a window absent from the table would pass with nothing compared.
        int places = 0;
        for (const NavItem& item : NavigationTable()) {
            if (item.target != key)
                continue;
            ++places;
            EXPECT_EQ(item.right, spec.rightsName) << key.toStdString();
            EXPECT_EQ(item.refusal, spec.refusal) << key.toStdString();
        }
        EXPECT_GE(places, 2) << key.toStdString();
        // A table entry is of use only if an opener is registered under the same key.
        EXPECT_TRUE(hasOpener(key)) << key.toStdString();
    }
}

TEST_F(SurveyLists, TheCommandsAreRefusedWithoutTheirRights)
{
    db.exec(QStringLiteral("insert into [操作人员] ([操作人员],[操作密码]) values ('小王','x')"));
    // Both rights get a row holding 0 for the same operator, and the messages below must come in
    // the order in which the commands are called.
    for (const char* right : {"客户调查分析", "拍摄需求分析"})
        db.dm().exec(QStringLiteral("insert into [工作人员操作权限] ([操作人员],[系统功能名称],[操作权限]) values ('小王',:f,0)"),
                     {{"f", QString::fromUtf8(right)}});
    CurrentOperator = QStringLiteral("小王");
    mainForm()->N83Click();
    mainForm()->N89Click();
    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_EQ(ui.messages[0].text, QStringLiteral("对不起，您无权进行客户调查分析操作！"));
    EXPECT_EQ(ui.messages[1].text, QStringLiteral("对不起，您无权进行拍摄需求分析操作！"));
    EXPECT_EQ(ui.messages[1].icon, Icon::Error);
    EXPECT_TRUE(ui.modalsShown.empty());
}

} // namespace
} // namespace pelm::test
