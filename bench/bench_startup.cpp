// Times the program's start, from the process launched to the log-in window painted, beside a
// minimal Qt Widgets program that opens the same encrypted file with its key and shows one window
// under the same style sheet (pelm_bench_startup_bare, built beside this one):
// pelm_bench_startup <db.zpd> [runs]
// The program runs from a folder of its own, as installed: this executable linked there under the
// program's name, with the database copied into its data folder, so that the file given is never
// touched. Each run is a fresh process on the offscreen platform (unless QT_QPA_PLATFORM says
// otherwise); it reports when the log-in window has painted, with its resident memory, and ends.
// The two sides take turns, after one run of each that is not counted (it fills the file cache, and
// on a file of an older layout the program's first run upgrades the copy, as the program would).
#include "BenchKit.h"
#include "DatabaseSetup.h"
#include "Startup.h"
#include "StartupWatch.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <unistd.h>

namespace {

const char* const kChildMode = "PELM_BENCH_STARTUP_CHILD";

// ------------------------------------------------------------------ in the program's process

void watchTheLogIn()
{
    if (qEnvironmentVariableIsSet(kChildMode))
        bench::reportWhenPainted("pelm::TLoginForm");
}
Q_COREAPP_STARTUP_FUNCTION(watchTheLogIn)

// ------------------------------------------------------------------ the runs

struct Start {
    double ms = 0;
    double residentMb = 0;
    double peakMb = 0;
};

// Launches a program and waits for its "painted" line; stops the bench when it never comes.
Start launch(const QString& program, const QStringList& args)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kChildMode), QStringLiteral("1"));
    if (!env.contains(QStringLiteral("QT_QPA_PLATFORM")))
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p.setProcessEnvironment(env);
    QElapsedTimer clock;
    clock.start();
    p.start(program, args);
    QByteArray line;
    while (!line.contains('\n') && p.waitForReadyRead(300000))
        line += p.readAllStandardOutput();
    Start s;
    s.ms = double(clock.nsecsElapsed()) / 1e6;
    p.waitForFinished(10000);
    const QList<QByteArray> words = line.trimmed().split(' ');
    if (words.size() != 3 || words[0] != "painted") {
        std::fprintf(stderr, "%s: %s did not report its window painted (%s)\n%s", bench::program(),
                     qPrintable(program), line.constData(), p.readAllStandardError().constData());
        std::exit(1);
    }
    s.residentMb = words[1].toDouble() / 1024;
    s.peakMb = words[2].toDouble() / 1024;
    return s;
}

double median(std::vector<double> v)
{
    bench::Runs r;
    r.ms = std::move(v);
    return r.median();
}

int run(const bench::Args& args)
{
    const QString self = QCoreApplication::applicationFilePath();
    const QString bare = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("pelm_bench_startup_bare"));
    if (!QFileInfo(bare).isExecutable()) {
        std::fprintf(stderr, "%s: %s is missing (it is built with this one)\n", bench::program(), qPrintable(bare));
        return 2;
    }
    // The installed layout: <folder>/pelmar and <folder>/data/pelm.zpd.
    QTemporaryDir folder(QDir(QDir::tempPath()).filePath(QStringLiteral("pelm_bench_startup-XXXXXX")));
    const QString program = folder.filePath(QStringLiteral("pelmar"));
    const QString database = folder.filePath(QStringLiteral("data/pelm.zpd"));
    if (!folder.isValid() || !QDir(folder.path()).mkpath(QStringLiteral("data"))
        || (::link(QFile::encodeName(self).constData(), QFile::encodeName(program).constData()) != 0
            && !QFile::copy(self, program))
        || !QFile::copy(args.path, database)) {
        std::fprintf(stderr, "%s: cannot set up the program's folder under %s\n", bench::program(),
                     qPrintable(QDir::tempPath()));
        return 2;
    }
    QFile::setPermissions(database, QFile::ReadOwner | QFile::WriteOwner);
    const QStringList bareArgs = {database, pelm::defaultDatabasePassword()};

    std::printf("%s: start to the log-in window painted, %d runs each (%s)\n", qPrintable(args.path), args.runs,
                qEnvironmentVariableIsSet("QT_QPA_PLATFORM") ? qgetenv("QT_QPA_PLATFORM").constData() : "offscreen");
    launch(program, {});
    launch(bare, bareArgs);
    bench::Runs programRuns, bareRuns;
    std::vector<double> ratios, programRss, bareRss, programPeak, barePeak;
    for (int i = 0; i < args.runs; ++i) {
        const Start a = launch(program, {});
        const Start b = launch(bare, bareArgs);
        programRuns.ms.push_back(a.ms);
        bareRuns.ms.push_back(b.ms);
        ratios.push_back(a.ms / b.ms);
        programRss.push_back(a.residentMb);
        programPeak.push_back(a.peakMb);
        bareRss.push_back(b.residentMb);
        barePeak.push_back(b.peakMb);
    }
    std::printf("%-44s %9s %9s %9s %9s %9s\n", "start to the log-in window painted", "best ms", "median", "worst",
                "RSS MB", "peak MB");
    const auto row = [](const char* what, const bench::Runs& r, const std::vector<double>& rss,
                        const std::vector<double>& peak) {
        std::printf("%-44s %9.1f %9.1f %9.1f %9.1f %9.1f\n", what, r.best(), r.median(), r.worst(), median(rss),
                    median(peak));
    };
    row("the program (pelmar)", programRuns, programRss, programPeak);
    row("minimal Qt Widgets program, same file", bareRuns, bareRss, barePeak);
    const double ratio = median(ratios);
    std::printf("program / minimal (median of the runs' ratios) %.2fx (goal under 4x: %s); "
                "program resident %.1f MB (goal under 80 MB: %s)\n",
                ratio, ratio < 4 ? "ok" : "OVER", median(programRss), median(programRss) < 80 ? "ok" : "OVER");
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    // Launched as the program: the program's own start, watched for the log-in window's first paint.
    if (qEnvironmentVariableIsSet(kChildMode))
        return pelm::RunProgram(argc, argv);
    return bench::benchMain(argc, argv, {"pelm_bench_startup", "<db.zpd> [runs]", 7}, run);
}
