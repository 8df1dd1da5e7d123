// Times the selection window on a database of ten busy years, through the window itself (offscreen):
// the opening from the main window's command, the load of a card's open order, the open-order finder,
// and the goods save and the selection payment (each rolled back, so the file stays as it was):
//   pelm_bench_selection <db.zpd> [runs]
#include "BenchKit.h"
#include "DatabaseSetup.h"
#include "DbError.h"
#include "OpenOrderFinder.h"
#include "PelmarDM.h"
#include "ShootOrder.h"
#include "SelectionPayment.h"
#include "Session.h"
#include "Ui.h"
#include "WindowRegistry.h"
#include "XpForm.h"

#include <QApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

using bench::Clock;
using bench::msSince;
using bench::Runs;

// Modal windows return at once; a message stops the benchmark (nothing here should refuse).
class QuietDriver : public pelm::ui::Driver {
public:
    // The thrown text travels through run to the handler in main, which prints it and exits with
    // 1. An open transaction is left on the way, before its commit.
    void message(QWidget*, const QString&, const QString& text, pelm::Icon) override { throw pelm::UserError(text); }
    bool confirm(QWidget*, const QString&, const QString&) override { return true; }
    // Because this returns without showing the dialog, run can click the button that opens the
    // finder and then drive the finder itself.
    int execModal(QDialog*) override { return 0; }
    QString chooseFile(QWidget*, const QString&, const QString&, const QString&, const QString&) override { return {}; }
    void showPrintout(QWidget*, const pelm::Printout&, bool) override {}
    void openUrl(const QUrl&) override {}
};

