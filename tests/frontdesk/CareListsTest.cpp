/*
 * Checks the birthday and anniversary lists of the front desk, from the functions that rebuild
 * their tables up to the windows, printouts and CSV export that show them. The first tests rebuild
 * for a given day and compare the stored rows with a plain scan over the orders and with lists
 * written out by hand. The window tests pin the clock, because the windows take today from it,
 * then click and read the grids, datasets, messages and recorded printouts. They share the eight
 * orders of SetUp, so the expected customer numbers follow from those dates.
 */
#include "CareLists.h"
#include "EntryKit.h"
#include "FrontdeskFixture.h"
#include "HqmdreportForm.h"
#include "JhznForm.h"
#include "KhsrForm.h"
#include "KhsrmdreportForm.h"
#include "PrintLayout.h"
#include "TypeText.h"

#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>

namespace pelm::test {
namespace {

// The lists as the counter knows them, one order at a time: the same "mm-dd" as today or tomorrow,
// the current month, the month after it.
bool fallsOn(const QDate& d, CareDay day, const QDate& today)
{
    // Month and day compared as text, so the year plays no part. 29 February matches itself alone
    // and not 28 February or 1 March. An invalid QDate gives empty text and month 0, so it falls
    // on no list.
    const auto md = [](const QDate& x) { return x.toString(QStringLiteral("MM-dd")); };
    switch (day) {
    case CareDay::Today: return md(d) == md(today);
    // addDays carries over the ends of months and years: tomorrow is 01-01 on 2023-12-31 and 03-01
    // on 2023-02-28, but 02-29 on 2024-02-28.
    case CareDay::Tomorrow: return md(d) == md(today.addDays(1));
    case CareDay::ThisMonth: return d.month() == today.month();
    // December gives 12 % 12 + 1 = 1, January. November gives 11 % 12 + 1 = 12.
    case CareDay::NextMonth: return d.month() == today.month() % 12 + 1;
    }
    // Reached just by a value outside the four enumerators, so that all paths return something.
    return false;
}

// Holds the shared orders and the two ways to read a list: `scanned` works it out from the orders,
// `listed` reads what a rebuild stored.
class CareLists : public FrontdeskTest {
protected:
    // The base fixture is set up first, since the orders need its database. Order numbers and card
    // numbers run differently on purpose of the checks: a list in order of entry would start with
    // KH1, one in card order with KH2.
    void SetUp() override
    {
        FrontdeskTest::SetUp();
        // 会员编号 order: C01 (two orders), C02 .. C07.
        addOrder({"KH1", "C05", "甲", "一郎", "2000-01-01", "2019-03-01"});
        addOrder({"KH2", "C01", "乙", "二郎", "1995-01-31", "2024-03-01"});
        addOrder({"KH3", "C03", "丙", "三郎", "2000-02-29", "2024-02-29"});
        addOrder({"KH4", "C02", "丁", "四郎", "", ""});
        addOrder({"KH5", "C04", "戊", "五郎", "1990-12-31", "2023-03-02", false});  // cancelled, kept void
        addOrder({"KH6", "C01", "乙", "二郎", "1995-01-31", "2024-03-01"});        // the same couple again
        addOrder({"KH7", "C06", "己", "六郎", "1988-02-10", "2018-12-31"});
        addOrder({"KH8", "C07", "庚", "七郎", "1992-03-01", "2020-01-01"});
    }

