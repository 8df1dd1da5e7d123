// Times the windows that load a whole table as the clerk waits for them: from the open call (the
// opener of the window's key, as the main window's command runs it) to the window's first paint
// offscreen with the program's style sheet, against the bare load of what the window loads, in
// paired rounds (the two sides taking turns to go first):
//   pelm_bench_windows <ten-year.zpd> <copy.zpd> [runs]
// The copy is made once from the ten-year file and gets what the generators leave out, with a fixed
// seed: ten years of in-store surveys and shooting requirements, the dress stock, and single-item
// orders with their goods lines (a few dozen not yet picked up). The ten-year file itself is never
// written. Nothing is written between the rounds (a write through one connection would empty the
// other's page cache): every list is read afresh because the window, closed, lets its rows go. Each
// window's rows are checked against its bare load.
#include "BareSqlite.h"
#include "BenchKit.h"
#include "Clock.h"
#include "DatabaseSetup.h"
#include "KhsrForm.h"
#include "PelmarDM.h"
#include "Skin.h"
#include "Ui.h"
#include "WindowRegistry.h"
#include "Windows.h"

#include <QDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableView>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <random>
#include <vector>

namespace {

using bench::Clock;
using bench::count;
using bench::msSince;
using pelm::DM;

// What the generators leave out, with a fixed seed so that every copy holds the same rows.
void addFixtures()
{
    std::mt19937 rng(20261227);
    const QDate first(2016, 1, 1);
    const int days = first.daysTo(QDate(2025, 12, 31)) + 1;
    auto day = [&] { return first.addDays(static_cast<qint64>(rng() % days)); };
    auto pick = [&](const auto& list) { return QString::fromUtf8(list[rng() % std::size(list)]); };
    const char* const brides[] = {"李娜", "王芳", "张丽", "刘洋", "陈静", "杨帆", "赵敏", "周婷", "吴倩", "郑爽"};
    const char* const grooms[] = {"张伟", "王强", "李军", "刘波", "陈磊", "杨洋", "赵刚", "黄勇"};
    const char* const packages[] = {"浪漫满屋", "韩式经典", "欧式宫廷", "海景婚纱", "外景套系", "至尊套系"};
    const char* const reasons[] = {"朋友介绍", "路过", "网络广告", "报纸广告", "老客户"};
    const char* const staff[] = {"何佳", "孙丽", "马超", "林静"};
    const char* const goods[] = {"放大照片", "水晶相框", "化妆造型", "光盘刻录", "精修照片", "相册加页"};

    pelm::Transaction tx(DM().mainADOC);
    for (qint64 i = count(QStringLiteral("客户调查")); i < 30000; ++i) {
        DM().insert(QStringLiteral("客户调查"), {{QStringLiteral("调查日期"), day()},
                                                 {QStringLiteral("客户编号"), QStringLiteral("DC%1").arg(i + 1)},
                                                 {QStringLiteral("女宾姓名"), pick(brides)},
                                                 {QStringLiteral("男宾姓名"), pick(grooms)},
                                                 {QStringLiteral("套系名称"), pick(packages)},
                                                 {QStringLiteral("套系价格"), 2000.0 + double(rng() % 40) * 100},
                                                 {QStringLiteral("入店原因调查"), pick(reasons)},
                                                 {QStringLiteral("比较过几家影楼"), QStringLiteral("%1家").arg(rng() % 5)},
                                                 {QStringLiteral("最终选择本店的原因"), QStringLiteral("价格合适，样片好看")},
                                                 {QStringLiteral("对本店的感觉"), QStringLiteral("服务热情")}});
    }
    for (qint64 i = count(QStringLiteral("拍摄需求")); i < 50000; ++i) {
        DM().insert(QStringLiteral("拍摄需求"), {{QStringLiteral("调查日期"), day()},
                                                 {QStringLiteral("客户编号"), QStringLiteral("KH%1").arg(i * 2 + 1)},
                                                 {QStringLiteral("会员编号"), QStringLiteral("%1").arg(100000 + i)},
                                                 {QStringLiteral("女宾姓名"), pick(brides)},
                                                 {QStringLiteral("男宾姓名"), pick(grooms)},
                                                 {QStringLiteral("套系名称"), pick(packages)},
                                                 {QStringLiteral("套系价格"), 2000.0 + double(rng() % 40) * 100},
                                                 {QStringLiteral("拍摄需求"), QStringLiteral("外景两组，内景三组，要求自然光。")}});
    }
    for (qint64 i = count(QStringLiteral("婚纱库")); i < 3000; ++i) {
        DM().insert(QStringLiteral("婚纱库"), {{QStringLiteral("婚纱编号"), QStringLiteral("A%1").arg(i + 1, 4, 10, QLatin1Char('0'))},
                                               {QStringLiteral("婚纱名称"), QStringLiteral("%1款婚纱").arg(pick(packages))},
                                               {QStringLiteral("颜色"), i % 3 ? QStringLiteral("白色") : QStringLiteral("香槟色")},
                                               {QStringLiteral("单位"), QStringLiteral("件")},
                                               {QStringLiteral("进价"), 800.0 + double(rng() % 20) * 100},
                                               {QStringLiteral("租价"), 300.0 + double(rng() % 10) * 50},
                                               {QStringLiteral("售价"), 2000.0 + double(rng() % 20) * 200},
                                               {QStringLiteral("腰围胸围"), QStringLiteral("2尺%1").arg(rng() % 5)},
                                               {QStringLiteral("已售"), rng() % 10 == 0}});
    }
    const qint64 singles = count(QStringLiteral("单项收入"));
    for (qint64 i = singles; i < 30000; ++i) {
        const QDate paid = day();
        const QString no = QStringLiteral("LW%1").arg(i + 1);
        // A few dozen orders of the last weeks are still to be picked up.
        const bool open = paid > QDate(2025, 11, 20) && rng() % 3 == 0;
        const double price = 50.0 + double(rng() % 30) * 10;
        DM().insert(QStringLiteral("单项收入"), {{QStringLiteral("客户编号"), no},
                                                 {QStringLiteral("客户姓名"), pick(brides)},
                                                 {QStringLiteral("客户电话"), QStringLiteral("139%1").arg(rng() % 100000000, 8, 10, QLatin1Char('0'))},
                                                 {QStringLiteral("定金收款"), price / 2},
                                                 {QStringLiteral("定金收款时间"), paid},
                                                 {QStringLiteral("取件收款"), open ? 0.0 : price / 2},
                                                 {QStringLiteral("取件收款时间"), open ? QVariant() : QVariant(paid.addDays(7))},
                                                 {QStringLiteral("取件日期"), paid.addDays(7)},
                                                 {QStringLiteral("客户欠款"), open ? price / 2 : 0.0},
                                                 {QStringLiteral("门市人员"), pick(staff)},
                                                 {QStringLiteral("是否已经取走"), !open}});
        for (int line = 0; line < 2; ++line)
            DM().insert(QStringLiteral("单项收入明细"), {{QStringLiteral("客户编号"), no},
                                                         {QStringLiteral("商品编号"), QStringLiteral("SP%1").arg(rng() % 50)},
                                                         {QStringLiteral("商品名称"), pick(goods)},
                                                         {QStringLiteral("单价"), price / 2},
                                                         {QStringLiteral("数量"), 1},
                                                         {QStringLiteral("服务人员"), pick(staff)}});
    }
    tx.commit();
}

// Notes the first paint of a widget.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(QWidget* w) : w_(w) { w->installEventFilter(this); }
    ~PaintWatch() override { w_->removeEventFilter(this); }
    bool painted = false;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            painted = true;
        return false;
    }

