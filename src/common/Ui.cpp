/*
 * Sends dialogs, file choices, printouts and links through one replaceable driver, held in
 * g_driver. The free functions add what their callers leave out, such as the shared title, the
 * kind of file choice or the preview flag, and pass the call on. Until setDriver() installs
 * another, that driver is RealDriver, whose dialogs run their own event loop, so such a call
 * returns only once the user has answered. A cancelled file choice comes back as an empty string.
 */
#include "Ui.h"

#include "QtChinese.h"

#include "PrintRenderer.h"
#include "Printout.h"
#include "VeskPreview.h"

#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSplitter>
#include <QTreeView>
#include <algorithm>

namespace pelm::ui {

namespace {

QMessageBox::Icon toQt(Icon i)
{
    switch (i) {
    case Icon::Information: return QMessageBox::Information;
    case Icon::Exclamation: return QMessageBox::Warning;
    case Icon::Error: return QMessageBox::Critical;
    case Icon::Question: return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

// Qt's own file chooser opens too small for this font: the dates and the folders' names are cut.
// (A desktop's native chooser has none of these parts and is left as it is.)
void showWhole(QFileDialog& dialog)
{
    ShowFileDatesInChinese(dialog);
    if (auto* list = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
        for (int column = 1; column < list->header()->count(); ++column)
            list->header()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    }
    // The two sizes act as a ratio: when the splitter is not 740 wide, Qt shares the difference
    // out in proportion.
    if (auto* sides = dialog.findChild<QSplitter*>(QStringLiteral("splitter")); sides && sides->count() == 2)
        sides->setSizes({180, 560});
    dialog.resize(dialog.size().expandedTo(QSize(760, 460)));
}

class RealDriver : public Driver {
public:
    void message(QWidget* parent, const QString& title, const QString& text, Icon icon) override
    {
        QMessageBox box(toQt(icon), title, text, QMessageBox::Ok, parent);
        // The captions are set here, so the buttons read Chinese even when Qt's own catalogue did
        // not load.
        box.button(QMessageBox::Ok)->setText(QStringLiteral("确定"));
        box.exec();
    }
    bool confirm(QWidget* parent, const QString& title, const QString& text) override
    {
        QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Ok | QMessageBox::Cancel, parent);
        box.button(QMessageBox::Ok)->setText(QStringLiteral("确定"));
        box.button(QMessageBox::Cancel)->setText(QStringLiteral("取消"));
        // Enter therefore answers OK, while Escape or closing the box counts as Cancel and gives
        // false.
        box.setDefaultButton(QMessageBox::Ok);
        return box.exec() == QMessageBox::Ok;
    }
    int execModal(QDialog* dialog) override { return dialog->exec(); }
    QString chooseFile(QWidget* parent, const QString& kind, const QString& caption, const QString& dir,
                       const QString& filter) override
    {
        QFileDialog dialog(parent, caption, QString(), filter);
        // The choosers below pass one of three words: "dir" takes folders only, "save" accepts a
        // name that does not exist yet, and "open" wants an existing file.
        if (kind == QLatin1String("dir")) {
            dialog.setFileMode(QFileDialog::Directory);
            dialog.setOption(QFileDialog::ShowDirsOnly);
        } else {
            dialog.setFileMode(kind == QLatin1String("save") ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
            dialog.setAcceptMode(kind == QLatin1String("save") ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        }
        // A suggested name ("…/本月婚庆名单.csv") opens its folder with the name filled in.
        const QFileInfo start(dir);
        // A path that is already a folder, and any path for "dir", is opened whole; absolutePath()
        // would lead to its parent instead.
        if (dir.isEmpty() || start.isDir() || kind == QLatin1String("dir")) {
            dialog.setDirectory(dir);
        } else {
            dialog.setDirectory(start.absolutePath());
            dialog.selectFile(start.fileName());
        }
        showWhole(dialog);
        return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
    }
    void showPrintout(QWidget* parent, const Printout& printout, bool preview) override
    {
        if (preview) {
            // A preview of its own for every printout, modal: the caller goes on once it is closed.
            TVeskPreview window(printout, parent);
            window.setWindowState(Qt::WindowMaximized);
            window.exec();
            return;
        }
        QPrinter printer(QPrinter::HighResolution);
        // Done before the dialog is made, because the dialog starts from the printer's settings
        // and writes the user's choices back to the same object that then prints.
        setUpPrinter(printer, printout);
        QPrintDialog dialog(&printer, parent);
        dialog.resize(dialog.sizeHint().expandedTo(QSize(480, 0)));  // the output file's whole path in its field
        // A printout without pages still gets the range 1 to 1; a maximum of 0 would lie below the
        // minimum.
        dialog.setMinMax(1, std::max(1, PageLayout(printout).pageCount()));
        dialog.setOptions(QAbstractPrintDialog::PrintPageRange | QAbstractPrintDialog::PrintToFile
                          | QAbstractPrintDialog::PrintCollateCopies);
        // Cancelling prints nothing and says nothing; only a print that was accepted and then
        // failed brings the error.
        if (dialog.exec() == QDialog::Accepted && !printPrintout(printer, printout))
            message(parent, messageTitle(), QStringLiteral("打印机不能开始打印，请检查打印机。"), Icon::Error);
    }
    void openUrl(const QUrl& url) override { QDesktopServices::openUrl(url); }
};

RealDriver g_real;
// Not owned: whoever installs a driver keeps it alive until another takes its place.
Driver* g_driver = &g_real;

} // namespace

Driver* setDriver(Driver* d)
{
    // The previous driver may be g_real itself, so handing the result back to setDriver() undoes a
    // replacement, also when replacements are nested.
    Driver* prev = g_driver;
    g_driver = d ? d : &g_real;
    return prev;
}

void message(QWidget* parent, const QString& text, Icon icon) { g_driver->message(parent, messageTitle(), text, icon); }
bool confirm(QWidget* parent, const QString& text) { return g_driver->confirm(parent, messageTitle(), text); }
int execModal(QDialog* dialog) { return g_driver->execModal(dialog); }

QString chooseOpenFile(QWidget* parent, const QString& caption, const QString& dir, const QString& filter)
{
    return g_driver->chooseFile(parent, QStringLiteral("open"), caption, dir, filter);
}

QString chooseSaveFile(QWidget* parent, const QString& caption, const QString& dir, const QString& filter)
{
    return g_driver->chooseFile(parent, QStringLiteral("save"), caption, dir, filter);
}

QString chooseDirectory(QWidget* parent, const QString& caption, const QString& dir)
{
    return g_driver->chooseFile(parent, QStringLiteral("dir"), caption, dir, {});
}

void preview(QWidget* parent, const Printout& printout) { g_driver->showPrintout(parent, printout, true); }
void print(QWidget* parent, const Printout& printout) { g_driver->showPrintout(parent, printout, false); }
void openUrl(const QUrl& url) { g_driver->openUrl(url); }

} // namespace pelm::ui