    // The orders of a list, by the scan: every order in 会员编号 order whose date column falls on the list.
    QStringList scanned(const QString& dateColumn, CareDay day, const QDate& today)
    {
        QStringList out;
        // A null date is skipped before it is read. The rows keep the dataset's order, which the
        // stored lists must match.
        for (const Record& r : DM().ADODS_sylcxx.all())
            if (!r.isNull(dateColumn) && fallsOn(r.date(dateColumn), day, today))
                out << r.text(QStringLiteral("客户编号"));
        return out;
    }
    // Reads by rowid, the order of insertion, so comparisons also cover the order in which a
    // rebuild wrote its rows. The table name is pasted in because SQL cannot bind a name as a
    // parameter.
    QStringList listed(const QString& table)
    {
        return column(QStringLiteral("select [客户编号] from [%1] order by rowid").arg(table));
    }
};

// Runs the scan comparison over awkward days first: the end of a year, the leap day, the last day
// of February in a common year, and 30 January, when the next month is shorter.
TEST_F(CareLists, BirthdayListsHoldWhatTheOrderByOrderScanGives)
{
    const QDate days[] = {QDate(2023, 12, 31), QDate(2024, 2, 29), QDate(2023, 2, 28), QDate(2023, 2, 10),
                          QDate(2023, 1, 20), QDate(2024, 1, 30), QDate(2024, 3, 1)};
    for (const QDate& today : days)
        for (CareDay day : kCareDays) {
            RebuildBirthdayList(day, today);
            EXPECT_EQ(listed(BirthdayTable(day)), scanned(QStringLiteral("出生日期"), day, today))
                << today.toString(Qt::ISODate).toStdString() << " list " << int(day);
        }

    // Expected lists written by hand, so that a mistake shared by the scan and the rebuild would
    // still show.
    struct Case {
        QDate today;
        CareDay day;
        QStringList orders;
    };
    const Case cases[] = {
        {QDate(2023, 12, 31), CareDay::Tomorrow, {"KH1"}},                 // born on any 1 January
        {QDate(2023, 12, 31), CareDay::NextMonth, {"KH2", "KH6", "KH1"}},  // January; the couple twice
        {QDate(2023, 12, 31), CareDay::Today, {"KH5"}},                    // a void order's bride
        {QDate(2024, 2, 29), CareDay::Today, {"KH3"}},                     // 29 February in a leap year
        {QDate(2023, 2, 28), CareDay::Tomorrow, {"KH8"}},                  // 1 March: not the 29 February bride
        {QDate(2023, 2, 10), CareDay::ThisMonth, {"KH3", "KH7"}},
        {QDate(2023, 1, 20), CareDay::NextMonth, {"KH3", "KH7"}},
    };
    // For 2023-12-31 and the next month the list is January: KH2 and KH6 on card C01, then KH1 on
    // card C05.
    for (const Case& c : cases) {
        RebuildBirthdayList(c.day, c.today);
        EXPECT_EQ(listed(BirthdayTable(c.day)), c.orders) << c.today.toString(Qt::ISODate).toStdString();
    }
    // The order without a birth date is in no list.
    for (CareDay day : kCareDays)
        EXPECT_FALSE(listed(BirthdayTable(day)).contains(QStringLiteral("KH4")));
}

// KH3 was born on 2000-02-29 and married on 2024-02-29, so on that day the one order lands in both
// of today's lists.
TEST_F(CareLists, ListsAreFilledByPositionFromTheOrder)
{
    RebuildBirthdayList(CareDay::Today, QDate(2024, 2, 29));
    const std::optional<Record> b = DM().firstOf(QStringLiteral("select * from [今天生日客户]"));
    // An ASSERT, because the optional is dereferenced right after.
    ASSERT_TRUE(b) << "today's birthday list is empty";
    // Whole rows are compared, so two columns filled in swapped order, such as the groom's and the
    // bride's phones, would be noticed.
    EXPECT_EQ(b->values(), (QVector<QVariant>{"C03", "KH3", "丙", "2000-02-29", "三郎", "KH3-男电", "KH3-男手", "KH3-女电",
                                              "KH3-女手", "KH3-地址", "KH3-单位"}));
    RebuildAnniversaryLists(QDate(2024, 2, 29));
    const std::optional<Record> a = DM().firstOf(QStringLiteral("select * from [今天婚庆名单]"));
    ASSERT_TRUE(a) << "today's anniversary list is empty";
    // This list starts with the customer number instead of the card number and carries the two
    // mobile numbers, the bride's first.
    EXPECT_EQ(a->values(), (QVector<QVariant>{"KH3", "SKH3", "C03", "丙", "三郎", "2024-02-29", "2000-02-29", "KH3-女手",
                                              "KH3-男手", "浪漫套系", "KH3-地址", "KH3-单位"}));
}

TEST_F(CareLists, AnniversaryListsHoldWhatTheScanGivesAllFourAtOnce)
{
    for (const QDate& today : {QDate(2024, 3, 1), QDate(2023, 12, 31), QDate(2024, 2, 28), QDate(2023, 2, 28)}) {
        // One call fills all the anniversary lists, while RebuildBirthdayList fills the one it is
        // given.
        RebuildAnniversaryLists(today);
        for (CareDay day : kCareDays)
            EXPECT_EQ(listed(AnniversaryTable(day)), scanned(QStringLiteral("结婚日期"), day, today))
                << today.toString(Qt::ISODate).toStdString() << " list " << int(day);
    }
    RebuildAnniversaryLists(QDate(2024, 3, 1));
    EXPECT_EQ(listed(QStringLiteral("今天婚庆名单")), (QStringList{"KH2", "KH6", "KH1"}));  // years never matter
    // KH5, married on 2 March, comes between the others because the card C04 lies between C01 and
    // C05.
    EXPECT_EQ(listed(QStringLiteral("本月婚庆名单")), (QStringList{"KH2", "KH6", "KH5", "KH1"}));
    EXPECT_EQ(listed(QStringLiteral("明天婚庆名单")), (QStringList{"KH5"}));
    // Tomorrow is 1 January and the next month is January, so KH8, married on 2020-01-01, must be
    // in both lists.
    RebuildAnniversaryLists(QDate(2023, 12, 31));
    EXPECT_EQ(listed(QStringLiteral("明天婚庆名单")), (QStringList{"KH8"}));
    EXPECT_EQ(listed(QStringLiteral("下月婚庆名单")), (QStringList{"KH8"}));

    // The first and the last year of all weddings count too; text that is no date is in no list.
    addOrder({"KH11", "C00", "壬", "九郎", "", "1999-03-01"});
    addOrder({"KH12", "C99", "癸", "十郎", "", "2035-03-31"});
    // Repeats the scan comparison after the orders have changed. `when` names the change in the
    // failure text, since all calls fail at the same line.
    const auto same = [&](const char* when) {
        for (const QDate& today : {QDate(2024, 3, 1), QDate(2024, 2, 29), QDate(2024, 3, 31)}) {
            RebuildAnniversaryLists(today);
            for (CareDay day : kCareDays)
                EXPECT_EQ(listed(AnniversaryTable(day)), scanned(QStringLiteral("结婚日期"), day, today))
                    << when << " " << today.toString(Qt::ISODate).toStdString() << " list " << int(day);
        }
    };
    same("first and last year");
    // The lists still stand as the last pass of `same` left them, for 2024-03-31, so this month is
    // March and holds both new weddings.
    EXPECT_TRUE(listed(QStringLiteral("本月婚庆名单")).contains(QStringLiteral("KH11")));
    EXPECT_TRUE(listed(QStringLiteral("本月婚庆名单")).contains(QStringLiteral("KH12")));
    db.exec(QStringLiteral("update [摄影流程] set [结婚日期]='未定' where [客户编号]='KH12'"));
    same("a wedding date that is no date");
    // The lists are full from the passes before, so empty ones show that a rebuild removes old
    // rows even when it has none to insert.
    db.exec(QStringLiteral("update [摄影流程] set [结婚日期]=null"));
    RebuildAnniversaryLists(QDate(2024, 3, 1));
    for (CareDay day : kCareDays)
        EXPECT_EQ(listed(AnniversaryTable(day)), QStringList()) << "no wedding dates at all";
}

// A rebuild must succeed as a whole or change nothing. Triggers make one insert fail, and the
// lists must afterwards be neither emptied nor half filled.
TEST_F(CareLists, AFailingRebuildLeavesTheListAsItWas)
{
    RebuildBirthdayList(CareDay::ThisMonth, QDate(2024, 2, 1));
    const QStringList before = listed(QStringLiteral("本月生日客户"));
    ASSERT_EQ(before, (QStringList{"KH3", "KH7"}));
    // The trigger refuses KH7, which comes after KH3 in card order, so the failure strikes when a
    // row has already been written.
    db.exec(QStringLiteral("create trigger [坏] before insert on [本月生日客户] when new.[女宾姓名]='己' "
                           "begin select raise(abort, '写不进去'); end"));
    EXPECT_THROW(RebuildBirthdayList(CareDay::ThisMonth, QDate(2025, 2, 1)), DbError);
    EXPECT_EQ(listed(QStringLiteral("本月生日客户")), before);

    RebuildAnniversaryLists(QDate(2024, 3, 1));
    db.exec(QStringLiteral("create trigger [坏2] before insert on [本月婚庆名单] when new.[女宾姓名]='乙' "
                           "begin select raise(abort, '写不进去'); end"));
    // The trigger sits on this month's list, but the check below reads today's: the lists are
    // rebuilt together, so a failure in one must leave the others intact.
    EXPECT_THROW(RebuildAnniversaryLists(QDate(2025, 3, 1)), DbError);
    EXPECT_EQ(listed(QStringLiteral("今天婚庆名单")), (QStringList{"KH2", "KH6", "KH1"}));
}

// ---------------------------------------------------------------- the birthday window

TEST_F(CareLists, BirthdayWindowOpensOnEmptyListsAndEachQueryRebuildsOnlyItsOwn)
{
    // Must come before the window opens and queries. On this day tomorrow lies in the next year.
    ui.pinClock(QDateTime(QDate(2023, 12, 31), QTime(9, 0)));
    RebuildBirthdayList(CareDay::ThisMonth, QDate(2024, 2, 1));  // left from an earlier opening
    inWindow<TkhsrForm>(QStringLiteral("TkhsrForm"), [&](TkhsrForm* f) {
        EXPECT_EQ(f->PageControl1->currentIndex(), 0);
        EXPECT_EQ(f->PageControl1->tabText(3), QStringLiteral("下个月过生日客户"));
        // The third grid is the one to watch: its table was filled just above, yet it must open
        // empty like the others.
        for (QTableView* g : {f->DBGrid1, f->DBGrid2, f->DBGrid3, f->DBGrid4}) {
            EXPECT_EQ(g->model()->rowCount(), 0);
            ASSERT_EQ(g->model()->columnCount(), 11);
            EXPECT_EQ(g->columnWidth(9), 150);
            EXPECT_EQ(g->columnWidth(10), 100);
        }
        f->BitBtn5->click();  // tomorrow
        f->BitBtn5->click();  // twice: the same list
        // The index follows the pages: 1 is tomorrow and 3 is the next month. A second click must
        // replace the rows, or KH1 would stand here twice.
        EXPECT_EQ(column(TkhsrForm::List(1), QStringLiteral("客户编号")), (QStringList{"KH1"}));
        EXPECT_EQ(f->DBGrid2->model()->rowCount(), 1);
        // KH5, born on 1990-12-31, would be in this grid if the click had rebuilt this month's
        // list too.
        EXPECT_EQ(f->DBGrid3->model()->rowCount(), 0) << "another page's list stays";
        f->BitBtn13->click();  // next month
        // The couple of KH2 and KH6 appears twice, since the list holds orders and not people.
        EXPECT_EQ(column(TkhsrForm::List(3), QStringLiteral("女宾姓名")), (QStringList{"乙", "乙", "甲"}));
        EXPECT_EQ(ui.messages.size(), 0u);
        f->BitBtn16->click();
        EXPECT_FALSE(f->isVisible());
    });
    EXPECT_FALSE(TkhsrForm::List(1).isOpen()) << "closing closes the lists";
    // The rows left from the earlier opening are gone from the table itself, not just from the
    // grid.
    EXPECT_EQ(listed(QStringLiteral("本月生日客户")), QStringList());
}

// The printouts are recorded in the order of the clicks: next month before its query, next month
// after it, and today without a query.
TEST_F(CareLists, BirthdayPrintoutOfThePageTitledAndWithEightColumns)
{
    ui.pinClock(QDateTime(QDate(2023, 12, 31), QTime(9, 0)));
    inWindow<TkhsrForm>(QStringLiteral("TkhsrForm"), [&](TkhsrForm* f) {
        f->BitBtn14->click();  // before any 查询: an empty list
        f->BitBtn13->click();
        f->BitBtn14->click();
        f->BitBtn2->click();
    });
    ASSERT_EQ(ui.printouts.size(), 3u);
    const Printout& empty = ui.printouts[0];
    EXPECT_EQ(empty.text(QStringLiteral("QRLabel1")), QStringLiteral("下月过生日客户"));
    EXPECT_TRUE(empty.bandRows().empty());
    // An empty list still gives one page.
    EXPECT_EQ(layOutPages(empty).size(), 1u);

    const Printout& next = ui.printouts[1];
    EXPECT_EQ(next.text(QStringLiteral("QRLabel1")), QStringLiteral("下月过生日客户"));
    EXPECT_EQ(next.title, QStringLiteral("下月过生日客户"));
    EXPECT_EQ(next.pageMm, QSizeF(210, 297));
    EXPECT_FALSE(next.landscape);
    EXPECT_EQ(next.marginsMm, QMarginsF(10, 10, 10, 10));
    QStringList headings;
    // Looks one number beyond the eight columns, so a ninth heading would end up in the list and
    // fail the comparison.
    for (int i = 1; i <= 9; ++i)
        if (next.has(QStringLiteral("ColumnHeader%1").arg(i)))
            headings << next.text(QStringLiteral("ColumnHeader%1").arg(i));
    EXPECT_EQ(headings, (QStringList{"会员卡号", "女宾姓名", "生日日期", "男宾姓名", "男宾电话", "女宾电话", "女宾手机", "通信地址"}));
    EXPECT_NEAR(next.find(QStringLiteral("DetailBox1"))->mm.width(), 21.2, 0.01);
    EXPECT_NEAR(next.find(QStringLiteral("DetailBox8"))->mm.width(), 39.7, 0.01);
    const std::vector<QStringList> rows = next.bandRows();
    ASSERT_EQ(rows.size(), 3u);
    // KH1 is last because of card C05. Of the grid's eleven columns the paper leaves out the
    // customer number, the groom's mobile and the workplace.
    EXPECT_EQ(rows[2], (QStringList{"C05", "甲", "2000-01-01", "一郎", "KH1-男电", "KH1-女电", "KH1-女手", "KH1-地址"}));
    EXPECT_EQ(ui.printouts[2].text(QStringLiteral("QRLabel1")), QStringLiteral("今天过生日客户"));
}

TEST_F(CareLists, BirthdayExportWritesTheShownListAsCsv)
{
    ui.pinClock(QDateTime(QDate(2023, 12, 31), QTime(9, 0)));
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("生日"));
    // The answer for the file dialog, given without an extension. The export adds .csv itself, as
    // the path opened below shows.
    ui.files = {file};
    inWindow<TkhsrForm>(QStringLiteral("TkhsrForm"), [&](TkhsrForm* f) {
        // Today's list must be queried before the export. On 31 December it holds KH5 alone, hence
        // two lines with the headings.
        f->BitBtn1->click();
        f->BitBtn3->click();
    });
    QFile csv(file + QStringLiteral(".csv"));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    // Lines end in CR LF. Empty parts are skipped, so the line end after the last row does not
    // count as a line.
    const QStringList lines = QString::fromUtf8(csv.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2);
    // Compares the end of the line, which leaves room for something before the first heading, such
    // as a byte order mark.
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral("会员卡号,客户编号,女宾姓名,生日日期,男宾姓名,男宾电话,男宾手机,女宾电话,女宾手机,通信地址,工作单位")));
    EXPECT_EQ(lines[1], QStringLiteral("C04,KH5,戊,1990-12-31,五郎,KH5-男电,KH5-男手,KH5-女电,KH5-女手,KH5-地址,KH5-单位"));
    EXPECT_EQ(ui.lastText(), QStringLiteral("导出完毕！"));
}