int run(const QString& path, int runs)
{
    pelm::TpelmarDMForm dm;
    dm.mainADOC.setDatabase(path, pelm::defaultDatabasePassword());
    dm.mainADOC.open();
    // The windows go before the data module their grids show.
    struct WindowsGone {
        // Locals are destroyed in reverse order, so this guard, declared after dm, runs before dm
        // goes, also when an error is thrown.
        ~WindowsGone() { pelm::destroyWindows(); }
    } windowsGone;
    pelm::CurrentOperator = pelm::kSuperUser;
    QuietDriver quiet;
    pelm::ui::setDriver(&quiet);
    std::printf("%s: %.0f photo orders, %.0f open, %.0f package lines\n", qPrintable(path),
                dm.sum(QStringLiteral("select count(*) from [摄影流程]")),
                dm.sum(QStringLiteral("select count(*) from [摄影流程] where [预约]<>0 and [取件]=0")),
                dm.sum(QStringLiteral("select count(*) from [摄影套系商品]")));

    // Cards of open orders spread over the file, and of closed orders' cards as the counter also types them.
    std::vector<QString> cards;
    // One entry per open order, so a card with two open orders is in the list twice.
    for (const pelm::Record& r : dm.allOf(QStringLiteral("select [会员编号] from [摄影流程] where [预约]<>0 and [取件]=0 order by [编号]")))
        cards.push_back(r.text(QStringLiteral("会员编号")));
    // An empty list would also make the remainder by cards.size() below a division by zero.
    if (cards.empty())
        throw pelm::UserError(QStringLiteral("the file holds no open order"));

    pelm::TxpForm* xp = pelm::xpForm();
    Runs opening, load, finder, save, payment;
    // Makes runs + 1 passes, with pass 0 as the warm-up: 15 runs mean 16 passes and 15 recorded
    // times.
    for (int i = 0; i <= runs; ++i) {
        auto t0 = Clock::now();
        pelm::TxpForm::OpenFrom(nullptr);
        const double openMs = msSince(t0);

        // The stride spreads the passes over the list instead of taking neighbouring orders: with
        // 1000 cards, passes 0 to 3 use entries 0, 919, 838 and 757. The text is set before the
        // clock restarts, so typing is not timed.
        xp->Edit1->setText(cards[(static_cast<size_t>(i) * 7919) % cards.size()]);
        t0 = Clock::now();
        xp->BitBtn1Click();
        const double loadMs = msSince(t0);
        // The save and the payment below need a loaded order, so a pass without one stops the
        // benchmark.
        if (xp->LoadedCustomerNo().isEmpty())
            throw pelm::UserError(QStringLiteral("no order loaded"));

        t0 = Clock::now();
        xp->BitBtn7Click();
        xp->Finder->Edit16->setText(QStringLiteral("王"));
        xp->Finder->Close();
        const double finderMs = msSince(t0);

        // Declared outside the block so that the times outlive the transaction.
        double saveMs = 0, payMs = 0;
        {
            // The save and the payment share this transaction, so the payment works on the goods
            // just saved. The rollback comes at the closing brace, after both times are taken, and
            // is in neither figure.
            pelm::Transaction undo(dm.mainADOC);  // never committed: the file stays as it was
            t0 = Clock::now();
            pelm::SaveShootGoods(xp->LoadedCustomerNo(), xp->LoadedCard(), xp->Figures.receivable, xp->Figures.received,
                                 xp->Figures.owed);
            saveMs = msSince(t0);
            // Filled in before the clock restarts, so only the call itself is timed. The amount
            // and the dates are the same in every pass, while the order and card change with the
            // loaded order.
            pelm::SelectionPayment p;
            p.customerNo = xp->LoadedCustomerNo();
            p.card = xp->LoadedCard();
            p.selectedOnText = QStringLiteral("2026-06-15");
            p.staff = QStringLiteral("王芳");
            p.pickupOnText = QStringLiteral("2026-07-15");
            p.amount = pelm::Money::fromYuan(500);
            p.paidOn = QDate(2026, 6, 15);
            p.operatorName = pelm::kSuperUser;
            t0 = Clock::now();
            pelm::RecordSelectionPayment(p);
            payMs = msSince(t0);
        }
        // Closed after the rollback, so the next pass times an opening from a closed window.
        xp->FormClose();
        if (i > 0) {
            opening.ms.push_back(openMs);
            load.ms.push_back(loadMs);
            finder.ms.push_back(finderMs);
            save.ms.push_back(saveMs);
            payment.ms.push_back(payMs);
        }
    }
    pelm::ui::setDriver(nullptr);

    std::printf("%-52s %9s %9s %9s\n", "operation", "best ms", "median ms", "worst ms");
    const auto line = [](const char* what, const Runs& r) {
        std::printf("%-52s %9.2f %9.2f %9.2f\n", what, r.best(), r.median(), r.worst());
    };
    line("opening (fields, work tables emptied and shown)", opening);
    line("load by card (lookup, work tables filled, fields)", load);
    line("finder: open list, search, close", finder);
    line("goods save (inside a rolled-back transaction)", save);
    line("selection payment (inside a rolled-back transaction)", payment);
    std::printf("(%d runs each, after one unrecorded warm-up run)\n", runs);
    // Only the opening and the load count towards the limit, as the sum of their medians: 60 ms
    // and 45 ms make 105, which prints the warning and returns 1. The finder, save and payment
    // times are only reported.
    const bool slow = opening.median() + load.median() > 100;
    if (slow)
        std::printf("OPENING AND LOAD OVER 100 ms\n");
    return slow ? 1 : 0;
}

} // namespace

int main(int argc, char** argv)
{
    // Wrong arguments and a missing file exit with 2, which keeps them apart from 1 for a refused
    // step or a slow result.
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: pelm_bench_selection <db.zpd> [runs]\n");
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    if (!QFileInfo(path).isFile()) {
        std::fprintf(stderr, "pelm_bench_selection: no such file %s (make it with pelm_bench_generate)\n", argv[1]);
        return 2;
    }
    // Must come before QApplication is constructed, since that is where Qt picks its platform
    // plugin. A value already set by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Line buffering makes each line appear as it is printed, even when the output goes to a pipe
    // or a file.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    // Text that is not a number becomes 0 in atoi and is raised to 1, as are negative counts, so
    // there is at least one recorded run for the medians.
    const int runs = argc == 3 ? std::max(1, std::atoi(argv[2])) : 15;
    try {
        return run(path, runs);
    } catch (const pelm::UserError& e) {
        std::fprintf(stderr, "pelm_bench_selection: %s\n", qPrintable(e.message()));
        return 1;
    }
}
