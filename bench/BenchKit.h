#pragma once

// What the benchmark programs share: the timing of repeated runs, the common row of figures, the
// stop on a wrong result, a ui driver that answers every dialog, and the frame of main() for the
// programs that take <db.zpd> [runs] [yyyy-mm-dd] or <ten-year.zpd> <copy.zpd> [runs].

#include "DbError.h"
#include "PelmarDM.h"
#include "Ui.h"

#include <QApplication>
#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace bench {

using Clock = std::chrono::steady_clock;

inline double msSince(Clock::time_point t0)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

// The times of an operation's runs, in ms.
struct Runs {
    std::vector<double> ms;
    double best() const { return *std::min_element(ms.begin(), ms.end()); }
    double median() const
    {
        std::vector<double> v = ms;
        std::sort(v.begin(), v.end());
        const size_t n = v.size();
        return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
    }
    double worst() const { return *std::max_element(ms.begin(), ms.end()); }
};

// The work timed runs times; before, when given, runs ahead of each run outside the timing.
inline Runs measure(int runs, const std::function<void()>& work, const std::function<void()>& before = {})
{
    Runs r;
    for (int i = 0; i < runs; ++i) {
        if (before)
            before();
        const auto t0 = Clock::now();
        work();
        r.ms.push_back(msSince(t0));
    }
    return r;
}

// The label padded with blanks to `width` columns as a terminal shows it (a CJK character takes two),
// so that the figures after it line up.
inline std::string padded(const char* utf8, int width)
{
    const QString text = QString::fromUtf8(utf8);
    int columns = 0;
    for (const QChar c : text)
        columns += c.unicode() >= 0x2E80 ? 2 : 1;
    return std::string(utf8) + std::string(static_cast<size_t>(std::max(0, width - columns)), ' ');
}

// One row under the header "operation, best ms, median, worst, rows", the note right after it.
inline void report(const char* what, const Runs& r, long long rows, const char* note = "")
{
    std::printf("%-44s %9.1f %9.1f %9.1f %9lld%s\n", what, r.best(), r.median(), r.worst(), rows, note);
}

// The same row, marked when its slowest run took a second or more.
inline void reportMarkingSlow(const char* what, const Runs& r, long long rows)
{
    report(what, r, rows, r.worst() >= 1000 ? "  over 1 s" : "");
}

// A row of best and median against a limit on the median, with the operation padded to width.
inline void limitRow(int width, const char* what, const Runs& r, double limitMs)
{
    std::printf("%-*s %9.1f %9.1f %8.0f  %s\n", width, what, r.best(), r.median(), limitMs,
                r.median() < limitMs ? "ok" : "OVER");
}

inline qint64 count(const QString& table)
{
    return static_cast<qint64>(pelm::DM().sum(QStringLiteral("select count(*) from [%1]").arg(table)));
}

namespace detail {
inline const char* program = "";
}

// The program's name, as its messages begin (set by benchMain).
inline const char* program()
{
    return detail::program;
}

// Stops the program with 1 when a result is wrong: "<program>: <sides> disagree on <what>".
class Check {
public:
    explicit Check(const char* sides) : sides_(sides) {}
    void operator()(bool ok, const char* what) const
    {
        if (!ok) {
            std::fprintf(stderr, "%s: %s disagree on %s\n", program(), sides_, what);
            std::exit(1);
        }
    }

private:
    const char* sides_;
};

// Dialogs would wait for a user; the benchmark has none. A message stops it with 1, a question is
// answered no, modal windows return at once, printouts are dropped.
class NoDialogs : public pelm::ui::Driver {
public:
    void message(QWidget*, const QString&, const QString& text, pelm::Icon) override
    {
        std::fprintf(stderr, "%s: %s\n", program(), qPrintable(text));
        std::exit(1);
    }
    bool confirm(QWidget*, const QString&, const QString&) override { return false; }
    int execModal(QDialog*) override { return 0; }
    QString chooseFile(QWidget*, const QString&, const QString&, const QString&, const QString&) override { return {}; }
    void showPrintout(QWidget*, const pelm::Printout&, bool) override {}
    void openUrl(const QUrl&) override {}
};

// The command line of a benchmark: its database file (or its own copy of the ten-year file, made
// from the first file named when missing), its runs and, when it takes one, its day.
struct Frame {
    const char* program;
    const char* usage;      // what follows the program's name in the usage line
    int defaultRuns;
    QDate defaultDay = {};  // valid: a day (yyyy-mm-dd) may follow the runs
    bool copy = false;      // <ten-year.zpd> <copy.zpd> instead of <db.zpd>
};

struct Args {
    QString path;  // the file to work on: the database, or the copy
    int runs;
    QDate day;
};

// main() of a benchmark: the command line checked (2 when wrong), the offscreen platform unless
// another is asked for, the application, line-buffered output, and a database error reported as
// the program's last line (1). Otherwise the program exits with what run returns.
inline int benchMain(int argc, char** argv, const Frame& frame, const std::function<int(const Args&)>& run)
{
    detail::program = frame.program;
    const int files = frame.copy ? 2 : 1;
    const int most = 1 + files + 1 + (frame.defaultDay.isValid() ? 1 : 0);
    if (argc < 1 + files || argc > most) {
        std::fprintf(stderr, "usage: %s %s\n", frame.program, frame.usage);
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Args args;
    args.path = QString::fromLocal8Bit(argv[files]);
    if (frame.copy) {
        if (!QFile::exists(args.path) && !QFile::copy(QString::fromLocal8Bit(argv[1]), args.path)) {
            std::fprintf(stderr, "%s: cannot copy %s to %s (make the first with pelm_bench_generate)\n", frame.program,
                         argv[1], argv[2]);
            return 2;
        }
    } else if (!QFileInfo(args.path).isFile()) {
        std::fprintf(stderr, "%s: no such file %s (make it with pelm_bench_generate)\n", frame.program, argv[1]);
        return 2;
    }
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    args.runs = argc > 1 + files ? std::max(1, std::atoi(argv[1 + files])) : frame.defaultRuns;
    args.day = frame.defaultDay;
    if (argc == most && frame.defaultDay.isValid()) {
        args.day = QDate::fromString(QString::fromLatin1(argv[most - 1]), Qt::ISODate);
        if (!args.day.isValid()) {
            std::fprintf(stderr, "%s: %s is no date (yyyy-mm-dd)\n", frame.program, argv[most - 1]);
            return 2;
        }
    }
    try {
        return run(args);
    } catch (const pelm::DbError& e) {
        std::fprintf(stderr, "%s: %s\n", frame.program, e.what());
        return 1;
    }
}

} // namespace bench