TEST_F(CareLists, BirthdayQueryThatFailsSaysSoAndKeepsTheList)
{
    ui.pinClock(QDateTime(QDate(2024, 2, 1), QTime(9, 0)));
    inWindow<TkhsrForm>(QStringLiteral("TkhsrForm"), [&](TkhsrForm* f) {
        f->BitBtn9->click();
        ASSERT_EQ(f->DBGrid3->model()->rowCount(), 2);
        // Born in February and last in card order, so the rebuild writes KH3 and KH7 again before
        // the trigger stops it at this bride.
        addOrder({"KH9", "C08", "辛", "八郎", "1999-02-02", ""});
        db.exec(QStringLiteral("create trigger [坏] before insert on [本月生日客户] when new.[女宾姓名]='辛' "
                               "begin select raise(abort, '写不进去'); end"));
        f->BitBtn9->click();
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].icon, Icon::Error);
        // A successful query would show three rows. The grid and the table must both be back at
        // the two from before.
        EXPECT_EQ(f->DBGrid3->model()->rowCount(), 2);
        EXPECT_EQ(listed(QStringLiteral("本月生日客户")), (QStringList{"KH3", "KH7"}));
    });
}

// ---------------------------------------------------------------- the anniversary window

TEST_F(CareLists, AnniversaryWindowRebuildsAtOpeningAndSearchesByNameAndDate)
{
    // The characters 山 and 丫 occur in no other name of the orders, so searching for either must
    // find this couple alone.
    addOrder({"KH10", "C09", "王小丫", "张大山", "", "2024-03-01"});
    ui.pinClock(QDateTime(QDate(2024, 3, 1), QTime(9, 0)));
    // A row no order stands behind. It must vanish when the window opens, because opening rebuilds
    // the lists.
    db.exec(QStringLiteral("insert into [下月婚庆名单] ([客户编号]) values ('旧的')"));
    inWindow<TjhznForm>(QStringLiteral("TjhznForm"), [&](TjhznForm* f) {
        // The four lists and the two searches.
        EXPECT_EQ(f->PageControl1->count(), 6);
        EXPECT_EQ(f->PageControl1->currentIndex(), 0);
        EXPECT_EQ(f->PageControl1->tabText(0), QStringLiteral("今天婚庆明单"));
        EXPECT_EQ(f->PageControl1->tabText(2), QStringLiteral("本月婚庆明单"));
        // A wedding of 2019-03-01 in the today and this-month lists.
        EXPECT_EQ(column(TjhznForm::List(0), QStringLiteral("客户编号")), (QStringList{"KH2", "KH6", "KH1", "KH10"}));
        EXPECT_EQ(column(TjhznForm::List(2), QStringLiteral("客户编号")), (QStringList{"KH2", "KH6", "KH5", "KH1", "KH10"}));
        EXPECT_EQ(column(TjhznForm::List(3), QStringLiteral("客户编号")), QStringList()) << "rebuilt, the stale row gone";
        for (QTableView* g : {f->DBGrid1, f->DBGrid5, f->DBGrid6}) {
            ASSERT_EQ(g->model()->columnCount(), 12);
            EXPECT_EQ(g->columnWidth(10), 150);
        }
        // The date search opens on this month up to today: weddings dated 2024-03-01 only.
        EXPECT_EQ(f->DateEdit1->text(), QStringLiteral("2024-03-01"));
        // Both dates agree because today is itself the first of the month.
        EXPECT_EQ(f->DateEdit2->text(), QStringLiteral("2024-03-01"));
        // Here the year does count: KH1, married on 2019-03-01, is in today's list but not in this
        // search.
        EXPECT_EQ(column(DM().ADODS_hqrqcx, QStringLiteral("客户编号")), (QStringList{"KH2", "KH6", "KH10"}));
        // The name search holds every order, also one without a wedding date.
        EXPECT_EQ(f->DBGrid5->model()->rowCount(), 9);
        EXPECT_EQ(f->Edit1->text(), QString());

        // One character finds the name in either the groom's or the bride's name; blanks show all.
        typeText(f->Edit1, QStringLiteral(" 山 "));
        f->BitBtn14->click();
        EXPECT_EQ(column(DM().ADODS_hqkhcx, QStringLiteral("客户编号")), (QStringList{"KH10"}));
        f->Edit1->setText(QStringLiteral("丫"));
        f->BitBtn14->click();
        EXPECT_EQ(column(DM().ADODS_hqkhcx, QStringLiteral("客户编号")), (QStringList{"KH10"}));
        f->Edit1->setText(QStringLiteral("郎"));
        f->BitBtn14->click();
        // The eight grooms of SetUp all have this character in their names, KH10's groom does not:
        // 8 of 9 orders.
        EXPECT_EQ(f->DBGrid5->model()->rowCount(), 8);
        f->Edit1->setText(QStringLiteral("'*"));
        f->BitBtn14->click();
        EXPECT_EQ(f->DBGrid5->model()->rowCount(), 0) << "quote and wildcard are plain characters";
        f->Edit1->setText(QStringLiteral("   "));
        f->BitBtn14->click();
        EXPECT_EQ(f->DBGrid5->model()->rowCount(), 9);

        // The date search compares whole dates; printing prints only its rows.
        f->DateEdit1->setDate(QDate(2024, 2, 29));
        f->BitBtn16->click();
        // KH3 leads although its card C03 comes after C01, so the earlier wedding date goes before
        // the card number here.
        EXPECT_EQ(column(DM().ADODS_hqrqcx, QStringLiteral("客户编号")), (QStringList{"KH3", "KH2", "KH6", "KH10"}));
        f->BitBtn17->click();
        f->DateEdit1->setDate(QDate(2024, 3, 2));  // after the last day: nothing
        f->BitBtn16->click();
        EXPECT_EQ(f->DBGrid6->model()->rowCount(), 0);
        f->DateEdit1->clear();
        f->BitBtn16->click();
        // Refused with a message, as an empty date gives no period to search.
        EXPECT_EQ(ui.lastText(), QStringLiteral("查询日期不能为空！"));
        f->BitBtn1->click();  // today's list
        f->BitBtn19->click();
    });
    // The search list and today's list, in the order of the clicks.
    ASSERT_EQ(ui.printouts.size(), 2u);
    const Printout& search = ui.printouts[0];
    EXPECT_EQ(search.text(QStringLiteral("QRLabel1")), QStringLiteral("婚庆客户查询名单"));
    const std::vector<QStringList> rows = search.bandRows();
    // Printed while the search held four rows. The later, empty search must not alter a printout
    // already made.
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0], (QStringList{"KH3", "C03", "丙", "三郎", "2024-02-29", "KH3-女手", "KH3-男手", "KH3-地址"}));
    const Printout& today = ui.printouts[1];
    EXPECT_EQ(today.text(QStringLiteral("QRLabel1")), QStringLiteral("今天婚庆名单"));
    EXPECT_EQ(today.bandRows().size(), 4u);
    QStringList headings;
    for (int i = 1; i <= 8; ++i)
        headings << today.text(QStringLiteral("ColumnHeader%1").arg(i));
    EXPECT_EQ(headings, (QStringList{"客户编号", "会员卡号", "女宾姓名", "男宾姓名", "结婚日期", "女宾电话", "男宾电话", "通信地址"}));
    EXPECT_FALSE(DM().ADODS_hqrqcx.isOpen());
    // These datasets outlive the window, so a filter left on would still narrow the next opening.
    EXPECT_FALSE(DM().ADODS_hqrqcx.filtered());
    EXPECT_FALSE(DM().ADODS_hqkhcx.filtered());

    // The next opening starts both searches afresh.
    inWindow<TjhznForm>(QStringLiteral("TjhznForm"), [&](TjhznForm* f) {
        EXPECT_EQ(f->DBGrid5->model()->rowCount(), 9);
        EXPECT_EQ(f->DateEdit1->text(), QStringLiteral("2024-03-01"));
        // The last search had found nothing. Three rows show that the period was reset and the
        // search run anew.
        EXPECT_EQ(f->DBGrid6->model()->rowCount(), 3);
    });
}

