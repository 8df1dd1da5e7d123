// The hub's buttons reaching the make-up and videography windows: they need the shell, so they run
// with its tests.
#include "MrtxForm.h"
#include "ScriptedUi.h"
#include "SideWindows.h"
#include "TwinFixture.h"
#include "TwinOrderWindow.h"
#include "WidgetReads.h"
#include "WindowRegistry.h"

#include <QAbstractItemModel>
#include <QTabWidget>
#include <QTableView>

namespace pelm::test {
namespace {

using TwinWindows = TwinWindowTest;

// Each window is opened twice, from its hub button and directly by key, and the same modal handler
// checks the lists both times. Only the starting page should differ.
TEST_F(TwinWindows, TheHubOpensTheQueryPageWithTodaysBookingsAfterItsRightsCheck)
{
    RegisterSideWindows();
    addOrder(MakeUpConfig(), "XN1", 500, 100, 0, "2026-06-15");
    // Dated one day before the other two orders, so it must stay out of the make-up window's list
    // of today's bookings.
    addOrder(MakeUpConfig(), "XN2", 500, 100, 0, "2026-06-14");
    addOrder(VideographyConfig(), "SX1", 500, 100, 0, "2026-06-15");
    std::vector<int> pages;
    for (const char* form : {"TxnzForm", "ThlsxForm"}) {
        ui.onModal[form] = [&](QDialog* d) {
            // The cast is unchecked, so both form keys must open a TwinOrderWindow.
            auto* w = static_cast<TwinOrderWindow*>(d);
            pages.push_back(w->PageControl1->currentIndex());
            EXPECT_EQ(column(w->DBGrid4, "客户编号"), QStringList{w->config().prefix + "1"}) << "today's bookings";
            EXPECT_EQ(w->DBGrid5->model()->rowCount(), 0) << "the arrears open empty";
            EXPECT_EQ(w->DBGrid2->model()->rowCount(), 0);
            EXPECT_EQ(w->DBGrid3->model()->rowCount(), 0);
            EXPECT_TRUE(w->IsNewOrder);
            return QDialog::Rejected;
        };
    }
    mrtxForm()->BitBtn6Click();
    mrtxForm()->BitBtn7Click();
    openTarget(QStringLiteral("TxnzForm"), nullptr);
    openTarget(QStringLiteral("ThlsxForm"), nullptr);
    // In call order: the two hub buttons land on page index 3, the two direct openings on index 0.
    EXPECT_EQ(pages, (std::vector<int>{3, 3, 0, 0}));

    CurrentOperator = QStringLiteral("小王");
    db.dm().exec("insert into [工作人员操作权限] ([操作人员],[系统功能名称],[操作权限]) values ('小王','新娘妆',0)");
    mrtxForm()->BitBtn6Click();
    // Still four entries: the refusal came before any window opened, so the handler never ran a
    // fifth time.
    EXPECT_EQ(pages.size(), 4u);
    EXPECT_EQ(ui.lastText(), QStringLiteral("对不起，您无权进行新娘妆操作！"));
    EXPECT_EQ(ui.messages.back().icon, Icon::Error);
}

} // namespace
} // namespace pelm::test