private:
    QWidget* w_;
};

// Runs the event loop until the widget has painted, and returns the moment its paint was done: the
// whole window is painted in the one pass that paints it, children included.
Clock::time_point untilPainted(const PaintWatch& watch, const char* what)
{
    const auto t0 = Clock::now();
    while (!watch.painted) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        if (msSince(t0) > 10000) {
            std::fprintf(stderr, "%s: %s was never painted\n", bench::program(), what);
            std::exit(1);
        }
    }
    return Clock::now();
}

// Shows a modal window as the user sees it, without a modal loop: shown, painted once (the moment is
// kept), the work given done while it is up, then closed as its 关闭 closes it.
class PaintingDialogs : public bench::NoDialogs {
public:
    Clock::time_point shownAt;  // the opener's preparation done, the window about to show
    Clock::time_point paintedAt;
    std::function<void(QDialog*)> whileOpen;

    int execModal(QDialog* d) override
    {
        shownAt = Clock::now();
        {
            const PaintWatch watch(d);
            d->show();
            paintedAt = untilPainted(watch, qPrintable(d->windowTitle()));
        }
        if (whileOpen)
            whileOpen(d);
        d->reject();
        QCoreApplication::processEvents();
        return QDialog::Rejected;
    }
};

// A statement a window loaded, as it ran it: its SQL and the values of its parameters.
struct Load {
    QString sql;
    std::vector<QString> values;  // in the order the parameters first appear
    bool operator==(const Load& o) const { return sql == o.sql && values == o.values; }
};

