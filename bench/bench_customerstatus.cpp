// Times the customer status window and the consumption history on a big database:
// pelm_bench_customerstatus <db.zpd> [runs]
// The status window's opening (every booked order read afresh, as after a day's work: a work-table row
// written and removed before each run, outside the timing), its searches, and the consumption
// history of cards spread over the file (the card's open order found, the three lists read, the two
// sums), each checked against plain reads of the same rows. No row of the file is changed.
#include "BenchKit.h"
#include "ConsumptionHistory.h"
#include "CustomerStatus.h"
#include "DatabaseSetup.h"
#include "KhxfmxForm.h"
#include "KhztForm.h"
#include "PelmarDM.h"
#include "Ui.h"
#include "Values.h"
#include "WindowRegistry.h"

#include <QLineEdit>
#include <QRadioButton>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

using bench::measure;
using bench::Runs;
const bench::Check check("the window and the plain read");

// This program's own row: two decimals and the limit on the median.
void report(const char* what, const Runs& r, long long rows, double limitMs)
{
    std::printf("%-46s %9.2f %9.2f %9.2f %9lld %7.0f  %s\n", what, r.best(), r.median(), r.worst(), rows, limitMs,
                r.median() <= limitMs ? "ok" : "OVER");
}

int run(const QString& path, int runs)
{
    pelm::TpelmarDMForm dm;
    dm.mainADOC.setDatabase(path, pelm::defaultDatabasePassword());
    dm.mainADOC.open();
    bench::NoDialogs quiet;
    pelm::ui::setDriver(&quiet);

    const long long booked = static_cast<long long>(dm.sum(QStringLiteral("select count(*) from [摄影流程] where [预约]<>0")));
    std::printf("%s: %lld booked photo orders, %lld payments, %d runs each\n", qPrintable(path), booked,
                static_cast<long long>(dm.sum(QStringLiteral("select count(*) from [交款明细]"))), runs);
    std::printf("%-46s %9s %9s %9s %9s %7s\n", "operation", "best ms", "median", "worst", "rows", "limit");

    // ---- the status window: its opener's preparation after something was written
    pelm::TkhztForm* status = pelm::khztForm();
    const auto somethingWritten = [&] {
        dm.insert(QStringLiteral("临时增加商品"), {{QStringLiteral("商品名称"), QStringLiteral("bench")}});
        dm.remove(QStringLiteral("临时增加商品"), {{QStringLiteral("商品名称"), QStringLiteral("bench")}});
    };
    const Runs opening = measure(runs, [&] { status->Prepare(); }, somethingWritten);
    const std::vector<pelm::Record> shown = dm.ADODS_khzt.rows();
    check(static_cast<long long>(shown.size()) == booked, "the booked orders");
    for (size_t i = 1; i < shown.size(); ++i)
        check(shown[i - 1].text(QStringLiteral("客户编号")) <= shown[i].text(QStringLiteral("客户编号")), "the order by number");
    report("status window opening (every booked order)", opening, static_cast<long long>(shown.size()), 1000);
    status->FormClose();
    const Runs cold = measure(runs, [&] { status->Prepare(); }, [&] {
        dm.mainADOC.close();
        dm.mainADOC.open();
    });
    report("  the same, first after connecting", cold, dm.ADODS_khzt.recordCount(), 1000);

    struct Search {
        const char* what;
        QRadioButton* by;
        const char* typed;
        QString column;
    };
    const Search searches[] = {
        {"status search: groom's name holds 王", status->RadioButton1, "王", QStringLiteral("男宾姓名")},
        {"status search: package holds one character", status->RadioButton4, "典", QStringLiteral("套系名称")},
        {"status search: card holds 12", status->RadioButton3, "12", QStringLiteral("会员卡号")},
    };
    for (const Search& s : searches) {
        s.by->setChecked(true);
        status->Edit1->setText(QString::fromUtf8(s.typed));
        const Runs r = measure(runs, [&] { status->BitBtn1Click(); });
        long long expected = 0;
        for (const pelm::Record& row : shown)
            expected += row.text(s.column).contains(QString::fromUtf8(s.typed)) ? 1 : 0;
        check(dm.ADODS_khzt.recordCount() == expected, s.what);
        report(s.what, r, expected, 100);
    }
    status->FormClose();

    // ---- the consumption history of cards spread over the file
    std::vector<QString> cards;
    const std::vector<pelm::Record> open = dm.allOf(QStringLiteral(
        "select [会员编号] from [摄影流程] where [预约]<>0 and [取件]=0 order by [编号]"));
    for (size_t i = 0; i < open.size() && cards.size() < 50; i += std::max<size_t>(1, open.size() / 50))
        cards.push_back(open[i].text(QStringLiteral("会员编号")));
    if (cards.empty()) {
        std::fprintf(stderr, "pelm_bench_customerstatus: the file has no open order\n");
        return 1;
    }
    pelm::TkhxfmxForm* history = pelm::khxfmxForm();
    size_t next = 0;
    long long rows = 0;
    const Runs press = measure(static_cast<int>(cards.size()) * runs, [&] {
        const QString& card = cards[next++ % cards.size()];
        const std::optional<pelm::Record> order = pelm::OpenOrderOfTypedCard(card);
        const pelm::CustomerDetails d = pelm::DetailsOfOrder(*order);
        history->Prepare(d.card, d.fields[0], d.fields[6]);
        rows = dm.ADOQ_hybhsyxx.recordCount() + dm.ADOQ_hybhjkxx.recordCount() + dm.ADOQ_hybhzjspxx.recordCount();
    });
    for (const QString& card : cards) {
        history->Prepare(card, {}, {});
        pelm::Money paid;
        for (const pelm::Record& r : dm.ADOQ_hybhjkxx.rows())
            paid += r.money(QStringLiteral("交款金额"));
        pelm::Money goods;
        for (const pelm::Record& r : dm.ADOQ_hybhzjspxx.rows())
            goods += r.money(QStringLiteral("单价")).times(r.integer(QStringLiteral("数量")));
        const pelm::ConsumptionTotals t = pelm::ConsumptionTotalsOf(card);
        check(paid == t.payments, "a card's payment total");
        check(goods == t.goods, "a card's goods total");
    }
    history->FormClose();
    report("consumption history of a card (per card)", press, rows, 100);

    pelm::destroyWindows();
    pelm::ui::setDriver(nullptr);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    return bench::benchMain(argc, argv, {"pelm_bench_customerstatus", "<db.zpd> [runs]", 7},
                            [](const bench::Args& a) { return run(a.path, a.runs); });
}
