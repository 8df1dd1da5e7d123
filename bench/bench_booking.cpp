// Times one booking save (order, production-step row, deposit, goods lines, member check, all in one
// transaction) against one bare commit of a single row, on the same connection to the same file:
//   pelm_bench_booking <db.zpd> [runs]
// The bookings it makes are deleted again at the end, so the file can be used for the next run.
#include "BenchKit.h"
#include "BookingNumbers.h"
#include "BookingSave.h"
#include "DatabaseSetup.h"
#include "DbError.h"
#include "PelmarDM.h"

#include <QFileInfo>
#include <algorithm>
#include <cstdio>
#include <vector>
#include <sqlite3.h>

namespace {

using bench::Clock;
using bench::msSince;
using bench::Runs;

// Turns a failing statement into a DbError carrying SQLite's message. Result rows, if there are
// any, are dropped, since no callback is passed.
void exec(sqlite3* db, const char* sql)
{
    char* message = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) != SQLITE_OK) {
        // Copied into a QString before sqlite3_free releases the buffer, which belongs to SQLite's
        // allocator. The pointer can still be null after an error, hence the "?".
        const QString text = QString::fromUtf8(message ? message : "?");
        sqlite3_free(message);
        throw pelm::DbError(text);
    }
}

// One row into the payment ledger and its commit, by bare SQLite calls: the least a save can cost.
void bareCommit(sqlite3* db, int i)
{
    exec(db, "BEGIN");
    sqlite3_stmt* st = nullptr;
    // Only the card and the customer number are bound; the other columns are literals, so each
    // round writes the same row apart from its card.
    const char* sql = "insert into [交款明细] ([会员编号],[客户编号],[交款项目],[金额],[交款时间],[门市人员],[业绩项目],[操作人员]) "
                      "values (?,?,'预约收款',50000,'2026-06-15','王芳','一次业绩','超级用户')";
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK)
        throw pelm::DbError(QString::fromUtf8(sqlite3_errmsg(db)));
    const QByteArray card = QStringLiteral("BENCHBARE%1").arg(i).toUtf8();
    sqlite3_bind_text(st, 1, card.constData(), card.size(), SQLITE_TRANSIENT);
    // The constant customer number marks every bare row, so that run() can delete them all with
    // one condition at the end.
    sqlite3_bind_text(st, 2, "BENCH", -1, SQLITE_STATIC);
    const int rc = sqlite3_step(st);
    // Finalized before rc is looked at, so the statement is released on the failing path too and
    // is no longer open when COMMIT runs.
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE)
        throw pelm::DbError(QString::fromUtf8(sqlite3_errmsg(db)));
    // The commit belongs to the timed work: this is where the changed pages go to the file, the
    // cost a booking save is compared with.
    exec(db, "COMMIT");
}

// The work tables as the booking window leaves them: a package's goods, one of them replaced, two extra lines.
void fillWorkTables(pelm::TpelmarDMForm& dm)
{
    for (const char* table : {"临时销售套系商品", "临时替换商品", "临时增加商品"})
        dm.exec(QStringLiteral("delete from [%1]").arg(QString::fromUtf8(table)));
    // Twelve goods give the 9+1+2 lines named in the report: indexes 0 to 8 go to the package, 9
    // to the replacement, 10 and 11 to the extras. A file with fewer goods gets fewer lines, the
    // extras missing first.
    const auto goods = dm.allOf(QStringLiteral("select [商品编号],[商品名称],[卖价] from [商品信息] order by [编号] limit 12"));
    const QString at = QStringLiteral("2026-06-15 10:00:00");
    for (size_t i = 0; i < goods.size(); ++i) {
        const pelm::Record& g = goods[i];
        const QString code = g.text(QStringLiteral("商品编号"));
        const QString name = g.text(QStringLiteral("商品名称"));
        if (i < 9)
            dm.insert(QStringLiteral("临时销售套系商品"), {{QStringLiteral("当前时间"), at}, {QStringLiteral("商品名称"), name},
                                                          {QStringLiteral("数量"), 1}, {QStringLiteral("商品编号"), code}, {QStringLiteral("出库"), false}});
        else if (i == 9)
            dm.insert(QStringLiteral("临时替换商品"), {{QStringLiteral("当前时间"), at}, {QStringLiteral("商品名称"), name},
                                                      {QStringLiteral("单价"), g.money(QStringLiteral("卖价"))}, {QStringLiteral("数量"), 1},
                                                      {QStringLiteral("商品编号"), code}});
        else
            dm.insert(QStringLiteral("临时增加商品"), {{QStringLiteral("当前时间"), at}, {QStringLiteral("商品名称"), name},
                                                      {QStringLiteral("单价"), g.money(QStringLiteral("卖价"))}, {QStringLiteral("数量"), 2},
                                                      {QStringLiteral("服务人员"), QStringLiteral("王芳")}, {QStringLiteral("商品编号"), code},
                                                      {QStringLiteral("出库"), false}});
    }
}

