// Times the customer query on a big database, through the window's own handlers (offscreen, no
// dialog shown): pelm_bench_custquery <db.zpd> [runs] [yyyy-mm-dd]
// The opening (TkhcxForm::Prepare, what the opener does before the window shows: the package list,
// the search fields, every order loaded for tabs 1, 2, 3 and 5 and the owing orders for tab 4, each
// grid filtered to nothing), then the searches of the five tabs and two printouts. Every search is
// checked against the order-by-order reading of all of 摄影流程 in the order of 会员编号. The day is
// 2025-12-31 unless given (the month ranges run from its first day). Nothing is written to the file.
// Exits with 1 when the opening takes 1 s or more, or a search 100 ms or more (medians).
#include "BenchKit.h"
#include "CustomerQuery.h"
#include "DatabaseSetup.h"
#include "EntryKit.h"
#include "GridKit.h"
#include "KhcxForm.h"
#include "PelmarDM.h"
#include "Printout.h"
#include "Session.h"
#include "Ui.h"
#include "Values.h"
#include "VeskPreview.h"
#include "WindowRegistry.h"

#include <QAbstractScrollArea>
#include <QComboBox>
#include <QEvent>
#include <QFile>
#include <QLineEdit>
#include <QTimer>
#include <QWidget>
#include <QRadioButton>
#include <malloc.h>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

using bench::measure;
using bench::report;
using bench::Runs;
const bench::Check check("the list and the order-by-order scan");

bool overTarget = false;

// A row marked when its median reaches the target; the program then exits with 1.
void reportAgainst(const char* what, const Runs& r, long long rows, double targetMs)
{
    const bool over = r.median() >= targetMs;
    overTarget = overTarget || over;
    bench::report(what, r, rows, over ? "  over target" : "");
}

QStringList numbers(const pelm::DataSet& list)
{
    QStringList out;
    for (const pelm::Record& r : list.rows())
        out << r.text(QStringLiteral("客户编号"));
    return out;
}

// The orders of a list that meet the condition, one at a time.
QStringList scanned(const std::vector<pelm::Record>& orders, const std::function<bool(const pelm::Record&)>& keep)
{
    QStringList out;
    for (const pelm::Record& r : orders)
        if (keep(r))
            out << r.text(QStringLiteral("客户编号"));
    return out;
}

// The process's resident size and its peak since the last reset, in MB (from /proc/self/status).
double statusMb(const char* key)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(int(qstrlen(key))).trimmed().split(' ').value(0).toDouble() / 1024;
    return 0;
}

// The peak resident size starts again from the present one (false where the kernel does not allow it).
bool resetPeak()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    return f.open(QIODevice::WriteOnly) && f.write("5") == 1;
}

// Watches for the first paint of the preview's page view: once that paint is over, it notes the
// time and the page count the preview shows, and closes the preview (the print command then returns).
class FirstPagePainted : public QObject {
public:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() != QEvent::Paint || painted_ || !o->isWidgetType())
            return false;
        // The page is painted on the viewport of the page view's scroll area (not its scroll bars).
        const auto* area = qobject_cast<QAbstractScrollArea*>(o->parent());
        if (!area || area->viewport() != o)
            return false;
        QObject* view = o;
        while (view && view->objectName() != QStringLiteral("QRPreview1"))
            view = view->parent();
        if (!view)
            return false;
        painted_ = true;
        QTimer::singleShot(0, this, [this, view] {
            ms = bench::msSince(start);
            QObject* up = view;
            while (up && !qobject_cast<pelm::TVeskPreview*>(up))
                up = up->parent();
            if (auto* preview = qobject_cast<pelm::TVeskPreview*>(up)) {
                pages = preview->pageCount();
                preview->close();
            }
        });
        return false;
    }
    void arm() { painted_ = false; start = bench::Clock::now(); ms = 0; }
    bench::Clock::time_point start;
    double ms = 0;
    int pages = 0;

private:
    bool painted_ = false;
};

// The printouts are kept count of: the rows of their detail band.
class NoDialogs : public bench::NoDialogs {
public:
    void showPrintout(QWidget*, const pelm::Printout& p, bool) override
    {
        const pelm::PrintBand* detail = p.findBand(pelm::PrintBand::Kind::Detail);
        printedRows = detail ? detail->rowCount() : 0;
    }
    size_t printedRows = 0;
};

