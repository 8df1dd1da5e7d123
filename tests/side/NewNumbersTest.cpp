#include "BookingSave.h"
#include "DressOrders.h"
#include "PelmarDM.h"
#include "Session.h"
#include "Yuan.h"
#include "SingleItemOrders.h"
#include "TestDb.h"
#include "TwinOrders.h"

#include <functional>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace pelm::test {
namespace {

// Another writer of the same file, on a connection of its own, holding an order it has not committed.
// When the program's connection has to wait for the file, the other writer commits and lets it in.
struct OtherWriter {
    Connection conn;
    int waits = 0;

    static int letIn(void* self, int)
    {
        auto* w = static_cast<OtherWriter*>(self);
        if (++w->waits > 1)
            return 0;  // it should have been let in the first time
        try {
            w->conn.commit();
        } catch (...) {
            return 0;  // no exception through the engine's frames
        }
        return 1;
    }
};

struct Business {
    const char* name;
    QString table;
    QString prefix;
    std::function<QString()> saveNew;  // a new order, returning its number
};

Business booking()
{
    return {"booking", QStringLiteral("摄影流程"), QStringLiteral("KH"), [] {
                Booking b;
                b.card = QStringLiteral("A001");
                b.groom = QStringLiteral("张伟");
                b.bride = QStringLiteral("李娜");
                b.package = QStringLiteral("经典套系");
                b.packagePrice = yuan(3000);
                b.bookedOn = QDate(2026, 6, 15);
                b.department = QStringLiteral("门市部");
                b.staff = QStringLiteral("王芳");
                b.deposit = yuan(500);
                b.operatorName = kSuperUser;
                return SaveBooking(b).customerNo;
            }};
}

Business dress()
{
    return {"dress", DressOrderText::Table, DressOrderText::Prefix, [] {
                DressOrderPage p;
                p.groomName = QStringLiteral("张伟");
                p.brideName = QStringLiteral("李娜");
                p.state = DressOrderText::Rental;
                p.dressCode = QStringLiteral("A01");
                p.pickupDate = QStringLiteral("2026-06-15");
                p.pickupTime = QStringLiteral("08:00:00");
                p.price = yuan(300);
                p.first = yuan(100);
                p.counterStaff = QStringLiteral("王芳");
                return SaveDressOrder(p, true);
            }};
}

Business twin(const char* name, const TwinConfig& c)
{
    return {name, c.table, c.prefix, [&c] {
                TwinOrderPage p;
                p.groomName = QStringLiteral("张伟");
                p.brideName = QStringLiteral("李娜");
                p.bookingDate = QStringLiteral("2026-06-15");
                p.appointmentDate = QStringLiteral("2026-06-20");
                p.appointmentTime = QStringLiteral("14:30:00");
                p.price = yuan(1000);
                p.deposit = yuan(200);
                p.artist = QStringLiteral("王芳");
                return SaveTwinOrder(c, p, true, QString());
            }};
}

Business singleItem()
{
    return {"single item", QStringLiteral("单项收入"), QStringLiteral("LW"), [] {
                SingleItemPage p;
                p.name = QStringLiteral("刘洋");
                p.staff = QStringLiteral("王芳");
                p.depositDate = QStringLiteral("2026-06-14");
                p.pickupDate = QStringLiteral("2026-06-20");
                p.receivable = yuan(50);
                p.deposit = yuan(20);
                return SaveSingleItemOrder(p, {{QStringLiteral("F01"), QStringLiteral("放大12寸"), yuan(25), 2, QStringLiteral("赵敏")}},
                                           true, QString());
            }};
}

// Two writers of one file never take one customer number: a save reads the next number only once the
// file is its own to write, so an order the other writer stored meanwhile is counted.
TEST(NewCustomerNumbers, ASaveThatWaitedForTheFileTakesTheNumberAfterTheOtherWritersOrder)
{
    TestDb db;
    CurrentOperator = kSuperUser;
    const Business cases[] = {booking(), dress(), twin("videography", VideographyConfig()), twin("make-up", MakeUpConfig()),
                              singleItem()};
    for (const Business& c : cases) {
        SCOPED_TRACE(c.name);
        const QString first = c.saveNew();  // a file with one order already
        ASSERT_EQ(first, c.prefix + QLatin1Char('1'));

        OtherWriter other;
        other.conn.setDatabase(db.path(), TestDb::password());
        other.conn.begin();
        other.conn.execScript(QStringLiteral("insert into [%1] ([客户编号]) values ('%2')").arg(c.table, c.prefix + QLatin1Char('2')));
        sqlite3_busy_handler(db.conn().handle(), &OtherWriter::letIn, &other);
        std::optional<QString> taken;
        try {
            taken = c.saveNew();
        } catch (const DbError& e) {
            ADD_FAILURE() << e.message().toStdString();
        }
        sqlite3_busy_timeout(db.conn().handle(), 3000);

        EXPECT_EQ(other.waits, 1) << "the save began its write while the other writer held the file";
        EXPECT_EQ(taken, c.prefix + QLatin1Char('3'));
        EXPECT_EQ(db.number(QStringLiteral("select count(*) from [%1] group by [客户编号] order by count(*) desc limit 1").arg(c.table)), 1)
            << "a number held twice";
    }
    CurrentOperator.clear();
}

} // namespace
} // namespace pelm::test
