// Every place of the main window and the hub that opens the customer query: they need the shell,
// so they run with its tests.
#include "EntryKit.h"
#include "FrontdeskFixture.h"
#include "GridKit.h"
#include "KhcxForm.h"
#include "Navigation.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <map>

namespace pelm::test {
namespace {

using CustomerQuery = CustomerQueryTest;

// Runs the four navigation entries for the customer query in turn on the same window. Each round
// leaves it dirty, so from the second round on the checks at the top of the handler also prove
// that opening resets it.
TEST_F(CustomerQuery, EveryOpenerShowsFiveEmptyGridsOnItsTab)
{
    // Two orders, one of them with 100 owing. They make the empty grids below meaningful: rows
    // exist but are not shown until a search is made.
    order(s("KH1"), s("C1"), {{s("欠款"), 100}});
    order(s("KH2"), s("C2"));
    CurrentOperator = s("小王");
    // An ordinary operator with this one right, so the openers have to pass on the granted row and
    // not on super user status.
    DM().insert(s("工作人员操作权限"), {{s("操作人员"), s("小王")}, {s("系统功能名称"), s("客户查询")}, {s("操作权限"), true}});
    struct Opener {
        NavPlace place;
        const char* handler;
        int tab;
    };
    // The last field is the page expected: the hub's button goes straight to 欠款客户, index 3, and
    // the other three to the first page.
    const Opener openers[] = {
        {NavPlace::ToolBar, "ToolButton7Click", 0},
        {NavPlace::Menu, "N60Click", 0},
        {NavPlace::Outlook, "fcOutlookBar1OutlookList3Items1Click", 0},
        {NavPlace::Hub, "BitBtn12Click", 3},
    };
    for (const Opener& o : openers) {
        // The handler's name serves only to find the table entry; RunNavItem later runs that entry
        // without the button or menu item being clicked.
        const NavItem* item = FindNavItem(o.place, s(o.handler));
        ASSERT_NE(item, nullptr) << o.handler;
        bool shown = false;
        ui.onModal[s("TkhcxForm")] = [&](QDialog* d) {
            auto* f = static_cast<TkhcxForm*>(d);
            shown = true;
            EXPECT_EQ(f->windowTitle(), s("客户查询"));
            EXPECT_EQ(f->PageControl1->currentIndex(), o.tab) << o.handler;
            EXPECT_EQ(f->PageControl1->tabText(3), s("欠款客户"));
            // The lists are open with no rows showing, and the columns are already there: 29 on
            // the page of customers who owe, 24 on the others.
            for (int tab = 0; tab < 5; ++tab) {
                EXPECT_TRUE(TkhcxForm::List(tab).isOpen());
                EXPECT_EQ(f->grid(tab)->model()->rowCount(), 0) << tab;
                EXPECT_EQ(f->grid(tab)->model()->columnCount(), tab == 3 ? 29 : 24) << tab;
            }
            EXPECT_EQ(f->DBGrid1->columnWidth(12), 120);
            // The width is that of the whole column but never below a floor: with a floor of 50, a
            // column needing 38 gets 50 and one needing 64 gets 64.
            EXPECT_EQ(f->DBGrid4->columnWidth(5), qMax(50, wholeColumnWidth(f->DBGrid4, 5)));
            EXPECT_EQ(f->DBGrid4->columnWidth(9), qMax(70, wholeColumnWidth(f->DBGrid4, 9)));
            // Tabs 1, 2, 3 and 5 show one loaded copy of the orders.
            EXPECT_TRUE(TkhcxForm::List(0).sharesRowsWith(TkhcxForm::List(4)));
            EXPECT_TRUE(TkhcxForm::List(1).sharesRowsWith(TkhcxForm::List(2)));
            EXPECT_TRUE(f->RadioButton1->isChecked());
            EXPECT_TRUE(f->RadioButton7->isChecked());
            EXPECT_FALSE(f->RadioButton11->isChecked());
            EXPECT_EQ(f->ComboBox1->currentText(), s("所有套系"));
            // One more than the package names in the database, for the 所有套系 entry that stands for
            // no restriction.
            EXPECT_EQ(f->ComboBox1->count(), DM().readList(ListSql::PackageNames).size() + 1);
            EXPECT_EQ(f->Edit1->text(), QString());
            for (DateEdit* first : {f->DateEdit1, f->DateEdit3, f->DateEdit5})
                EXPECT_EQ(first->text(), s("2026-06-01"));
            for (DateEdit* last : {f->DateEdit2, f->DateEdit4, f->DateEdit6})
                EXPECT_EQ(last->text(), s("2026-06-15"));
            // Left from the last opening: a search, another radio button, a typed text.
            f->RadioButton4->setChecked(true);
            f->RadioButton12->setChecked(true);
            f->Edit1->setText(s("KH"));
            f->BitBtn1->click();
            f->BitBtn13->click();
            // Both orders appear after the search, so the zero rows at opening were not caused by
            // missing data.
            EXPECT_EQ(f->DBGrid5->model()->rowCount(), 2);
            // The window is closed from inside the handler, since the checks after RunNavItem
            // expect its lists to be closed by then.
            f->reject();
            return QDialog::Rejected;
        };
        RunNavItem(*item, nullptr);
        EXPECT_TRUE(shown) << o.handler;
        // List() is static and can be asked after the window has closed. A filter left on it would
        // carry over into the next round.
        EXPECT_FALSE(TkhcxForm::List(0).isOpen()) << "closing closes the lists";
        EXPECT_FALSE(TkhcxForm::List(0).filtered());
    }
    EXPECT_TRUE(ui.messages.empty());
}

} // namespace
} // namespace pelm::test
