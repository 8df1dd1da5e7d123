/*
 * Checks the walk-in window TzgtjForm and the success rate arithmetic against a test database and
 * a scripted user interface. A test first inserts employees, walk-ins or bookings, then hands
 * inWindow a piece of work that clicks buttons and reads widgets while the modal window is open.
 * The queried rows are read from the datasets of DM(), which outlive the window, so some checks
 * run after it has closed. SetUp pins the clock to 2024-05-20, and the dates in the data are
 * chosen around the period this gives, 2024-05-01 to 2024-05-20.
 */
#include "EntryKit.h"
#include "FinanceWindows.h"
#include "PelmarDM.h"
#include "ScriptedUi.h"
#include "Session.h"
#include "TestDb.h"
#include "WalkinStats.h"
#include "WindowRegistry.h"
#include "ZgtjForm.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>
#include <functional>
#include <ostream>

// Lets googletest print a QString as quoted text when a comparison fails. It stands outside the
// namespaces because googletest finds it by argument-dependent lookup, which searches the global
// namespace where QString lives.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace pelm::test {
namespace {

class WalkinStats : public ::testing::Test {
protected:
    // The operator, the window registry and the clock must be set before a window opens, since the
    // opening dates follow from the clock.
    void SetUp() override
    {
        CurrentOperator = kSuperUser;
        RegisterFinanceWindows();
        ui.pinClock(QDateTime(QDate(2024, 5, 20), QTime(10, 0)));
    }
    // Runs before the members db and ui are destroyed, so the windows are gone while the database
    // and the script still exist.
    void TearDown() override
    {
        destroyWindows();
        CurrentOperator.clear();
    }

    // Opens the window by its registered name and runs `work` inside it. The handler must be in
    // place before openTarget, which leads to it. An ASSERT that fails in `work` leaves that
    // lambda alone, so the checks after inWindow still run.
    void inWindow(const std::function<void(TzgtjForm*)>& work)
    {
        // The handler holds its own copy of `work`. The cast below relies on the name: this entry
        // is for TzgtjForm, so the dialog must be one.
        ui.onModal[QStringLiteral("TzgtjForm")] = [work](QDialog* d) {
            d->show();
            QApplication::processEvents();
            work(static_cast<TzgtjForm*>(d));
            if (d->isVisible())
                d->close();
            return d->result();
        };
        openTarget(QStringLiteral("TzgtjForm"), nullptr);
    }

    // The bride's name is made from the groom's, so the groom alone identifies a row in the
    // checks. The follow-up flag is stored as the text 是 or 否, not as a boolean.
    qint64 addWalkin(const QString& groom, const QString& day, const QString& clerk, bool followUp = false,
                     const QString& compared = {}, const QString& talk = {})
    {
        return DM().insert(QStringLiteral("值柜"), {{QStringLiteral("男宾姓名"), groom},
                                                   {QStringLiteral("女宾姓名"), groom + QStringLiteral("妻")},
                                                   {QStringLiteral("进店时间"), day},
                                                   {QStringLiteral("值柜门市"), clerk},
                                                   {QStringLiteral("是否跟单"), followUp ? QStringLiteral("是") : QStringLiteral("否")},
                                                   {QStringLiteral("比较影楼"), compared},
                                                   {QStringLiteral("交谈内容"), talk}});
    }
    // With `stillBooked` false the row stays in the table with 预约 switched off, which is how a
    // cancelled order looks to the statistics.
    void addBooking(const QString& no, const QString& day, bool stillBooked = true)
    {
        DM().insert(QStringLiteral("摄影流程"), {{QStringLiteral("客户编号"), no},
                                                 {QStringLiteral("预约时间"), day},
                                                 {QStringLiteral("预约"), stillBooked}});
    }
    // Keeps the order of the dataset, so comparing with a list checks the sorting as well as the
    // selection.
    static QStringList grooms(const DataSet& ds)
    {
        QStringList out;
        for (const Record& r : ds.rows())
            out << r.text(QStringLiteral("男宾姓名"));
        return out;
    }

