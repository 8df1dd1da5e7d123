// A copy of the program's start on a database file, for the tests that run two of them: the hold on the
// file, then the opening of the data module's connection (which may bring the file up to date), as the
// program does them. Message boxes are printed ("message: ..."). Once open it prints "open" and takes
// commands on its input, one a line, answering each when done:
//   save     writes a row in one transaction        -> "saved"
//   compact  the maintenance compaction             -> "compacted" or "not compacted"
//   restore <file>  the maintenance restore         -> "restored" or the refusal
// It ends at the end of its input; it exits 3 when the hold is refused, 2 when the file does not open.

#include "DatabaseLock.h"
#include "InstallSettings.h"
#include "Maintenance.h"
#include "PelmarDM.h"
#include "Startup.h"
#include "TestDb.h"
#include "Ui.h"

#include <QCoreApplication>
#include <QTextStream>
#include <cstdio>
#include <iostream>
#include <string>

namespace {

void say(const QString& line)
{
    std::cout << line.toStdString() << std::endl;
}

class PrintingUi : public pelm::ui::Driver {
public:
    void message(QWidget*, const QString&, const QString& text, pelm::Icon) override
    {
        say(QStringLiteral("message: ") + QString(text).replace(QLatin1Char('\n'), QLatin1Char(' ')));
    }
    bool confirm(QWidget*, const QString&, const QString& text) override
    {
        say(QStringLiteral("confirm: ") + text);
        return true;
    }
    int execModal(QDialog*) override { return 0; }
    QString chooseFile(QWidget*, const QString&, const QString&, const QString&, const QString&) override { return {}; }
    void showPrintout(QWidget*, const pelm::Printout&, bool) override {}
    void openUrl(const QUrl&) override {}
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::cerr << "usage: " << argv[0] << " <database file>\n";
        return 64;
    }
    PrintingUi printing;
    pelm::ui::setDriver(&printing);
    const QString file = QString::fromLocal8Bit(argv[1]);

    pelm::DatabaseLock lock;
    if (!pelm::HoldDatabaseFile(lock, file))
        return 3;
    pelm::Installation().databasePassword = pelm::test::TestDb::password();
    pelm::TpelmarDMForm dm;
    const QString failure = pelm::OpenDatabase(dm, file, pelm::Installation().databasePassword);
    if (!failure.isEmpty()) {
        say(QStringLiteral("message: ") + failure);
        return 2;
    }
    say(QStringLiteral("open"));

    std::string line;
    while (std::getline(std::cin, line)) {
        const QString command = QString::fromStdString(line).trimmed();
        if (command == QLatin1String("save")) {
            pelm::Transaction tx(dm.mainADOC);
            dm.insert(QStringLiteral("部门名称"), {{QStringLiteral("部门名称"), QStringLiteral("摄影部")}});
            tx.commit();
            say(QStringLiteral("saved"));
        } else if (command == QLatin1String("compact")) {
            say(pelm::CompactDataModuleFile() ? QStringLiteral("compacted") : QStringLiteral("not compacted"));
        } else if (command.startsWith(QLatin1String("restore "))) {
            const QString refused = pelm::RestoreDatabaseFrom(command.mid(8));
            say(refused.isEmpty() ? QStringLiteral("restored") : refused);
        } else {
            say(QStringLiteral("unknown command: ") + command);
        }
    }
    pelm::ui::setDriver(nullptr);
    return 0;
}
