/*
 * Checks the six lists of orders due today or tomorrow for a shoot, a selection or a pickup, first
 * through the list functions and then through the window that shows them. Each test starts from
 * the same eight orders and a clock pinned to kToday. Window tests install a handler for the modal
 * window, open it by its key and do their work inside that handler while the window is visible.
 * Windows opened from a row are caught by handlers too, which shows which one opened and for which
 * card.
 */
#include "FrontdeskFixture.h"
#include "GridKit.h"
#include "JrywForm.h"
#include "PzForm.h"
#include "QjForm.h"
#include "TodayLists.h"
#include "XpForm.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace pelm::test {
namespace {

// The seeded dates are laid around this day, so tomorrow is 2024-03-06.
const QDate kToday(2024, 3, 5);

class TodayLists : public FrontdeskTest {
protected:
    void SetUp() override
    {
        FrontdeskTest::SetUp();
        ui.pinClock(QDateTime(kToday, QTime(8, 30)));
        //        no     card   shoot         selection     pickup
        order("KH1", "C03", "2024-03-05", "", "");
        // Cards run against the order numbers: KH2 has C01 and KH1 has C03, so sorting by card
        // puts KH2 first while sorting by number would put KH1 first.
        order("KH2", "C01", "2024-03-05", "", "");
        // Its shoot and pickup are both today, so only the 取件 flag keeps it off lists 1 and 3. KH4
        // does the same for 预约.
        order("KH3", "C02", "2024-03-05", "", "2024-03-05", {{QStringLiteral("取件"), true}});  // picked up
        order("KH4", "C04", "2024-03-05", "", "2024-03-05", {{QStringLiteral("预约"), false}}); // cancelled, kept
        order("KH5", "C05", "2024-02-20", "2024-03-05", "2024-03-06");
        order("KH6", "C06", "2024-02-01", "2024-02-20", "2024-03-05");
        order("KH7", "C07", "2024-03-06", "2024-03-06", "");
        // These dates lie just outside the two days, at yesterday and the day after tomorrow, so
        // KH8 belongs on no list and shows up if a day range is one too wide.
        order("KH8", "C08", "2024-03-04", "2024-03-07", "2024-03-04");
    }

    // Inserts one open order with default names and a debt of 300. `more` replaces defaults by
    // field name; a field that has no default is ignored.
    void order(const QString& no, const QString& card, const QString& shoot, const QString& selection,
               const QString& pickup, const Params& more = {})
    {
        // A step without a date is stored as null, not as an empty text.
        const auto date = [](const QString& t) { return t.isEmpty() ? QVariant() : QVariant(t); };
        Params v{{QStringLiteral("客户编号"), no},       {QStringLiteral("会员编号"), card},
                 {QStringLiteral("男宾姓名"), no + QStringLiteral("男")}, {QStringLiteral("女宾姓名"), no + QStringLiteral("女")},
                 {QStringLiteral("拍照时间"), date(shoot)}, {QStringLiteral("选片时间"), date(selection)},
                 {QStringLiteral("取件时间"), date(pickup)}, {QStringLiteral("预约"), true},
                 {QStringLiteral("取件"), false},        {QStringLiteral("欠款"), 300}};
        // The value is replaced in place because appending the pair would name the same column
        // twice in the insert.
        for (const auto& [field, value] : more)
            for (auto& p : v)
                if (p.first == field)
                    p.second = value;
        DM().insert(QStringLiteral("摄影流程"), v);
    }

    // A refusal is written as a row of its own with a false value, which is a different case from
    // having no row for the function.
    void grant(const QString& operatorName, const QString& function, bool granted)
    {
        DM().insert(QStringLiteral("工作人员操作权限"), {{QStringLiteral("操作人员"), operatorName},
                                                        {QStringLiteral("系统功能名称"), function},
                                                        {QStringLiteral("操作权限"), granted}});
    }

    // Opens today's lists through a key; `work` runs while the window is on screen.
    void inToday(const QString& key, const std::function<void(TjrywForm*)>& work)
    {
        // The handler keeps its own copy of `work`, so it stays callable after this function
        // returns. The window is shown and pending events are run first, because the mouse clicks
        // need a grid that has been laid out.
        ui.onModal[QStringLiteral("TjrywForm")] = [work](QDialog* d) {
            d->show();
            QApplication::processEvents();
            work(static_cast<TjrywForm*>(d));
            // `work` may have closed the window itself, so it is closed here only if it is still
            // open.
            if (d->isVisible())
                d->close();
            return d->result();
        };
        // A failed ASSERT leaves only this helper; the calling test goes on with its next
        // statement.
        ASSERT_TRUE(hasOpener(key)) << key.toStdString();
        openTarget(key, nullptr);
    }

