#include "CalendarFixture.h"
#include "DbError.h"
#include "GridKit.h"
#include "ShopCalendar.h"

namespace pelm::test {
namespace {

using ShopCalendar = CalendarTest;

TEST_F(ShopCalendar, AMonthIsEveryOneOfItsDaysInOrder)
{
    struct Case {
        int year, month, days;
        const char* first;
        const char* last;
    };
    const Case cases[] = {
        {2024, 2, 29, "2024-02-01", "2024-02-29"},
        {2023, 2, 28, "2023-02-01", "2023-02-28"},
        {2023, 12, 31, "2023-12-01", "2023-12-31"},
        {2024, 4, 30, "2024-04-01", "2024-04-30"},
    };
    for (const Case& c : cases) {
        for (int round = 0; round < 2; ++round) {  // built again, the month is not doubled
            EXPECT_EQ(RebuildShopCalendar(c.year, c.month), c.days);
            const QStringList days = calendarDays();
            ASSERT_EQ(days.size(), c.days) << c.year << "-" << c.month;
            EXPECT_EQ(days.first(), QString::fromUtf8(c.first));
            EXPECT_EQ(days.last(), QString::fromUtf8(c.last));
            QStringList sorted = days;
            sorted.sort();
            EXPECT_EQ(days, sorted);
        }
    }
    EXPECT_EQ(ShopCalendarKeyDate(QStringLiteral("2024-02-29")), QDate(2024, 2, 29));
    EXPECT_FALSE(ShopCalendarKeyDate(QStringLiteral("2023-02-29")).isValid());
}

TEST_F(ShopCalendar, CountsAndListsTakeOnlyOpenOrdersOfTheDay)
{
    const auto day = [](const char* d) { return QVariant(QString::fromUtf8(d)); };
    // Photo orders: open ones count on each step's day; picked up or cancelled (kept void) never.
    addPhotoOrder("KH1", "C1", {{"拍照时间", day("2024-03-05")}, {"选片时间", day("2024-03-12")}, {"取件时间", day("2024-03-20")}});
    addPhotoOrder("KH2", "C2", {{"拍照时间", day("2024-03-05")}, {"取件", true}});
    addPhotoOrder("KH3", "C3", {{"拍照时间", day("2024-03-05")}, {"预约", false}});
    addPhotoOrder("KH4", "C4", {{"选片时间", day("2024-03-12")}, {"取件时间", day("2024-03-05")}});
    // Make-ups: the day's bounds both included; one paid in full (also 0.10 + 0.20 of 0.30) never.
    addMakeUp("XN1", "2024-03-05 23:59:59", 500, 100);
    addMakeUp("XN2", "2024-03-06 00:00:00", 500, 100, 100);
    addMakeUp("XN3", "2024-03-05 10:00:00", 500, 200, 300);
    addMakeUp("XN4", "2024-03-05 08:00:00", 0.3, 0.1, 0.2);
    // Dress orders: a rental not returned counts on its try-on day; a sale and a returned rental never.
    addDressOrder("ZS1", "2024-03-05", QStringLiteral("出租"), false);
    addDressOrder("ZS2", "2024-03-05", QStringLiteral("出售"), false);
    addDressOrder("ZS3", "2024-03-05", QStringLiteral("出租"), true);
    addDressOrder("ZS4", "2024-03-06", QStringLiteral("出租"), false);

    RebuildShopCalendar(2024, 3);
    EXPECT_EQ(countsOn("2024-03-05"), (QList<int>{1, 0, 1, 1, 1}));
    EXPECT_EQ(countsOn("2024-03-06"), (QList<int>{0, 0, 0, 1, 1}));
    EXPECT_EQ(countsOn("2024-03-12"), (QList<int>{0, 2, 0, 0, 0}));
    EXPECT_EQ(countsOn("2024-03-20"), (QList<int>{0, 0, 1, 0, 0}));
    // The lists of a day hold the orders the counts stand for.
    OpenShopCalendarLists(QDate(2024, 3, 5));
    EXPECT_EQ(column(ShopCalendarList(0), "客户编号"), QStringList{"KH1"});
    EXPECT_EQ(column(ShopCalendarList(0), "拍照日期"), QStringList{"2024-03-05"});
    EXPECT_TRUE(ShopCalendarList(1).isEmpty());
    EXPECT_EQ(column(ShopCalendarList(2), "会员编号"), QStringList{"C4"});
    EXPECT_EQ(column(ShopCalendarList(3), "客户编号"), QStringList{"XN1"});
    EXPECT_EQ(column(ShopCalendarList(4), "客户编号"), QStringList{"ZS1"});
    OpenShopCalendarLists(emptyGridSentinelDate());
    for (int list = 0; list < kShopCalendarLists; ++list) {
        EXPECT_TRUE(ShopCalendarList(list).isOpen());
        EXPECT_TRUE(ShopCalendarList(list).isEmpty()) << list;
    }

    // Picked up since: the order counts on none of its days, past ones included.
    DM().update(QStringLiteral("摄影流程"), {{QStringLiteral("取件"), true}}, {{QStringLiteral("客户编号"), QStringLiteral("KH1")}});
    RebuildShopCalendar(2024, 3);
    EXPECT_EQ(countsOn("2024-03-05"), (QList<int>{0, 0, 1, 1, 1}));
    EXPECT_EQ(countsOn("2024-03-12"), (QList<int>{0, 1, 0, 0, 0}));
    EXPECT_EQ(countsOn("2024-03-20"), (QList<int>{0, 0, 0, 0, 0}));
}

TEST_F(ShopCalendar, AMonthLandsWholeOrTheTableStaysAsItWas)
{
    RebuildShopCalendar(2024, 2);
    const QStringList february = calendarDays();
    ASSERT_EQ(february.size(), 29);

    // A month no date can carry is refused before anything is written.
    const std::pair<int, int> refused[] = {{0, 3}, {10000, 1}, {2024, 0}, {2024, 13}};
    for (const auto& [year, month] : refused) {
        const Check r = CheckShopCalendarMonth(year, month);
        ASSERT_TRUE(r.has_value()) << year << "-" << month;
        EXPECT_EQ(r->message, QStringLiteral("查询月份不是有效的日期！"));
        EXPECT_EQ(r->focus, QStringLiteral("RxSpinEdit1"));
        EXPECT_THROW(RebuildShopCalendar(year, month), UserError);
        EXPECT_EQ(calendarDays(), february);
    }

    // A day that cannot be written halfway through the month: none of the month lands.
    DM().exec(QStringLiteral("create temp trigger [stop_mid_month] before insert on [门市日历] "
                             "when new.[日期项目]='2024-03-15' begin select raise(abort, 'disk full'); end"));
    EXPECT_ANY_THROW(RebuildShopCalendar(2024, 3));
    DM().exec(QStringLiteral("drop trigger [stop_mid_month]"));
    EXPECT_EQ(calendarDays(), february);

    EmptyShopCalendar();
    EXPECT_TRUE(calendarDays().isEmpty());
}

} // namespace
} // namespace pelm::test