int run(const QString& path, int runs)
{
    pelm::TpelmarDMForm dm;
    dm.mainADOC.setDatabase(path, pelm::defaultDatabasePassword());
    dm.mainADOC.open();
    // The bare side borrows the program's own connection, so both sides share its page cache and
    // settings. The handle is taken after open().
    sqlite3* db = dm.mainADOC.handle();
    std::printf("%s: %.0f photo orders, %.0f payments, %.0f package lines\n", qPrintable(path),
                dm.sum(QStringLiteral("select count(*) from [摄影流程]")), dm.sum(QStringLiteral("select count(*) from [交款明细]")),
                dm.sum(QStringLiteral("select count(*) from [摄影套系商品]")));
    // Filled once and outside the timing; the rounds below do not refill the tables.
    fillWorkTables(dm);

    // One booking serves all rounds; only its card changes from round to round.
    pelm::Booking b;
    b.manualNo = QStringLiteral("B-1");
    b.groom = QStringLiteral("张伟");
    b.bride = QStringLiteral("李娜");
    b.package = QStringLiteral("基准套系");
    b.packagePrice = pelm::Money::fromYuan(3980);
    b.discount = pelm::Money::fromYuan(200);
    b.deposit = pelm::Money::fromYuan(1000);
    b.bookedOn = QDate(2026, 6, 15);
    b.shootOn = QDate(2026, 7, 1);
    b.photoCount = QStringLiteral("30");
    b.department = QStringLiteral("门市部");
    b.staff = QStringLiteral("王芳");
    b.operatorName = QStringLiteral("超级用户");

    QStringList made;
    Runs save, bare, number;
    // The first of each warms the statements and the page cache; it is not counted.
    for (int i = 0; i <= runs; ++i) {
        // The number is asked for and timed on its own, ahead of the save. Asking must not use the
        // number up, because the save right after it has to arrive at the same one.
        auto t0 = Clock::now();
        const QString next = pelm::NextBookingNumber();
        const double numberMs = msSince(t0);

        // A new card each round, BENCHCARD0, BENCHCARD1 and so on. The clean-up finds the member
        // rows by this prefix, so the two must change together.
        b.card = QStringLiteral("BENCHCARD%1").arg(i);
        t0 = Clock::now();
        const pelm::BookingSaved saved = pelm::SaveBooking(b);
        const double saveMs = msSince(t0);
        // Kept for the warm-up round as well, since its booking also has to be deleted.
        made << saved.customerNo;
        if (saved.customerNo != next)
            throw pelm::DbError(QStringLiteral("the save took %1, the number rule gave %2").arg(saved.customerNo, next));

        // The bare commit is timed in the same round as the save, so a slow spell of the machine
        // tends to touch both sides and not just one.
        t0 = Clock::now();
        bareCommit(db, i);
        const double bareMs = msSince(t0);
        if (i > 0) {
            save.ms.push_back(saveMs);
            bare.ms.push_back(bareMs);
            number.ms.push_back(numberMs);
        }
    }

    // Take the bookings out again: the file is as it was, but for its free pages.
    {
        // All removals share one transaction and so one commit, instead of one for each delete.
        pelm::Transaction tx(dm.mainADOC);
        for (const QString& no : made)
            for (const char* table : {"摄影流程", "客户状态", "交款明细", "摄影套系商品", "摄影替换商品", "摄影增加商品"})
                dm.remove(QString::fromUtf8(table), {{QStringLiteral("客户编号"), no}});
        dm.remove(QStringLiteral("交款明细"), {{QStringLiteral("客户编号"), QStringLiteral("BENCH")}});
        // BENCHCARD is nine characters long, which is why substr takes nine; a longer prefix needs
        // a larger count here.
        dm.exec(QStringLiteral("delete from [贵宾信息] where substr([会员卡号],1,9)='BENCHCARD'"));
        for (const char* table : {"临时销售套系商品", "临时替换商品", "临时增加商品"})
            dm.exec(QStringLiteral("delete from [%1]").arg(QString::fromUtf8(table)));
        tx.commit();
    }

    // The limit is judged on the best times, which outside disturbance affects least; the median
    // ratio is only printed. A best save of 9 ms against a bare 0.8 ms gives 11.25x, is marked
    // OVER 10x and makes the program return 1, while exactly 10 still passes.
    const double ratio = save.best() / bare.best();
    std::printf("%-46s %10s %10s\n", "operation", "best ms", "median ms");
    std::printf("%-46s %10.3f %10.3f\n", "next customer number (KH, three tables)", number.best(), number.median());
    std::printf("%-46s %10.3f %10.3f\n", "booking save (9+1+2 goods lines, deposit, VIP)", save.best(), save.median());
    std::printf("%-46s %10.3f %10.3f\n", "bare commit of one payment row", bare.best(), bare.median());
    std::printf("booking save / bare commit: %.2fx (best), %.2fx (median)%s\n", ratio, save.median() / bare.median(),
                ratio > 10 ? "  OVER 10x" : "");
    std::printf("(%d runs each, after one unrecorded warm-up run)\n", runs);
    return ratio > 10 ? 1 : 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: pelm_bench_booking <db.zpd> [runs]\n");
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    if (!QFileInfo(path).isFile()) {
        std::fprintf(stderr, "pelm_bench_booking: no such file %s (make it with pelm_bench_generate)\n", argv[1]);
        return 2;
    }
    // Line buffering shows each row as soon as it is printed, even when the output goes to a pipe
    // or a file.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    // atoi gives 0 for text that is no number, and max lifts that to 1. At least one round is thus
    // recorded after the warm-up, which best() and median() need because they read from a
    // non-empty list.
    const int runs = argc == 3 ? std::max(1, std::atoi(argv[2])) : 15;
    try {
        return run(path, runs);
    } catch (const pelm::UserError& e) {
        std::fprintf(stderr, "pelm_bench_booking: %s\n", qPrintable(e.message()));
        return 1;
    }
}