    // Declared ahead of ui, so it is built first and destroyed last.
    TestDb db;
    ui::ScriptedUi ui;
};

// The walk-in of 2024-05-03 lies inside the opening period, so the empty grids show that opening
// the window runs no query.
TEST_F(WalkinStats, OpensOnEmptyListsThisMonthAndNoResults)
{
    DM().insert(QStringLiteral("员工信息"), {{QStringLiteral("员工姓名"), QStringLiteral("王芳")}});
    addWalkin(QStringLiteral("甲"), QStringLiteral("2024-05-03"), QStringLiteral("王芳"));
    inWindow([&](TzgtjForm* f) {
        EXPECT_EQ(f->PageControl1->currentIndex(), 0);
        EXPECT_EQ(f->ComboBox1->currentText(), QStringLiteral("所有值柜"));
        // The entry for all clerks plus the one employee inserted above.
        EXPECT_EQ(f->ComboBox1->count(), 2);
        for (DateEdit* first : {f->DateEdit1, f->DateEdit3, f->DateEdit5})
            EXPECT_EQ(first->text(), QStringLiteral("2024-05-01"));
        for (DateEdit* last : {f->DateEdit2, f->DateEdit4, f->DateEdit6})
            EXPECT_EQ(last->text(), QStringLiteral("2024-05-20"));
        EXPECT_EQ(f->DBGrid1->model()->rowCount(), 0);
        EXPECT_EQ(f->DBGrid2->model()->rowCount(), 0);
        ASSERT_EQ(f->DBGrid1->model()->columnCount(), 11);
        EXPECT_TRUE(f->DBGrid1->isColumnHidden(0) || f->DBGrid1->columnWidth(0) == 0) << "编号 hidden";
        EXPECT_EQ(f->DBGrid1->columnWidth(6), 100);
        EXPECT_EQ(f->DBGrid2->columnWidth(6), 120);
        EXPECT_EQ(f->Edit1->text(), QStringLiteral("0"));
        EXPECT_EQ(f->Edit2->text(), QStringLiteral("0"));
        EXPECT_EQ(f->Edit3->text(), QStringLiteral("0.00%"));
        EXPECT_FALSE(f->CheckBox1->isChecked());
        f->BitBtn2->click();
    });
    // Checked after inWindow has returned, when the window is closed whether by the click or by
    // the helper.
    EXPECT_FALSE(DM().ADOQ_zgjkmx.isOpen());
    EXPECT_FALSE(DM().ADOQ_zgmstj.isOpen());
}

// Visitors are the walk-ins plus the bookings, since a couple that signed also came in. With 3
// bookings and 1 walk-in that makes 4 visitors and 3 / 4 = 75.00%. With neither, the divisor would
// be 0 and the rate is given as 0.00%.
TEST_F(WalkinStats, SuccessRateSetsBookingsAgainstWalkins)
{
    struct Case {
        int bookings;
        int walkins;
        QString signed_, visitors, rate;
    };
    const Case cases[] = {
        {3, 1, "3", "4", "75.00%"},
        {1, 2, "1", "3", "33.33%"},
        {0, 0, "0", "0", "0.00%"},
        {2, 1, "2", "3", "66.67%"},
    };
    // Runs on over all cases, so a customer number is not used twice.
    int n = 0;
    for (const Case& c : cases) {
        // One database serves all the cases, so the rows of the previous round must go or they
        // would be counted again.
        db.exec(QStringLiteral("delete from [摄影流程]"));
        db.exec(QStringLiteral("delete from [值柜]"));
        // The first booking falls on the last day of the period and the others on the first day,
        // so a period that left out either end would give too small a count.
        for (int i = 0; i < c.bookings; ++i)
            addBooking(QStringLiteral("KH%1").arg(++n), i == 0 ? QStringLiteral("2024-05-20") : QStringLiteral("2024-05-01"));
        for (int i = 0; i < c.walkins; ++i)
            addWalkin(QStringLiteral("客%1").arg(i), QStringLiteral("2024-05-20"), QStringLiteral("王芳"));
        // Outside the period, and a booking cancelled but kept void: not counted.
        addBooking(QStringLiteral("KH%1").arg(++n), QStringLiteral("2024-04-30"));
        addBooking(QStringLiteral("KH%1").arg(++n), QStringLiteral("2024-05-10"), false);
        addWalkin(QStringLiteral("四月"), QStringLiteral("2024-04-30"), QStringLiteral("王芳"));
        // One day after the period ends: an upper bound reaching too far would show up here.
        addWalkin(QStringLiteral("下个月"), QStringLiteral("2024-05-21"), QStringLiteral("王芳"));
        inWindow([&](TzgtjForm* f) {
            f->PageControl1->setCurrentIndex(2);
            f->BitBtn5->click();
            EXPECT_EQ(f->Edit1->text(), c.signed_);
            EXPECT_EQ(f->Edit2->text(), c.visitors);
            EXPECT_EQ(f->Edit3->text(), c.rate);
        });
    }
    EXPECT_TRUE(ui.messages.empty());
    // Called directly for values the table above lacks. 1 / 32 is 3.125%, an exact tie in binary
    // too, so rounding half to even would give 3.12% instead.
    EXPECT_EQ(SuccessRateText(1, 8), QStringLiteral("12.50%"));
    EXPECT_EQ(SuccessRateText(1, 32), QStringLiteral("3.13%")) << "half away from zero";
    // A reversed period finds nobody.
    EXPECT_EQ(BookingSuccessRate(QDate(2024, 5, 20), QDate(2024, 5, 1)).rate, QStringLiteral("0.00%"));
}

// 甲 is not to be followed up, 乙 and 丙 are, and 丁 is but came a day after the period. The first
// query therefore gives three rows and the one with the box ticked gives two.
TEST_F(WalkinStats, FollowUpListShowsOnlyThoseToFollowAndTheNotesOfTheFirst)
{
    addWalkin(QStringLiteral("甲"), QStringLiteral("2024-05-02"), QStringLiteral("王芳"), false, QStringLiteral("城东"), QStringLiteral("只看看"));
    addWalkin(QStringLiteral("乙"), QStringLiteral("2024-05-03"), QStringLiteral("王芳"), true, QStringLiteral("城西、城南"), QStringLiteral("下周再来"));
    addWalkin(QStringLiteral("丙"), QStringLiteral("2024-05-20"), QStringLiteral("李静"), true, QStringLiteral("城北"), QStringLiteral("要优惠"));
    addWalkin(QStringLiteral("丁"), QStringLiteral("2024-05-21"), QStringLiteral("李静"), true);
    inWindow([&](TzgtjForm* f) {
        f->BitBtn1->click();
        EXPECT_EQ(grooms(DM().ADOQ_zgjkmx), (QStringList{"甲", "乙", "丙"})) << "both days of the period included";
        EXPECT_EQ(f->Memo1->toPlainText(), QStringLiteral("城东"));
        EXPECT_EQ(f->Memo2->toPlainText(), QStringLiteral("只看看"));

        f->CheckBox1->click();
        f->BitBtn1->click();
        EXPECT_EQ(grooms(DM().ADOQ_zgjkmx), (QStringList{"乙", "丙"}));
        EXPECT_EQ(f->Memo1->toPlainText(), QStringLiteral("城西、城南"));
        EXPECT_EQ(f->Memo2->toPlainText(), QStringLiteral("下周再来"));

        // A click on a row shows that row's notes.
        const QModelIndex second = f->DBGrid1->model()->index(1, 1);
        // The click goes to the viewport because item views take mouse events there and visualRect
        // is in its coordinates. Column 1 is used since column 0 is hidden or has no width, which
        // would leave no cell to hit.
        QTest::mouseClick(f->DBGrid1->viewport(), Qt::LeftButton, {}, f->DBGrid1->visualRect(second).center());
        EXPECT_EQ(f->Memo1->toPlainText(), QStringLiteral("城北"));
        EXPECT_EQ(f->Memo2->toPlainText(), QStringLiteral("要优惠"));

        // Nobody in the period: empty notes.
        f->DateEdit1->setDate(QDate(2024, 5, 4));
        // From 4 to 19 May lies just between 乙 on the 3rd and 丙 on the 20th. The memos still hold
        // the notes of 丙, so finding them empty shows that they were cleared.
        f->DateEdit2->setDate(QDate(2024, 5, 19));
        f->BitBtn1->click();
        EXPECT_EQ(f->DBGrid1->model()->rowCount(), 0);
        EXPECT_EQ(f->Memo1->toPlainText(), QString());
        EXPECT_EQ(f->Memo2->toPlainText(), QString());
    });
    // The dataset belongs to DM() and not to the window, so a filter left on would still be there
    // at the next opening.
    EXPECT_FALSE(DM().ADOQ_zgjkmx.filtered()) << "closing switches the filter off";
}

TEST_F(WalkinStats, ClerkListIsExactlyTheChosenClerksRowsAlsoWithAQuoteInTheName)
{
    // Two of the names are parts of the third, so a search by substring, or one cut off at the
    // quote, would return the wrong rows.
    for (const char* name : {"O'Brien", "O", "Brien"})
        DM().insert(QStringLiteral("员工信息"), {{QStringLiteral("员工姓名"), QString::fromUtf8(name)}});
    addWalkin(QStringLiteral("甲"), QStringLiteral("2024-05-02"), QStringLiteral("O'Brien"));
    addWalkin(QStringLiteral("乙"), QStringLiteral("2024-05-03"), QStringLiteral("O"));
    addWalkin(QStringLiteral("丙"), QStringLiteral("2024-05-04"), QStringLiteral("O'Brien"));
    addWalkin(QStringLiteral("丁"), QStringLiteral("2024-05-05"), QStringLiteral("Brien"));
    // The right clerk but in April, so the period must still apply when a clerk is chosen.
    addWalkin(QStringLiteral("戊"), QStringLiteral("2024-04-05"), QStringLiteral("O'Brien"));
    inWindow([&](TzgtjForm* f) {
        f->PageControl1->setCurrentIndex(1);
        f->BitBtn3->click();
        EXPECT_EQ(grooms(DM().ADOQ_zgmstj), (QStringList{"甲", "乙", "丙", "丁"})) << "所有值柜";
        f->ComboBox1->setCurrentText(QStringLiteral("O'Brien"));
        f->BitBtn3->click();
        // The quote must not cause a database error either, which would appear as a message.
        EXPECT_TRUE(ui.messages.empty()) << ui.lastText().toStdString();
        EXPECT_EQ(grooms(DM().ADOQ_zgmstj), (QStringList{"甲", "丙"}));
        f->ComboBox1->setCurrentText(QStringLiteral("O"));
        f->BitBtn3->click();
        EXPECT_EQ(grooms(DM().ADOQ_zgmstj), (QStringList{"乙"}));
        // Back to the first entry, so the clerk chosen before must no longer narrow the list.
        f->ComboBox1->setCurrentIndex(0);
        f->BitBtn3->click();
        EXPECT_EQ(grooms(DM().ADOQ_zgmstj).size(), 4);
    });
}

// The walk-in and the booking both lie in the period, so a query that ran in spite of the bad date
// would fill the grids and the result fields.
TEST_F(WalkinStats, AnEmptyOrUnreadableDateIsRefusedBeforeAnythingRuns)
{
    addWalkin(QStringLiteral("甲"), QStringLiteral("2024-05-02"), QStringLiteral("王芳"));
    addBooking(QStringLiteral("KH1"), QStringLiteral("2024-05-02"));
    inWindow([&](TzgtjForm* f) {
        f->DateEdit2->clear();
        f->BitBtn1->click();
        // An ASSERT, because the next lines read the first message and there must be one.
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].text, QStringLiteral("查询日期不能为空！"));
        EXPECT_EQ(ui.messages[0].icon, Icon::Error);
        EXPECT_EQ(f->focusWidget(), f->DateEdit2);
        EXPECT_EQ(f->DBGrid1->model()->rowCount(), 0);

        f->PageControl1->setCurrentIndex(1);
        // Well formed but not in the calendar, which needs a different message from an empty
        // field.
        f->DateEdit3->setText(QStringLiteral("2024-02-30"));
        f->BitBtn3->click();
        EXPECT_EQ(ui.lastText(), QStringLiteral("统计日期不是有效的日期！"));
        EXPECT_EQ(f->DBGrid2->model()->rowCount(), 0);

        f->PageControl1->setCurrentIndex(2);
        f->DateEdit6->clear();
        f->BitBtn5->click();
        EXPECT_EQ(ui.lastText(), QStringLiteral("统计日期不能为空！"));
        // Still the opening value. One booking and one walk-in would have given 50.00%.
        EXPECT_EQ(f->Edit3->text(), QStringLiteral("0.00%"));
        EXPECT_EQ(f->Edit1->text(), QStringLiteral("0"));
    });
}

} // namespace
} // namespace pelm::test