TEST_F(CareLists, DesignedPrintoutsAreTitledAsDesigned)
{
    // Taken straight from the two report forms, without a window or data, so these are the titles
    // before a list name replaces them.
    EXPECT_EQ(TkhsrmdreportForm::QuickRep1().text(QStringLiteral("QRLabel1")), QStringLiteral("客户生日名单"));
    EXPECT_EQ(ThqmdreportForm::QuickRep1().text(QStringLiteral("QRLabel1")), QStringLiteral("婚 庆 名 单"));
    // Built without rows, as the title and the column headings do not depend on them.
    const Printout p = AnniversaryListPrintout(QStringLiteral("本月婚庆名单"), {});
    EXPECT_EQ(p.title, QStringLiteral("本月婚庆名单"));
    double right = 0;
    for (int i = 1; i <= 8; ++i) {
        const PrintItem* cell = p.find(QStringLiteral("HeaderBox%1").arg(i));
        ASSERT_NE(cell, nullptr);
        // Keeps the right edge that reaches furthest, so the order of the boxes does not matter.
        right = std::max(right, cell->mm.right());
    }
    // The 0.01 mm allows for rounding when the column widths are added up.
    EXPECT_LE(right, p.printableMm().width() + 0.01) << "the eight columns fit the A4 width";
}

} // namespace
} // namespace pelm::test
