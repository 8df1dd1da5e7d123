/*
 * Drives the shop calendar window with mouse clicks against a clock pinned to 5 March 2024.
 * Querying builds one row per day of the chosen month, clicking a day fills five lists with that
 * day's orders, and double-clicking a list row opens the order in its own window. Those windows
 * are modal, so a test registers a handler in ui.onModal before the double click; the handler
 * checks what was loaded and returns the dialog result. Two tests change the database after the
 * day click to show what is looked up again.
 */
#include "CalendarFixture.h"
#include "GridKit.h"
#include "EntryKit.h"
#include "DressOrders.h"
#include "MsrlForm.h"
#include "PzForm.h"
#include "ShopCalendar.h"
#include "ThsczForm.h"
#include "XnzForm.h"
#include "XpForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace pelm::test {
namespace {

class CalendarWindow : public CalendarTest {
protected:
    void SetUp() override
    {
        // The clock is pinned before a window is opened because the window takes its starting year
        // and month, 2024 and 3, from it.
        CalendarTest::SetUp();
        ui.pinClock(QDateTime(QDate(2024, 3, 5), QTime(10, 0)));
    }
    static QPoint rowCentre(QTableView* grid, int row)
    {
        // visualRect gives viewport coordinates, so the point is only right for events sent to
        // grid->viewport(), as the callers here do.
        return grid->visualRect(grid->model()->index(row, 1)).center();
    }
    // The calendar of the pinned month, the day clicked with the mouse.
    static void queryAndClick(TmsrlForm* w, int day)
    {
        QTest::mouseClick(w->BitBtn1, Qt::LeftButton);
        // Rows start at 0 and days at 1: day 5 is row 4. The spins are left alone, so the query
        // builds whatever month they show.
        QTest::mouseClick(w->DBGrid1->viewport(), Qt::LeftButton, {}, rowCentre(w->DBGrid1, day - 1));
    }
    // A double click as the mouse gives it: press and release, then the double click.
    static void doubleClickAt(QTableView* grid, const QPoint& at)
    {
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
    }
    static void doubleClick(QTableView* grid, int row) { doubleClickAt(grid, rowCentre(grid, row)); }
    // A double click below the rows (or on an empty list).
    static void doubleClickBelow(QTableView* grid) { doubleClickAt(grid, QPoint(20, grid->viewport()->height() - 4)); }
    size_t modals(const char* cls) const
    {
        // Names in modalsShown carry the namespace, unlike the keys of onModal. The count runs
        // over the whole test, so an unchanged 1 later on means no second window opened.
        return static_cast<size_t>(std::count(ui.modalsShown.begin(), ui.modalsShown.end(), QStringLiteral("pelm::") + QString::fromUtf8(cls)));
    }
};

TEST_F(CalendarWindow, OpensEmptyOnTheCurrentMonthAndQueryBuildsTheMonthOfTheSpins)
{
    // Leaves February's days in the calendar table, so the empty calendar checked below proves
    // that opening the window clears them.
    RebuildShopCalendar(2024, 2);  // left by an earlier use
    inWindow<TmsrlForm>(QStringLiteral("TmsrlForm"), [&](TmsrlForm* w) {
        EXPECT_EQ(w->windowTitle(), QStringLiteral("门市日历"));
        EXPECT_TRUE(calendarDays().isEmpty());
        EXPECT_EQ(w->DBGrid1->model()->rowCount(), 0);
        EXPECT_EQ(w->RxSpinEdit1->value(), 2024);
        EXPECT_EQ(w->RxSpinEdit2->value(), 3);
        EXPECT_EQ(w->Panel4->text(), QStringLiteral("您选择的日期是："));
        QTableView* const lists[] = {w->DBGrid2, w->DBGrid3, w->DBGrid4, w->DBGrid5, w->DBGrid6};
        const int columns[] = {24, 24, 24, 15, 20};
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(lists[i]->model()->rowCount(), 0) << i;
            EXPECT_EQ(lists[i]->model()->columnCount(), columns[i]) << i;
        }
        // 日期项目: 65 px, or what a whole date needs in the grid's font.
        EXPECT_GE(w->DBGrid1->columnWidth(0), 65);
        EXPECT_GE(w->DBGrid1->columnWidth(0), w->DBGrid1->fontMetrics().horizontalAdvance(QStringLiteral("2024-03-01")));
        EXPECT_EQ(w->DBGrid1->columnWidth(5), qMax(55, wholeColumnWidth(w->DBGrid1, 5)));
        EXPECT_EQ(w->DBGrid2->columnWidth(7), 80);    // 女宾电话
        EXPECT_EQ(w->DBGrid2->columnWidth(22), 150);  // 通信地址
        EXPECT_EQ(w->DBGrid6->columnWidth(19), 50);   // 还件

        // Called directly because an empty grid has no cell for the mouse to hit.
        w->DBGrid1CellClick();  // nothing to click yet
        EXPECT_EQ(w->Panel4->text(), QStringLiteral("您选择的日期是："));

        w->RxSpinEdit2->setValue(2);
        QTest::mouseClick(w->BitBtn1, Qt::LeftButton);
        EXPECT_EQ(w->DBGrid1->model()->rowCount(), 29);
        w->RxSpinEdit1->setValue(2023);
        w->RxSpinEdit2->setValue(12);
        QTest::mouseClick(w->BitBtn1, Qt::LeftButton);
        // December replaces February: 31 rows, not 29 + 31 = 60.
        EXPECT_EQ(w->DBGrid1->model()->rowCount(), 31);
        EXPECT_EQ(calendarDays().last(), QStringLiteral("2023-12-31"));
    });
    // Opened again, from today's lists as from the main window: empty, on the current month.
    inWindow<TmsrlForm>(QStringLiteral("TmsrlForm"), [&](TmsrlForm* w) {
        // The first window left December 2023 in the table and in its spins; neither carries over.
        EXPECT_TRUE(calendarDays().isEmpty());
        EXPECT_EQ(w->DBGrid1->model()->rowCount(), 0);
        EXPECT_EQ(w->RxSpinEdit1->value(), 2024);
        EXPECT_EQ(w->RxSpinEdit2->value(), 3);
    });
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(CalendarWindow, ADayOpensItsPhotoOrdersInTheirStepWindows)
{
    // KH1 and KH3 are due for photographs and KH2 for picture selection on the same day, which
    // gives the counts 2 and 1 checked below.
    addPhotoOrder("KH1", "C1", {{"拍照时间", QStringLiteral("2024-03-05")}});
    addPhotoOrder("KH2", "C2", {{"选片时间", QStringLiteral("2024-03-05")}, {"拍照", true}});
    addPhotoOrder("KH3", "C3", {{"拍照时间", QStringLiteral("2024-03-05")}});

    ui.onModal["TxpForm"] = [](QDialog* d) {
        auto* xp = static_cast<TxpForm*>(d);
        EXPECT_EQ(xp->Edit1->text(), QStringLiteral("C2"));
        EXPECT_TRUE(xp->Edit1->isReadOnly());
        EXPECT_EQ(xp->Edit15->text(), QStringLiteral("KH2"));
        // isVisibleTo tells whether the panel would show if the dialog were shown. This handler
        // does not show the dialog, so isVisible could be false for that reason alone.
        EXPECT_FALSE(xp->Panel4->isVisibleTo(xp));
        return QDialog::Rejected;
    };
    ui.onModal["TpzForm"] = [](QDialog* d) {
        auto* pz = static_cast<TpzForm*>(d);
        EXPECT_EQ(pz->Edit1->text(), QStringLiteral("C1"));
        EXPECT_TRUE(pz->Edit1->isReadOnly());
        EXPECT_EQ(pz->Edit13->text(), QStringLiteral("KH1"));
        EXPECT_FALSE(pz->Panel4->isVisibleTo(pz));
        return QDialog::Rejected;
    };
    inWindow<TmsrlForm>(QStringLiteral("TmsrlForm"), [&](TmsrlForm* w) {
        queryAndClick(w, 5);
        EXPECT_EQ(countsOn("2024-03-05"), (QList<int>{2, 1, 0, 0, 0}));
        EXPECT_EQ(w->Panel4->text(), QStringLiteral("您选择的日期是：2024-03-05"));
        EXPECT_EQ(w->DBGrid2->model()->rowCount(), 2);
        ASSERT_EQ(w->DBGrid3->model()->rowCount(), 1);

        doubleClick(w->DBGrid3, 0);
        EXPECT_EQ(modals("TxpForm"), 1u);
        doubleClick(w->DBGrid2, 0);
        EXPECT_EQ(modals("TpzForm"), 1u);

        // Picked up after the list was read: the card has no open order left, nothing opens.
        DM().update(QStringLiteral("摄影流程"), {{QStringLiteral("取件"), true}}, {{QStringLiteral("客户编号"), QStringLiteral("KH3")}});
        // Row 1 is KH3 with card C3. The double click looks the card up again in the database, so
        // it meets the pickup that the list does not show.
        doubleClick(w->DBGrid2, 1);
        EXPECT_EQ(ui.lastText(), QStringLiteral("没有该卡号的客户或者该卡号的\n客户已经完成了整个流程！"));
        EXPECT_EQ(modals("TpzForm"), 1u);
        // The lists and the counts stay as they were read.
        EXPECT_EQ(w->DBGrid2->model()->rowCount(), 2);
        EXPECT_EQ(countsOn("2024-03-05"), (QList<int>{2, 1, 0, 0, 0}));
    });
}

TEST_F(CalendarWindow, EveryListChecksItsRightBeforeLookingAtItsRows)
{
    struct Case {
        const char* right;
        const char* refusal;
    };
    // Kept in the order of the lists array below, since one index reads both.
    const Case cases[] = {
        {"拍照", "对不起，您无权进行拍照操作！"},     {"选片", "对不起，您无权进行选片操作！"},
        {"取件", "对不起，您无权进行取件操作！"},     {"新娘妆", "对不起，您无权进行新娘妆操作！"},
        {"婚纱租售", "对不起，您无权进行婚纱租售操作！"},
    };
    // 小李 starts without the five rights, as the first double click on each list shows; one right
    // is granted per pass.
    CurrentOperator = QStringLiteral("小李");
    inWindow<TmsrlForm>(QStringLiteral("TmsrlForm"), [&](TmsrlForm* w) {
        QTableView* const lists[] = {w->DBGrid2, w->DBGrid3, w->DBGrid4, w->DBGrid5, w->DBGrid6};
        for (int i = 0; i < 5; ++i) {
            ui.messages.clear();
            doubleClickBelow(lists[i]);  // the list is empty: the refusal comes all the same
            ASSERT_EQ(ui.messages.size(), 1u) << i;
            EXPECT_EQ(ui.messages[0].text, QString::fromUtf8(cases[i].refusal));
            EXPECT_EQ(ui.messages[0].icon, Icon::Error);

            // Granted while the window is open and in force at the next double click, so the right
            // is read on each attempt and not once at opening.
            grant(QStringLiteral("小李"), QString::fromUtf8(cases[i].right), true);
            ui.messages.clear();
            doubleClickBelow(lists[i]);  // allowed, and nothing to open
            EXPECT_TRUE(ui.messages.empty()) << i;
        }
    });
    // The calendar itself is the one modal shown: neither a refusal nor an allowed double click on
    // an empty list opens anything.
    EXPECT_EQ(ui.modalsShown, std::vector<QString>{QStringLiteral("pelm::TmsrlForm")});
}

TEST_F(CalendarWindow, MakeUpAndDressRowsOpenTheirOrdersLoaded)
{
    addStaff(QStringLiteral("王芳"));
    addMakeUp("XN1", "2024-03-05 10:00:00", 500, 100);
    DM().exec(QStringLiteral("insert into [婚纱库] ([婚纱编号],[婚纱名称],[租价],[售价]) values ('A01','A01婚纱',300,3000)"));
    DressOrderPage p;
    p.brideName = QStringLiteral("李娜");
    p.brideMobile = QStringLiteral("13800000000");
    p.state = DressOrderText::Rental;
    p.dressCode = QStringLiteral("A01");
    // The try-on date puts this rental in the list of 5 March, beside the make-up order of that
    // day.
    p.tryOnDate = QStringLiteral("2024-03-05");
    p.price = Money::fromYuan(300);
    p.first = Money::fromYuan(100);
    p.counterStaff = QStringLiteral("王芳");
    // ASSERT rather than EXPECT, because the handler and the update below rely on the number ZS1.
    ASSERT_EQ(SaveDressOrder(p, true), QStringLiteral("ZS1"));

    ui.onModal["TxnzForm"] = [](QDialog* d) {
        auto* x = static_cast<TxnzForm*>(d);
        EXPECT_EQ(x->LoadedCustomerNo, QStringLiteral("XN1"));
        EXPECT_EQ(x->ComboBox1->currentText(), QStringLiteral("XN1"));
        // The last entry is the next unused number, XN2 after XN1, while the loaded order stays
        // selected.
        EXPECT_EQ(x->ComboBox1->itemText(x->ComboBox1->count() - 1), QStringLiteral("XN2"));
        EXPECT_FALSE(x->IsNewOrder);
        EXPECT_EQ(x->Edit3->text(), QStringLiteral("李娜"));
        EXPECT_EQ(x->CurrencyEdit2->value(), Money::fromYuan(100.0));
        EXPECT_TRUE(x->CurrencyEdit2->isReadOnly());
        EXPECT_FALSE(x->ComboBox3->isEnabled());
        EXPECT_EQ(x->ComboBox3->currentText(), QStringLiteral("王芳"));
        return QDialog::Rejected;
    };
    ui.onModal["ThsczForm"] = [this](QDialog* d) {
        auto* h = static_cast<ThsczForm*>(d);
        EXPECT_FALSE(h->IsNewOrder);
        EXPECT_EQ(h->LoadedCustomerNo, QStringLiteral("ZS1"));
        EXPECT_EQ(h->ComboBox1->currentIndex(), -1);  // returned: no longer among the open rentals
        EXPECT_EQ(h->ComboBox1->itemText(h->ComboBox1->count() - 1), QStringLiteral("ZS2"));
        EXPECT_EQ(h->Edit3->text(), QStringLiteral("李娜"));
        EXPECT_TRUE(h->CheckBox1->isChecked());
        h->CurrencyEdit4->setValue(Money::fromYuan(200));
        // Queued before the save, which asks about the receipt and takes this answer.
        ui.answers = {false};  // no receipt
        h->BitBtn2Click();
        // Saving changes the loaded ZS1 although the box selects nothing and offers ZS2: there is
        // still one rental, and the 200 and the payment details are booked under ZS1.
        EXPECT_EQ(column(QStringLiteral("select [客户编号] from [婚纱租售]")), QStringList{"ZS1"});
        EXPECT_EQ(DM().sum(QStringLiteral("select [二次交款] from [婚纱租售] where [客户编号]='ZS1'")), 200);
        EXPECT_EQ(column(QStringLiteral("select distinct [客户编号] from [交款明细]")), QStringList{"ZS1"});
        return QDialog::Rejected;
    };
    inWindow<TmsrlForm>(QStringLiteral("TmsrlForm"), [&](TmsrlForm* w) {
        queryAndClick(w, 5);
        ASSERT_EQ(w->DBGrid5->model()->rowCount(), 1);
        ASSERT_EQ(w->DBGrid6->model()->rowCount(), 1);
        doubleClickBelow(w->DBGrid5);  // below the row: the current row, the day's first
        EXPECT_EQ(modals("TxnzForm"), 1u);

        // Returned after the day was clicked: still listed, and it opens loaded.
        DM().update(QStringLiteral("婚纱租售"), {{QStringLiteral("还件"), true}, {QStringLiteral("还件时间"), QStringLiteral("2024-03-06 18:00:00")}},
                    {{QStringLiteral("客户编号"), QStringLiteral("ZS1")}});
        doubleClick(w->DBGrid6, 0);
        EXPECT_EQ(modals("ThsczForm"), 1u);
    });
}

} // namespace
} // namespace pelm::test
