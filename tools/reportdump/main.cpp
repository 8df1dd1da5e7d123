// Writes one text file of what the program's reports show and print, driven through its windows,
// so that two builds can be compared line by line:
//   pelm_reportdump <database.zpd> <dump.txt> [--today yyyy-mm-dd] [--all-rows] [--as-is]
// It works on a copy of the database in a temporary folder (the file given is only read). The day
// is pinned (2025-12-31 unless given); --all-rows writes every row of long lists instead of their
// ends and a digest; --as-is leaves the copy as it is instead of giving the tables the file leaves
// empty their generated rows (see Seed.h). See tools/README.md.
#include "Clock.h"
#include "DatabaseSetup.h"
#include "DbError.h"
#include "DumpKit.h"
#include "ErrorReport.h"
#include "PelmarDM.h"
#include "Sections.h"
#include "Seed.h"
#include "Session.h"
#include "StudioRecord.h"
#include "WindowRegistry.h"
#include "Windows.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <cstring>
#include <functional>

namespace {

int usage()
{
    std::fprintf(stderr, "usage: pelm_reportdump <database.zpd> <dump.txt> [--today yyyy-mm-dd] [--all-rows] [--as-is]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    QString source, target;
    QDate today(2025, 12, 31);
    bool allRows = false, asIs = false;
    for (int i = 1; i < argc; ++i) {
        const char* a = argv[i];
        if (std::strcmp(a, "--all-rows") == 0)
            allRows = true;
        else if (std::strcmp(a, "--as-is") == 0)
            asIs = true;
        else if (std::strcmp(a, "--today") == 0 && i + 1 < argc) {
            today = QDate::fromString(QString::fromLatin1(argv[++i]), Qt::ISODate);
            if (!today.isValid())
                return usage();
        } else if (a[0] == '-')
            return usage();
        else if (source.isEmpty())
            source = QString::fromLocal8Bit(a);
        else if (target.isEmpty())
            target = QString::fromLocal8Bit(a);
        else
            return usage();
    }
    if (target.isEmpty())
        return usage();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (!QFileInfo(source).isFile()) {
        std::fprintf(stderr, "pelm_reportdump: no such file %s\n", qPrintable(source));
        return 2;
    }
    QTemporaryDir work;
    const QString copy = work.filePath(QStringLiteral("dump.zpd"));
    if (!work.isValid() || !QFile::copy(source, copy)
        || !QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner)) {
        std::fprintf(stderr, "pelm_reportdump: cannot copy %s into a temporary folder\n", qPrintable(source));
        return 1;
    }
    std::FILE* file = std::fopen(QFile::encodeName(target).constData(), "wb");
    if (!file) {
        std::fprintf(stderr, "pelm_reportdump: cannot write %s\n", qPrintable(target));
        return 1;
    }
    std::setvbuf(stdout, nullptr, _IOLBF, 0);

    int rc = 0;
    try {
        pelm::TpelmarDMForm dm;
        dm.mainADOC.setDatabase(copy, pelm::defaultDatabasePassword());
        dm.mainADOC.open();  // a file of an older layout is upgraded here, as the program does
        pelm::RegisterAllWindows();
        pelm::CurrentOperator = pelm::kSuperUser;
        pelm::StudioName = pelm::ReadStudioDetails().name;

        dump::Out out(file, allRows);
        dump::DumpUi ui(out);
        const dump::Ctx ctx{ui, out, today};
        ctx.pinDay(today);
        out.line(QStringLiteral("report dump of %1, today %2, operator %3, studio %4")
                     .arg(QFileInfo(source).fileName(), today.toString(Qt::ISODate), pelm::CurrentOperator,
                          pelm::StudioName));
        if (!asIs) {
            const auto added = dump::AddWhatTheFileLacks();
            for (const auto& [table, rows] : added)
                out.line(QStringLiteral("generated rows in the copy: %1 %2").arg(table).arg(rows));
        }

        const std::vector<std::pair<const char*, std::function<void(const dump::Ctx&)>>> parts = {
            {"finance reports", dump::DumpFinanceReports},
            {"staff performance and wages", dump::DumpStaffPay},
            {"service performance and walk-ins", dump::DumpServiceAndWalkins},
            {"charts", dump::DumpCharts},
            {"members", dump::DumpMembers},
            {"customer query", dump::DumpCustomerQuery},
            {"stock queries", dump::DumpStockQueries},
            {"side businesses", dump::DumpSideBusinesses},
            {"orders", dump::DumpOrders},
        };
        QElapsedTimer all;
        all.start();
        for (const auto& [name, part] : parts) {
            QElapsedTimer t;
            t.start();
            pelm::RunReportingErrors([&] { part(ctx); });
            std::fflush(file);
            std::printf("%-36s %7.1f s\n", name, t.elapsed() / 1000.0);
        }
        std::printf("%-36s %7.1f s\n", "all", all.elapsed() / 1000.0);
        pelm::destroyWindows();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "pelm_reportdump: %s\n", e.what());
        rc = 1;
    }
    std::fclose(file);
    return rc;
}