    // A double click on the grid (its first press moves to the row): on the row given, or below the rows.
    static void doubleClick(QTableView* grid, int row = -1)
    {
        // Without a row the click lands five pixels above the bottom edge, which is below the rows
        // as long as they do not fill the grid.
        QPoint at(20, grid->viewport()->height() - 5);
        if (row >= 0) {
            const QRect cell = grid->visualRect(grid->model()->index(row, 1));
            at = cell.center();
        }
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
    }

    // The windows that opened, with the card each showed.
    QStringList opened;
    void recordTargets()
    {
        // Installs a handler that notes the window's name and card and rejects it at once, so the
        // nested window never waits for input. `cardOf` is passed in because each window class
        // needs its own cast to reach Edit1.
        const auto recorder = [this](const char* name, auto cardOf) {
            ui.onModal[QString::fromLatin1(name)] = [this, name, cardOf](QDialog* d) {
                opened << QString::fromLatin1(name) + QLatin1Char(' ') + cardOf(d);
                return QDialog::Rejected;
            };
        };
        recorder("TpzForm", [](QDialog* d) { return static_cast<TpzForm*>(d)->Edit1->text(); });
        recorder("TxpForm", [](QDialog* d) { return static_cast<TxpForm*>(d)->Edit1->text(); });
        recorder("TqjForm", [](QDialog* d) { return static_cast<TqjForm*>(d)->Edit1->text(); });
    }
};

TEST_F(TodayLists, EachListHoldsTheOpenOrdersOfItsStepAndDayByCard)
{
    struct Case {
        int mode;
        QString title;
        QStringList orders;
    };
    // Modes 1 to 3 are the three steps for today and 4 to 6 the same steps for tomorrow. One order
    // may stand on two lists: KH7 has both its shoot and its selection tomorrow.
    const Case cases[] = {
        {1, QStringLiteral("今天拍照的客户"), {"KH2", "KH1"}},  // by card; not picked up, not cancelled
        {2, QStringLiteral("今天选片的客户"), {"KH5"}},
        {3, QStringLiteral("今天取件的客户"), {"KH6"}},
        {4, QStringLiteral("明天拍照的客户"), {"KH7"}},
        {5, QStringLiteral("明天选片的客户"), {"KH7"}},
        {6, QStringLiteral("明天取件的客户"), {"KH5"}},
    };
    for (const Case& c : cases) {
        const std::optional<TodayList> list = TodayListOf(c.mode);
        ASSERT_TRUE(list);
        EXPECT_EQ(list->title, c.title);
        // Today is passed for tomorrow's lists as well, so those must move on a day themselves:
        // mode 4 with 2024-03-05 finds KH7, whose shoot is on 2024-03-06.
        EXPECT_EQ(column(OpenTodayList(*list, kToday), QStringLiteral("客户编号")), c.orders) << c.mode;
    }
    // The order of these fields is also the order of the grid's columns, on which the header and
    // width checks in the next test rely.
    EXPECT_EQ(TodayListOf(1)->list->fieldNames(),
              (QStringList{"客户编号", "会员卡号", "男宾姓名", "男宾电话", "男宾手机", "女宾姓名", "女宾电话", "女宾手机",
                           "套系名称", "预约收款", "预约时间", "拍照时间", "选片时间", "取件时间", "结婚日期", "制单人"}));
    // 0 and 7 are the nearest values outside the range; all three must give no list instead of
    // falling back to one.
    for (int mode : {0, 7, -1})
        EXPECT_FALSE(TodayListOf(mode)) << mode;
}

TEST_F(TodayLists, OpenersAndButtonsShowTheirListAndTheDayIsTakenAtThePress)
{
    // A key without a suffix opens mode 1; the number after the colon picks another mode.
    const struct {
        QString key;
        int mode;
        QString title;
        int rows;
    } openers[] = {{QStringLiteral("TjrywForm"), 1, QStringLiteral("今天拍照的客户"), 2},
                   {QStringLiteral("TjrywForm:2"), 2, QStringLiteral("今天选片的客户"), 1},
                   {QStringLiteral("TjrywForm:3"), 3, QStringLiteral("今天取件的客户"), 1}};
    for (const auto& o : openers)
        inToday(o.key, [&](TjrywForm* f) {
            EXPECT_EQ(f->TodayListMode, o.mode);
            EXPECT_EQ(f->Label2->text(), o.title);
            EXPECT_EQ(f->DBGrid1->model()->rowCount(), o.rows);
        });

    inToday(QStringLiteral("TjrywForm"), [&](TjrywForm* f) {
        ASSERT_EQ(f->DBGrid1->model()->columnCount(), 16);
        EXPECT_EQ(f->DBGrid1->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("会员卡号"));
        // Only the first ten of the sixteen columns are checked. Each must have the larger of its
        // set width and the width wholeColumnWidth gives: a set 70 with a needed 76 makes 76.
        const QList<int> widths{70, 70, 70, 80, 80, 70, 80, 80, 70, 70};
        for (int c = 0; c < widths.size(); ++c)
            EXPECT_EQ(f->DBGrid1->columnWidth(c), qMax(widths[c], wholeColumnWidth(f->DBGrid1, c))) << c;
        f->BitBtn6->click();
        EXPECT_EQ(f->TodayListMode, 6);
        EXPECT_EQ(f->Label2->text(), QStringLiteral("明天取件的客户"));
        EXPECT_EQ(f->DBGrid1->model()->rowCount(), 1);
        // Changing to another list must leave the column widths in place.
        EXPECT_EQ(f->DBGrid1->columnWidth(6), 80);
        f->BitBtn4->click();
        EXPECT_EQ(f->Label2->text(), QStringLiteral("明天拍照的客户"));
        EXPECT_EQ(f->DBGrid1->model()->index(0, 0).data().toString(), QStringLiteral("KH7"));
        // Past midnight the same button reads the new day.
        ui.pinClock(QDateTime(kToday.addDays(1), QTime(0, 5)));
        // On 2024-03-05 this list held KH6. The clock now says 2024-03-06, KH5's pickup day, so a
        // date remembered from the opening would still give KH6.
        f->BitBtn3->click();
        // The list is read here without being opened again, so it shows exactly what the button
        // press loaded.
        EXPECT_EQ(column(*TodayListOf(3)->list, QStringLiteral("客户编号")), (QStringList{"KH5"}));
        f->BitBtn1->click();
        EXPECT_EQ(column(*TodayListOf(1)->list, QStringLiteral("客户编号")), (QStringList{"KH7"}));
    });
    // The list objects are still reachable after the window has gone, so closing the window must
    // close them. inToday has closed it by the time it returns.
    for (int mode = 1; mode <= 6; ++mode)
        EXPECT_FALSE(TodayListOf(mode)->list->isOpen()) << "closing closes list " << mode;
    EXPECT_TRUE(ui.messages.empty());
}

// A shoot opens TpzForm, a selection TxpForm and a pickup TqjForm, whether the list is for today
// or tomorrow.
TEST_F(TodayLists, DoubleClickOpensTheRowsCardInTheWindowOfItsList)
{
    recordTargets();
    inToday(QStringLiteral("TjrywForm"), [&](TjrywForm* f) {
        QPushButton* const buttons[] = {f->BitBtn1, f->BitBtn2, f->BitBtn3, f->BitBtn4, f->BitBtn5, f->BitBtn6};
        for (QPushButton* b : buttons) {
            b->click();
            doubleClick(f->DBGrid1, 0);
        }
        f->BitBtn1->click();
        // Row 1 is KH1 with card C03. A handler that took the first row whatever was clicked would
        // report C01 again.
        doubleClick(f->DBGrid1, 1);  // the second row of today's shoots
    });
    // The first six entries follow the buttons in order, each for the first row of its list; the
    // seventh is the extra click on the second row.
    EXPECT_EQ(opened, (QStringList{"TpzForm C01", "TxpForm C05", "TqjForm C06", "TpzForm C07", "TxpForm C07",
                                   "TqjForm C05", "TpzForm C03"}));
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(TodayLists, TheRightComesBeforeTheListAndAClosedOrderOpensNothing)
{
    recordTargets();
    CurrentOperator = QStringLiteral("小王");
    grant(QStringLiteral("小王"), QStringLiteral("取件"), false);
    grant(QStringLiteral("小王"), QStringLiteral("拍照"), true);
    // With no rows in any list, a refusal can only come from a rights check made before the row is
    // looked at.
    ui.pinClock(QDateTime(QDate(2030, 1, 1), QTime(9, 0)));  // every list empty
    inToday(QStringLiteral("TjrywForm:3"), [&](TjrywForm* f) {
        ASSERT_EQ(f->DBGrid1->model()->rowCount(), 0);
        doubleClick(f->DBGrid1);
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].text, QStringLiteral("对不起，您无权进行取件操作！"));
        EXPECT_EQ(ui.messages[0].icon, Icon::Error);
        // The second message is read with lastText, as the first one is still in the list of
        // messages.
        f->BitBtn6->click();  // tomorrow's pickups: the same right
        doubleClick(f->DBGrid1);
        EXPECT_EQ(ui.lastText(), QStringLiteral("对不起，您无权进行取件操作！"));
        ui.messages.clear();
        f->BitBtn1->click();  // 拍照 is held: an empty list does nothing
        doubleClick(f->DBGrid1);
        EXPECT_TRUE(ui.messages.empty());
    });

