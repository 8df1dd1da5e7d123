// The minimal side of the start-up bench: what any Qt Widgets program of this kind does before its
// first window is up, and nothing more. It opens the encrypted database with its key and the
// program's cipher settings and reads the schema once (no start-up can do less), sets the program's
// style sheet, and shows one small window with a list, an edit and two buttons:
// pelm_bench_startup_bare <db.zpd> <password>
// Launched by pelm_bench_startup, it reports its window painted as the program does (StartupWatch.h).
#include "Skin.h"
#include "StartupWatch.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <cstdio>
#include <sqlite3.h>

// Outside any namespace: the watch knows it by its class name.
class BareWindow : public QDialog {
    Q_OBJECT
public:
    explicit BareWindow(const QStringList& names)
    {
        setWindowTitle(QStringLiteral("登录"));
        auto* form = new QFormLayout(this);
        auto* list = new QComboBox;
        list->addItems(names);
        form->addRow(QStringLiteral("操作人员"), list);
        auto* password = new QLineEdit;
        password->setEchoMode(QLineEdit::Password);
        form->addRow(QStringLiteral("密码"), password);
        auto* buttons = new QHBoxLayout;
        buttons->addWidget(new QPushButton(QStringLiteral("确定")));
        buttons->addWidget(new QPushButton(QStringLiteral("关闭")));
        form->addRow(buttons);
    }
};

namespace {

// The file opened as the program opens it (same flags, key and cipher settings); the operator
// names read, as a log-in list would be.
QStringList openAndRead(const char* path, const char* password)
{
    sqlite3* db = nullptr;
    QStringList names;
    if (sqlite3_open_v2(path, &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) == SQLITE_OK
        && sqlite3_key(db, password, int(qstrlen(password))) == SQLITE_OK
        && sqlite3_exec(db, "PRAGMA cipher_page_size = 4096; PRAGMA kdf_iter = 64000; PRAGMA cipher_use_hmac = ON;",
                        nullptr, nullptr, nullptr) == SQLITE_OK
        && sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, "select [操作人员] from [操作人员]", -1, &st, nullptr) == SQLITE_OK)
            while (sqlite3_step(st) == SQLITE_ROW)
                names << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        sqlite3_finalize(st);
    }
    if (names.isEmpty()) {
        std::fprintf(stderr, "pelm_bench_startup_bare: cannot read %s: %s\n", path, db ? sqlite3_errmsg(db) : "");
        std::exit(1);
    }
    // Left open, as the program keeps its connection.
    return names;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: pelm_bench_startup_bare <db.zpd> <password>\n");
        return 2;
    }
    QApplication app(argc, argv);
    app.setStyleSheet(pelm::ProgramStyleSheet());
    bench::reportWhenPainted("BareWindow");
    BareWindow window(openAndRead(argv[1], argv[2]));
    window.show();
    return app.exec();
}

#include "bench_startup_bare.moc"