int run(const QString& path, int runs, const QDate& today)
{
    pelm::TpelmarDMForm dm;
    dm.mainADOC.setDatabase(path, pelm::defaultDatabasePassword());
    dm.mainADOC.open();
    struct WindowsGone {
        ~WindowsGone() { pelm::destroyWindows(); }
    } windowsGone;
    pelm::setClock(QDateTime(today, QTime(10, 0)));
    pelm::CurrentOperator = pelm::kSuperUser;
    NoDialogs quiet;
    pelm::ui::setDriver(&quiet);

    // The orders as the counter knows them, walked in the order of 会员编号 (ties in booking order).
    const std::vector<pelm::Record> orders = dm.allOf(QStringLiteral("select * from [摄影流程] order by [会员编号]"));
    const std::vector<pelm::Record> owing =
        dm.allOf(QStringLiteral("select * from [摄影流程] where [欠款]<>0 order by [会员编号]"));
    std::printf("%s: %zu photo orders, %zu owing, today %s, %d runs each\n", qPrintable(path), orders.size(), owing.size(),
                qPrintable(today.toString(Qt::ISODate)), runs);
    std::printf("%-44s %9s %9s %9s %9s\n", "operation", "best ms", "median", "worst", "rows");

    pelm::TkhcxForm* f = pelm::khcxForm();
    const Runs opening = measure(runs, [&] {
        f->FormClose();
        f->Prepare(0);
    });
    for (int tab = 0; tab < 5; ++tab)
        check(pelm::TkhcxForm::List(tab).isOpen() && pelm::TkhcxForm::List(tab).isEmpty(), "the empty grids after opening");
    check(pelm::TkhcxForm::List(0).sharesRowsWith(pelm::TkhcxForm::List(4)), "one loaded copy of the orders");
    reportAgainst("opening (both lists loaded, grids empty)", opening, 0, 1000);
    f->FormClose();
    {
        // The same loads into five data sets that no grid shows.
        std::vector<std::unique_ptr<pelm::DataSet>> sets;
        for (int tab = 0; tab < 5; ++tab)
            sets.push_back(std::make_unique<pelm::DataSet>(&dm.mainADOC, QStringLiteral("bare%1").arg(tab),
                                                           tab == 3 ? pelm::kOwingOrdersListSql : pelm::kAllOrdersListSql));
        report("  the five data sets alone, no grid", measure(runs, [&] {
                   for (auto& d : sets) {
                       d->setFiltered(false);
                       d->close();
                   }
                   for (auto& d : sets) {
                       d->open();
                       d->setFilter(pelm::emptyGridFilter());
                       d->setFiltered(true);
                   }
               }),
               0);
    }
    f->Prepare(0);

    const QString monthStart = pelm::dateText(QDate(today.year(), today.month(), 1));
    const QString yearStart = pelm::dateText(QDate(today.year(), 1, 1));
    const QString day = pelm::dateText(today);
    const auto dateIn = [](const pelm::Record& r, const char* column, const QString& first, const QString& last) {
        const QString d = r.text(QString::fromUtf8(column));
        return !r.isNull(QString::fromUtf8(column)) && d >= first && d <= last;
    };
    const auto has = [](const pelm::Record& r, const char* column, const QString& text) {
        return r.text(QString::fromUtf8(column)).contains(text, Qt::CaseInsensitive);
    };
    const QString someCard = orders.empty() ? QString() : orders[orders.size() / 2].text(QStringLiteral("会员编号"));
    const QString package = dm.readList(pelm::ListSql::PackageNames).value(0);

    struct Search {
        const char* what;
        int tab;
        std::function<void()> set;     // the fields as the counter leaves them
        std::function<void()> press;   // the tab's button
        const std::vector<pelm::Record>* rows;
        std::function<bool(const pelm::Record&)> keep;
    };
    const std::vector<Search> searches = {
        {"tab 1: groom's name holds 王", 0, [&] { f->RadioButton1->setChecked(true); f->Edit1->setText(QStringLiteral("王")); },
         [&] { f->BitBtn1Click(); }, &orders, [&](const pelm::Record& r) { return has(r, "男宾姓名", QStringLiteral("王")); }},
        {"tab 1: customer number holds 12", 0, [&] { f->RadioButton4->setChecked(true); f->Edit1->setText(QStringLiteral(" 12 ")); },
         [&] { f->BitBtn1Click(); }, &orders, [&](const pelm::Record& r) { return has(r, "客户编号", QStringLiteral("12")); }},
        {"tab 1: one member card", 0, [&] { f->RadioButton14->setChecked(true); f->Edit1->setText(someCard); },
         [&] { f->BitBtn1Click(); }, &orders, [&](const pelm::Record& r) { return has(r, "会员编号", someCard); }},
        {"tab 1: nothing typed (every order)", 0, [&] { f->Edit1->clear(); }, [&] { f->BitBtn1Click(); }, &orders,
         [](const pelm::Record&) { return true; }},
        {"tab 2: booked this month", 1, [&] { f->RadioButton7->setChecked(true); }, [&] { f->BitBtn4Click(); }, &orders,
         [&](const pelm::Record& r) { return dateIn(r, "预约时间", monthStart, day); }},
        {"tab 2: pickup due this year", 1, [&] { f->RadioButton10->setChecked(true); f->DateEdit1->setText(yearStart); },
         [&] { f->BitBtn4Click(); }, &orders, [&](const pelm::Record& r) { return dateIn(r, "取件时间", yearStart, day); }},
        {"tab 2: not yet shot", 1, [&] { f->RadioButton11->setChecked(true); }, [&] { f->BitBtn4Click(); }, &orders,
         [](const pelm::Record& r) { return r.isNull(QStringLiteral("拍照时间")); }},
        {"tab 3: one package, booked this year", 2,
         [&] { f->DateEdit3->setText(yearStart); f->ComboBox1->setCurrentIndex(f->ComboBox1->count() > 1 ? 1 : 0); },
         [&] { f->BitBtn7Click(); }, &orders,
         [&](const pelm::Record& r) {
             return dateIn(r, "预约时间", yearStart, day) && (package.isEmpty() || r.text(QStringLiteral("套系名称")) == package);
         }},
        {"tab 4: owing, booked in ten years", 3, [&] { f->DateEdit5->setText(pelm::dateText(today.addYears(-10))); },
         [&] { f->BitBtn10Click(); }, &owing,
         [&](const pelm::Record& r) { return dateIn(r, "预约时间", pelm::dateText(today.addYears(-10)), day); }},
        {"tab 5: every order", 4, [] {}, [&] { f->BitBtn13Click(); }, &orders, [](const pelm::Record&) { return true; }},
    };
    for (const Search& s : searches) {
        s.set();
        const Runs r = measure(runs, s.press);
        const pelm::DataSet& list = pelm::TkhcxForm::List(s.tab);
        check(numbers(list) == scanned(*s.rows, s.keep), s.what);
        reportAgainst(s.what, r, list.recordCount(), 100);
        // The check's records are freed here, so that the allocator's tidying up of them is not
        // counted in the next timing.
        malloc_trim(0);
    }

    // Printouts: the month's bookings (tab 2 searched again) and every order (tab 5).
    f->RadioButton7->setChecked(true);
    f->DateEdit1->setText(monthStart);
    f->BitBtn4Click();
    const Runs monthPrint = measure(runs, [&] { f->BitBtn5Click(); });
    report("print tab 2 (booked this month)", monthPrint, static_cast<long long>(quiet.printedRows));
    const Runs allPrint = measure(std::min(runs, 3), [&] { f->BitBtn14Click(); });
    report("print tab 5 (every order)", allPrint, static_cast<long long>(quiet.printedRows));

    // The same print command through the real preview: from the press to its first page painted,
    // and how far the process's peak resident size rose above what it held before the press.
    {
        FirstPagePainted watch;
        qApp->installEventFilter(&watch);
        pelm::ui::setDriver(nullptr);
        Runs shown;
        double growth = 0, before = 0, peak = 0;
        bool peakKnown = true;
        for (int i = 0; i < std::min(runs, 3); ++i) {
            malloc_trim(0);
            peakKnown = resetPeak() && peakKnown;
            const double rss = statusMb("VmRSS:");
            watch.arm();
            f->BitBtn14Click();
            check(watch.ms > 0, "the preview's first page painted");
            shown.ms.push_back(watch.ms);
            if (statusMb("VmHWM:") - rss >= growth) {
                growth = statusMb("VmHWM:") - rss;
                before = rss;
                peak = statusMb("VmHWM:");
            }
        }
        pelm::ui::setDriver(&quiet);
        qApp->removeEventFilter(&watch);
        const bool over = shown.median() >= 1000 || growth > 100;
        overTarget = overTarget || over;
        char note[160];
        std::snprintf(note, sizeof note, "  %d pages; peak RSS %.0f -> %.0f MB (+%.0f)%s%s", watch.pages, before, peak, growth,
                      peakKnown ? "" : " (peak not reset: an upper bound)", over ? "  over target" : "");
        report("print tab 5 to the preview's first page", shown, pelm::TkhcxForm::List(4).recordCount(), note);
    }

    f->FormClose();
    pelm::ui::setDriver(nullptr);
    return overTarget ? 1 : 0;
}

} // namespace

int main(int argc, char** argv)
{
    return bench::benchMain(argc, argv, {"pelm_bench_custquery", "<db.zpd> [runs] [yyyy-mm-dd]", 7, QDate(2025, 12, 31)},
                            [](const bench::Args& a) { return run(a.path, a.runs, a.day); });
}