Load loadOf(const pelm::DataSet& ds)
{
    Load l{ds.sql(), {}};
    static const QRegularExpression param(QStringLiteral(":([A-Za-z_][A-Za-z0-9_]*)"));
    QStringList seen;
    for (auto it = param.globalMatch(ds.sql()); it.hasNext();) {
        const QString name = it.next().captured(1);
        if (!seen.contains(name)) {
            seen << name;
            l.values.push_back(ds.param(name).toString());
        }
    }
    return l;
}

bench::Tally bareRun(sqlite3* db, const Load& l)
{
    bench::Tally t;
    bench::Stmt s(db, l.sql);
    for (size_t i = 0; i < l.values.size(); ++i)
        s.bind(static_cast<int>(i) + 1, l.values[i]);
    s.readAll(t);
    return t;
}

struct Window {
    const char* what;
    QString key;
    // The data sets whose loads are the bare side; the first alone is compared too when `firstAlone`.
    std::vector<pelm::DataSet*> loads;
    bool firstAlone = false;
    bool goal = false;  // the window is held to 1.3 times its bare load
    // Timed instead of the opening, with the window up (from the click to the next paint).
    std::function<Clock::time_point(QDialog*)> action = {};
};

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

void row(const char* what, const std::vector<double>& window, const std::vector<double>& bare, long long rows,
         bool goal, const std::vector<double>& paint)
{
    const double best = *std::min_element(window.begin(), window.end());
    char painted[16] = "-";
    if (!paint.empty())
        std::snprintf(painted, sizeof painted, "%.1f", median(paint));
    if (bare.empty() || median(bare) <= 0) {
        std::printf("%s %9.1f %9.1f %7s %9s %8s %9s\n", bench::padded(what, 50).c_str(), best, median(window), painted,
                    "-", "-", "-");
        return;
    }
    std::vector<double> ratios;
    for (size_t i = 0; i < window.size(); ++i)
        ratios.push_back(window[i] / std::max(bare[i], 1e-6));
    const double ratio = median(ratios);
    const char* verdict = goal ? (ratio <= 1.3 ? "within 1.3x" : "OVER 1.3x") : "";
    std::printf("%s %9.1f %9.1f %7s %9.1f %7.2fx %9lld  %s\n", bench::padded(what, 50).c_str(), best, median(window),
                painted, median(bare), ratio, rows, verdict);
}