    // A window no opener has prepared shows no list: a double click does nothing, not even a refusal.
    TjrywForm* fresh = jrywForm();
    // 0 and 7 lie on either side of the valid modes. The slot is called directly because this part
    // never puts the window on screen.
    fresh->TodayListMode = 0;
    fresh->DBGrid1DblClick();
    fresh->TodayListMode = 7;
    fresh->DBGrid1DblClick();
    EXPECT_TRUE(ui.messages.empty());

    // A row whose order was picked up after the list was read.
    CurrentOperator = kSuperUser;
    ui.pinClock(QDateTime(kToday, QTime(9, 0)));
    inToday(QStringLiteral("TjrywForm"), [&](TjrywForm* f) {
        // The table changes while the list on screen does not: KH2, card C01, is still row 0. The
        // double click must therefore look the order up again before opening anything.
        DM().update(QStringLiteral("摄影流程"), {{QStringLiteral("取件"), true}}, {{QStringLiteral("客户编号"), QStringLiteral("KH2")}});
        doubleClick(f->DBGrid1, 0);
        EXPECT_EQ(ui.lastText(), QStringLiteral("没有该卡号的客户或者该卡号的\n客户已经完成了整个流程！"));
        EXPECT_EQ(f->DBGrid1->model()->rowCount(), 2) << "the list is not read again";
    });
    // This covers the whole test: neither the refusals, nor the unprepared window, nor the closed
    // order reached a recorder.
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(TodayLists, TodaysPickupOpensThePickupWindowWithTheOrderLoaded)
{
    // One goods row for KH6, so the pickup window has exactly one line to load into its grid.
    DM().insert(QStringLiteral("摄影套系商品"), {{QStringLiteral("客户编号"), QStringLiteral("KH6")},
                                              {QStringLiteral("会员编号"), QStringLiteral("C06")},
                                              {QStringLiteral("商品名称"), QStringLiteral("相册")},
                                              {QStringLiteral("数量"), 1}});
    // The checks sit inside the handler and would pass unnoticed if it never ran; this flag proves
    // that it did.
    bool shown = false;
    ui.onModal[QStringLiteral("TqjForm")] = [&](QDialog* d) {
        auto* qj = static_cast<TqjForm*>(d);
        shown = true;
        EXPECT_EQ(qj->Edit1->text(), QStringLiteral("C06"));
        EXPECT_TRUE(qj->Edit1->isReadOnly());
        EXPECT_EQ(qj->Edit2->text(), QStringLiteral("KH6"));
        EXPECT_EQ(qj->Edit4->text(), QStringLiteral("KH6男"));
        // The debt of 300 that order() writes by default, shown with two decimals.
        EXPECT_EQ(qj->Label25->text(), QStringLiteral("300.00"));
        EXPECT_EQ(qj->DBGrid1->model()->rowCount(), 1);
        EXPECT_FALSE(qj->Panel4->isVisible());
        return QDialog::Rejected;
    };
    inToday(QStringLiteral("TjrywForm:3"), [&](TjrywForm* f) {
        ASSERT_EQ(f->DBGrid1->model()->rowCount(), 1);
        doubleClick(f->DBGrid1, 0);
        // Rejecting the pickup window ends only the inner window; the list beneath must still be
        // open and on the same mode.
        EXPECT_TRUE(f->isVisible()) << "back on the list";
        EXPECT_EQ(f->Label2->text(), QStringLiteral("今天取件的客户"));
    });
    EXPECT_TRUE(shown);
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(TodayLists, EnterOpensTheShopCalendarWithoutARightsCheck)
{
    QWidget* from = nullptr;
    int calls = 0;
    // Replaces the calendar's usual opener with one that notes who called it and how often, so no
    // calendar window is needed.
    registerOpener(QStringLiteral("TmsrlForm"), [&](QWidget* w) {
        from = w;
        ++calls;
    });
    CurrentOperator = QStringLiteral("小王");
    // With this refusal stored, a rights check on the button would produce a message and no call.
    grant(QStringLiteral("小王"), QStringLiteral("日历"), false);
    inToday(QStringLiteral("TjrywForm"), [&](TjrywForm* f) {
        f->BitBtn7->click();
        EXPECT_EQ(from, f);
    });
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(ui.messages.empty());
    // The replacement refers to local variables of this test, so it must be gone before they are.
    // Registering the windows again then puts the usual opener back for later tests.
    unregisterOpener(QStringLiteral("TmsrlForm"));
    RegisterFrontdeskWindows();
}

} // namespace
} // namespace pelm::test
