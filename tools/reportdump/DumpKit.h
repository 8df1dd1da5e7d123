#pragma once

// The report dump's machinery: one text file of everything the windows show and print, written as
// the windows are driven through their controls, handlers and the dialog seam. Nothing here knows
// a window's class: controls are found by their object names, handlers by their names.

#include "ScriptedUi.h"

#include <QByteArray>
#include <QDate>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>

class QAbstractItemModel;
class QAbstractItemView;
class QDialog;
class QWidget;

namespace dump {

// The text file, UTF-8, one line at a time. A list longer than kFullLimit rows is written as its
// first and last kHeadTail rows and a digest of the rows between, unless every row is asked for.
class Out {
public:
    Out(std::FILE* file, bool allRows) : file_(file), allRows_(allRows) {}
    void line(const QString& text);
    void section(const QString& title);
    void rows(const QString& indent, const std::vector<QString>& rows);

    static constexpr std::size_t kFullLimit = 5000;
    static constexpr std::size_t kHeadTail = 100;

private:
    std::FILE* file_;
    bool allRows_;
};

// What a control shows, as text: its first line ("Edit1 = 12.00", "DBGrid1: 3 rows") and, for a
// grid or a text of several lines, the lines under it (a grid's column titles first).
struct Shown {
    QString head;
    std::vector<QString> rows;
};

// Every named control of a window, ordered by name (Edit2 before Edit10; a name used twice gets
// "#2"), and what one shows (nothing for controls that show nothing of interest).
std::vector<std::pair<QString, QWidget*>> NamedControls(QWidget* window);
std::optional<Shown> ShowControl(const QString& name, const QWidget* control, const QWidget* window);

class Win;
using Script = std::function<void(Win&)>;

// The dialog seam of the dump: messages, questions, file choosers and printouts are written as
// they come; a modal window is handed to the script that waits for its class, otherwise written as
// it shows and closed. Questions are answered from `answers`, else no: the dump only looks.
class DumpUi : public pelm::ui::ScriptedUi {
public:
    explicit DumpUi(Out& out);

    // The script run for every modal window of that class (its short name, "TcwbbForm") until forgotten.
    void expect(const QString& className, Script script) { scripts_[className] = std::move(script); }
    void forget(const QString& className) { scripts_.erase(className); }

    void message(QWidget* parent, const QString& title, const QString& text, pelm::Icon icon) override;
    bool confirm(QWidget* parent, const QString& title, const QString& text) override;
    int execModal(QDialog* dialog) override;
    QString chooseFile(QWidget* parent, const QString& kind, const QString& caption, const QString& dir,
                       const QString& filter) override;
    void showPrintout(QWidget* parent, const pelm::Printout& printout, bool preview) override;
    void openUrl(const QUrl& url) override;

    Out& out() { return out_; }
    QString indent() const;
    // Opens a window by its registry key and writes what it shows; its script (expected before)
    // drives it while it is up.
    void open(const QString& key);

private:
    Out& out_;
    std::map<QString, Script> scripts_;
    int depth_ = 0;
};

// A printout's texts in order: its paper, its items, then band by band, the detail band row by row.
void WritePrintout(Out& out, const QString& indent, const pelm::Printout& printout, bool preview);

// A modal window being driven. Each step is written, then what the window shows that changed.
class Win {
public:
    Win(DumpUi& ui, QDialog* dialog);
    ~Win();
    Win(const Win&) = delete;
    Win& operator=(const Win&) = delete;

    QDialog* dialog() const { return dialog_; }

    // Types into a line edit or a date field (then leaves it), sets a spin box, or picks the entry
    // of a drop-down list that has the text, as the user does.
    Win& set(const QString& control, const QString& text);
    Win& set(const QString& control, const QDate& day);
    Win& set(const QString& control, int value);
    // Presses a button, a tick box or a radio button.
    Win& click(const QString& button);
    // Triggers a menu item.
    Win& trigger(const QString& action);
    // Shows a page of a page control.
    Win& page(const QString& tabs, int index);
    // A click on a row of a grid: the row current, then the grid's press and click.
    Win& clickRow(const QString& grid, int row);
    // The row current, without a click (before a handler that reads it).
    Win& selectRow(const QString& grid, int row);
    // Runs a handler that no control of its own starts (a double click on a grid), inside the error
    // reporter as the window's wiring runs it.
    Win& call(const char* handler);

    // What a control shows now: a field's or a label's text, a list's chosen entry.
    QString text(const QString& control) const;
    int rowCount(const QString& grid) const;
    // The entries of a drop-down list.
    QStringList entries(const QString& list) const;
    // The text of a row's cell in the column of that title ("" without one).
    QString cell(const QString& grid, int row, const QString& title) const;

    // Writes what changed on the window since it was last written (everything the first time).
    void show();
    // Closes the window as its close box does, unless it has closed itself (a 保存 that accepts).
    void close();
    bool closed() const { return closed_; }

private:
    QWidget* control(const QString& name) const;
    void step(const QString& what, const std::function<void()>& act);
    // The row of the grid current, then the grid's press, and its click when asked for.
    void pressRow(const QString& what, const QString& grid, int row, bool andClick);

    // What a control showed when last written. A grid is written again only once its model has
    // said it changed (reset, rows, data, layout) or its shown columns differ: a list of 100 000
    // rows is not turned into text at every step.
    struct Last {
        QByteArray digest;
        QPointer<QAbstractItemModel> model;
        QByteArray columns;
        bool dirty = false;
        std::vector<QMetaObject::Connection> watches;
    };
    bool unchangedGrid(const QString& name, const QWidget* control) const;
    void watchGrid(Last& last, const QWidget* control);

    DumpUi& ui_;
    QDialog* dialog_;
    std::map<QString, Last> last_;
    bool closed_ = false;
    QMetaObject::Connection finished_;
};

} // namespace dump