int run(const bench::Args& args)
{
    pelm::TpelmarDMForm dm;
    dm.mainADOC.setDatabase(args.path, pelm::defaultDatabasePassword());
    dm.mainADOC.open();
    addFixtures();
    pelm::setClock(QDateTime(QDate(2025, 12, 31), QTime(10, 0)));
    qApp->setStyleSheet(pelm::ProgramStyleSheet());
    pelm::RegisterAllWindows();
    PaintingDialogs painting;
    pelm::ui::setDriver(&painting);
    bench::BareDb bare(args.path, pelm::defaultDatabasePassword());

    std::printf("%s: %lld photo orders, %lld members, %lld surveys, %lld shooting requirements, %lld dresses, "
                "%lld single-item orders; today 2025-12-31, %d runs each\n",
                qPrintable(args.path), count(QStringLiteral("摄影流程")), count(QStringLiteral("贵宾信息")),
                count(QStringLiteral("客户调查")), count(QStringLiteral("拍摄需求")), count(QStringLiteral("婚纱库")),
                count(QStringLiteral("单项收入")), args.runs);
    std::printf("%-50s %9s %9s %7s %9s %8s %9s\n", "window, open call to first paint", "best ms", "median", "paint",
                "bare ms", "ratio", "rows");

    const auto birthdayQuery = [](QDialog* d) {
        auto* w = static_cast<pelm::TkhsrForm*>(d);
        w->PageControl1->setCurrentIndex(2);
        const PaintWatch shown(w->DBGrid3->viewport());
        untilPainted(shown, "the birthday list");
        const PaintWatch watch(w->DBGrid3->viewport());
        const auto t0 = Clock::now();
        w->BitBtn9->click();
        untilPainted(watch, "the birthday list");
        return t0;
    };
    const Window windows[] = {
        {"客户查询 TkhcxForm (lists A and B)", QStringLiteral("TkhcxForm"), {&dm.ADODS_khcx1, &dm.ADODS_khcx4}, true},
        {"客户状态 TkhztForm", QStringLiteral("TkhztForm"), {&dm.ADODS_khzt}, false, true},
        {"贵宾资料管理 TgbzlglForm", QStringLiteral("TgbzlglForm"), {&dm.ADODS_gbjbxx}, false, true},
        {"结婚周年 TjhznForm (against ADODS_hqkhcx)", QStringLiteral("TjhznForm"), {&dm.ADODS_hqkhcx}, false, true},
        {"客户生日 TkhsrForm (lists emptied)", QStringLiteral("TkhsrForm"), {}},
        {"  查询 this month, click to paint (every order)", QStringLiteral("TkhsrForm"), {&dm.ADODS_sylcxx},
         false, false, birthdayQuery},
        {"客户调查分析 TkhdcfxForm", QStringLiteral("TkhdcfxForm"), {&dm.ADODS_khdc}, false, true},
        {"拍摄需求分析 TpsxqfxForm", QStringLiteral("TpsxqfxForm"), {&dm.ADODS_psxq}, false, true},
        {"婚纱库设置 ThskszForm", QStringLiteral("ThskszForm"), {&dm.ADODS_hsk}},
        {"单项收入 TdxsrForm", QStringLiteral("TdxsrForm"), {&dm.ADODS_dxsrwqjkh, &dm.ADODS_xnsp, &dm.ADODS_swsp}},
    };
    const bench::Check check("the window and its bare load");
    for (const Window& w : windows) {
        std::fprintf(stderr, "  %s ...\n", w.what);
        std::vector<Load> loads;
        std::vector<long long> shown;
        std::vector<double> paintMs;  // of each opening, the show and first paint after the preparation
        // One opening: from the open call to the first paint, or the action's click to its paint.
        // `learn` notes, with the window up, what it loaded and how many rows each load holds.
        const auto once = [&](bool learn) {
            Clock::time_point start = Clock::now();
            Clock::time_point end;
            painting.whileOpen = [&](QDialog* d) {
                end = painting.paintedAt;
                if (!learn && !w.action)
                    paintMs.push_back(std::chrono::duration<double, std::milli>(end - painting.shownAt).count());
                if (w.action) {
                    start = w.action(d);
                    end = Clock::now();
                }
                if (!learn)
                    return;
                loads.clear();
                shown.clear();
                for (pelm::DataSet* ds : w.loads) {
                    const Load l = loadOf(*ds);
                    if (std::find(loads.begin(), loads.end(), l) != loads.end())
                        continue;
                    loads.push_back(l);
                    const bool filtered = ds->filtered();
                    ds->setFiltered(false);
                    shown.push_back(ds->isOpen() ? ds->recordCount() : -1);  // -1: read by other means
                    ds->setFiltered(filtered);
                }
            };
            pelm::openTarget(w.key, nullptr);
            painting.whileOpen = {};
            // Closed, the window lets its rows go, so that the next opening reads them again.
            for (pelm::DataSet* ds : w.loads)
                check(!ds->isOpen(), "the lists closed with the window");
            return std::chrono::duration<double, std::milli>(end - start).count();
        };
        once(true);  // creates the window and learns what it loads
        std::vector<double> windowMs, bareMs, firstMs;
        long long rows = 0;
        const auto bareRound = [&](int r) {
            double total = 0;
            for (size_t i = 0; i < loads.size(); ++i) {
                const auto t0 = Clock::now();
                const bench::Tally t = bareRun(bare.get(), loads[i]);
                const double ms = msSince(t0);
                total += ms;
                if (i == 0)
                    firstMs.push_back(ms);
                if (r == 0) {
                    check(shown[i] < 0 || t.rows == shown[i], w.what);
                    rows += t.rows;
                }
            }
            bareMs.push_back(total);
        };
        // The sides take turns going first, so that neither always finds what the other left behind.
        for (int r = 0; r < args.runs; ++r) {
            if (r % 2)
                bareRound(r);
            windowMs.push_back(once(false));
            if (r % 2 == 0)
                bareRound(r);
        }
        row(w.what, windowMs, bareMs, rows, w.goal, paintMs);
        if (w.firstAlone)
            row("  the same against list A alone", windowMs, firstMs, shown.empty() ? 0 : shown[0], w.goal, paintMs);
    }
    std::printf("(medians of %d paired rounds; the ratio is the median of the rounds' ratios; paint: the show and "
                "first paint after the opener's preparation; offscreen, with the program's style sheet)\n",
                args.runs);
    pelm::ui::setDriver(nullptr);
    pelm::destroyWindows();
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    return bench::benchMain(argc, argv, {"pelm_bench_windows", "<ten-year.zpd> <copy.zpd> [runs]", 21, {}, true}, run);
}
