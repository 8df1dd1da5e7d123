/*
 * Drives the program's modal windows from scripts and writes what they show as lines of text. A
 * dialog reaches DumpUi::execModal, which wraps it in a Win and runs the script kept for its
 * class. Each scripted step is written first, then carried out, and then Win::show lists the named
 * controls and writes those whose content has changed since they were last written. Out shortens
 * long lists to their ends and a digest. Messages, questions and printouts pass through the same
 * DumpUi, so they appear in the order they happen, indented by the depth of open windows.
 */
#include "DumpKit.h"

#include "ChartWindow.h"
#include "ErrorReport.h"
#include "PrintLayout.h"
#include "Printout.h"
#include "WindowRegistry.h"

#include <QAbstractBarSeries>
#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAbstractSpinBox>
#include <QAction>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMetaObject>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableView>
#include <QTextEdit>
#include <algorithm>

namespace dump {

namespace {

// One line of the file holds one line of text.
QString flat(QString s)
{
    // A carriage return is dropped and a line feed becomes a backslash and an n, so a text of two
    // lines split by CR LF comes out as one line with a single mark in it.
    s.replace(QLatin1Char('\r'), QString());
    s.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    return s;
}

// Win::show compares these digests to tell whether a control has changed, instead of keeping the
// whole text. The line feed before each row makes the row borders count: the rows "ab", "c" and
// the rows "a", "bc" give different digests.
QByteArray digestOf(const Shown& s)
{
    QCryptographicHash h(QCryptographicHash::Sha256);
    h.addData(s.head.toUtf8());
    for (const QString& r : s.rows) {
        h.addData(QByteArrayView("\n"));
        h.addData(r.toUtf8());
    }
    return h.result();
}

// Names ordered as a person reads them: the letters, then the number after them (Edit2 < Edit10).
bool nameBefore(const QString& a, const QString& b)
{
    // Cuts the name before its trailing digits: Edit10 gives "Edit" and 10. A name without a
    // number gets -1, so Edit comes before Edit0.
    auto split = [](const QString& s) {
        int i = int(s.size());
        while (i > 0 && s.at(i - 1).isDigit())
            --i;
        const QString digits = s.mid(i);
        return std::pair{s.left(i), digits.isEmpty() ? -1LL : digits.toLongLong()};
    };
    const auto [pa, na] = split(a);
    const auto [pb, nb] = split(b);
    if (pa != pb)
        return pa < pb;
    if (na != nb)
        return na < nb;
    // Reached when letters and number are equal but the spelling is not, as with Edit2 and Edit02.
    // Comparing the whole names keeps the order the same from run to run.
    return a < b;
}

QString iconName(pelm::Icon icon)
{
    switch (icon) {
    case pelm::Icon::Information: return QStringLiteral("information");
    case pelm::Icon::Exclamation: return QStringLiteral("exclamation");
    case pelm::Icon::Error: return QStringLiteral("error");
    case pelm::Icon::Question: return QStringLiteral("question");
    }
    return QStringLiteral("?");
}

bool columnShown(const QAbstractItemView* view, int column)
{
    // A table column squeezed to width zero counts as hidden, since nobody can see it. Views other
    // than tables have no such test here, so all their columns count as shown.
    if (const auto* table = qobject_cast<const QTableView*>(view))
        return !table->isColumnHidden(column) && table->columnWidth(column) > 0;
    return true;
}

// A cell as the grid paints it: the delegate's text of its display value, or its tick.
QString cellText(const QAbstractItemView* view, const QModelIndex& index)
{
    const QVariant value = index.data(Qt::DisplayRole);
    // The tick is read when there is no display value; a cell with both is written as its text. A
    // partly checked cell reads as "[ ]", because the comparison is with Checked alone.
    if (!value.isValid() || value.isNull()) {
        const QVariant check = index.data(Qt::CheckStateRole);
        if (check.isValid())
            return check.toInt() == Qt::Checked ? QStringLiteral("[x]") : QStringLiteral("[ ]");
        return {};
    }
    // Going through the delegate keeps its formatting of numbers and dates in the view's locale;
    // the plain conversion is for delegates of another kind.
    if (const auto* d = qobject_cast<const QStyledItemDelegate*>(view->itemDelegateForIndex(index)))
        return flat(d->displayText(value, view->locale()));
    return flat(value.toString());
}

Shown showGrid(const QString& name, const QAbstractItemView* view)
{
    Shown s;
    const QAbstractItemModel* model = view->model();
    if (!model) {
        s.head = name + QStringLiteral(": no list");
        return s;
    }
    // Chosen once, so that the titles and every row have the same columns in the same order.
    std::vector<int> columns;
    for (int c = 0; c < model->columnCount(); ++c)
        if (columnShown(view, c))
            columns.push_back(c);
    const int rows = model->rowCount();
    s.head = name + QStringLiteral(": %1 rows").arg(rows);
    QStringList titles;
    for (int c : columns)
        titles << flat(model->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString());
    // The "# " at the front is what Out::rows looks for to keep the titles apart from the data. A
    // grid of 3 rows therefore gives 4 entries, while the head still says 3.
    s.rows.push_back(QStringLiteral("# ") + titles.join(QStringLiteral(" | ")));
    s.rows.reserve(std::size_t(rows) + 1);
    for (int r = 0; r < rows; ++r) {
        QString line;
        for (std::size_t i = 0; i < columns.size(); ++i) {
            if (i)
                line += QStringLiteral(" | ");
            line += cellText(view, model->index(r, columns[i]));
        }
        s.rows.push_back(line);
    }
    return s;
}

// The bars of a chart as its model holds them: each bar's legend entry, its label and its height.
Shown showChart(const QString& name, const QChartView* view, const QWidget* window)
{
    Shown s;
    // The labels come from a ChartWindow; a chart in another window has its middle part left
    // blank.
    const QStringList marks = [&] {
        if (const auto* w = qobject_cast<const pelm::ChartWindow*>(window))
            return w->markTexts();
        return QStringList();
    }();
    int bars = 0;
    for (QAbstractSeries* series : view->chart()->series()) {
        const auto* barSeries = qobject_cast<const QAbstractBarSeries*>(series);
        if (!barSeries)
            continue;
        const QList<QBarSet*> sets = barSeries->barSets();
        for (int i = 0; i < sets.size(); ++i) {
            // One set counts as one bar, and its values are added up. A set holding 0, 12.5 and 0,
            // with its value in one place of several, is written as 12.50.
            double height = 0;
            for (int j = 0; j < sets[i]->count(); ++j)
                height += sets[i]->at(j);
            s.rows.push_back(QStringLiteral("%1 | %2 | %3")
                                 .arg(flat(sets[i]->label()), i < marks.size() ? flat(marks[i]) : QString(),
                                      QString::number(height, 'f', 2)));
            ++bars;
        }
    }
    s.head = name + QStringLiteral(": %1 bars").arg(bars);
    return s;
}

// Controls whose inside is theirs (a list's line edit, a grid's scroll bars) are written whole.
bool isLeaf(const QWidget* w)
{
    return qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QComboBox*>(w)
           || qobject_cast<const QAbstractItemView*>(w) || qobject_cast<const QChartView*>(w)
           || qobject_cast<const QLineEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w)
           || qobject_cast<const QTextEdit*>(w);
}

} // namespace

// Turns a control into a head line and, for grids, charts and memos, rows below it. No value means
// there is nothing to write: the control is of a kind not handled here, an empty label, or a line
// edit that hides its text. The result depends on the control's present state alone; Win::show
// does the comparing with earlier states.
std::optional<Shown> ShowControl(const QString& name, const QWidget* w, const QWidget* window)
{
    Shown s;
    if (const auto* view = qobject_cast<const QAbstractItemView*>(w))
        return showGrid(name, view);
    if (const auto* chart = qobject_cast<const QChartView*>(w))
        return showChart(name, chart, window);
    if (const auto* edit = qobject_cast<const QLineEdit*>(w)) {
        // A field that masks its input, such as a password, is left out whole, so its content does
        // not get into the file from here.
        if (edit->echoMode() != QLineEdit::Normal)
            return std::nullopt;
        s.head = name + QStringLiteral(" = ") + flat(edit->text());
        return s;
    }
    if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(w)) {
        s.head = name + QStringLiteral(" = ") + flat(spin->text());
        return s;
    }
    if (const auto* box = qobject_cast<const QComboBox*>(w)) {
        // The number of entries is part of the head, so a list that grows or shrinks is written
        // again even when the chosen entry stays the same.
        s.head = name + QStringLiteral(" = ") + flat(box->currentText())
                 + QStringLiteral("  (%1 entries)").arg(box->count());
        return s;
    }
    if (const auto* label = qobject_cast<const QLabel*>(w)) {
        if (label->text().isEmpty())
            return std::nullopt;
        s.head = name + QStringLiteral(": ") + flat(label->text());
        return s;
    }
    if (qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w)) {
        const auto* b = static_cast<const QAbstractButton*>(w);
        s.head = name + (b->isChecked() ? QStringLiteral(" [x] ") : QStringLiteral(" [ ] ")) + flat(b->text());
        return s;
    }
    QString plain;
    if (const auto* memo = qobject_cast<const QPlainTextEdit*>(w))
        plain = memo->toPlainText();
    else if (const auto* rich = qobject_cast<const QTextEdit*>(w))
        plain = rich->toPlainText();
    else if (const auto* tabs = qobject_cast<const QTabWidget*>(w)) {
        s.head = name + QStringLiteral(" on page ") + flat(tabs->tabText(tabs->currentIndex()));
        return s;
    } else
        return std::nullopt;
    // Splitting an empty text gives one empty string, so an empty memo is written as "1 lines"
    // with one blank row.
    const QStringList lines = plain.split(QLatin1Char('\n'));
    s.head = name + QStringLiteral(": %1 lines").arg(lines.size());
    for (const QString& l : lines)
        s.rows.push_back(flat(l));
    return s;
}

namespace {

// Walks the child widgets depth first. Child windows and menus are passed over with all they
// contain.
void collect(QWidget* w, std::vector<std::pair<QString, QWidget*>>& out)
{
    for (QObject* child : w->children()) {
        auto* cw = qobject_cast<QWidget*>(child);
        if (!cw || cw->isWindow() || qobject_cast<QMenu*>(cw))
            continue;
        const QString name = cw->objectName();
        // Unnamed widgets and Qt's own "qt_" ones are not listed, but the walk still goes into
        // them, as a named field often sits in an unnamed frame or in the inner widget of a scroll
        // area.
        if (!name.isEmpty() && !name.startsWith(QLatin1String("qt_")))
            out.push_back({name, cw});
        if (!isLeaf(cw))
            collect(cw, out);
    }
}

QString bandName(pelm::PrintBand::Kind kind)
{
    using K = pelm::PrintBand::Kind;
    switch (kind) {
    case K::Title: return QStringLiteral("title");
    case K::PageHeader: return QStringLiteral("page header");
    case K::ColumnHeader: return QStringLiteral("column header");
    case K::Detail: return QStringLiteral("detail");
    case K::Summary: return QStringLiteral("summary");
    case K::PageFooter: return QStringLiteral("page footer");
    }
    return QStringLiteral("band");
}

// Writes the labels as name=text pairs. With fieldsToo false, the labels bound to a field are left
// out; the detail band asks for this because it writes those as columns, one text per row.
QString labelsOf(const std::vector<pelm::PrintItem>& items, bool fieldsToo)
{
    QStringList parts;
    for (const pelm::PrintItem& item : items)
        if (item.kind == pelm::PrintItem::Kind::Label && (fieldsToo || item.field.isEmpty()))
            parts << item.name + QStringLiteral("=") + flat(item.text);
    return parts.join(QStringLiteral("  "));
}

} // namespace

// ---------------------------------------------------------------- Out

void Out::line(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), file_);
    std::fputc('\n', file_);
}

void Out::section(const QString& title)
{
    line(QString());
    line(QStringLiteral("==== ") + title);
}

// Writes a short list whole, and a long one as its first and last kHeadTail rows with a digest for
// the rest. If kHeadTail were 3, a list of 100 rows would give rows 1 to 3, one line for rows 4 to
// 97 (94 rows), and rows 98 to 100.
void Out::rows(const QString& indent, const std::vector<QString>& rows)
{
    // A grid's first line is its column titles, which are always written.
    std::size_t first = 0;
    if (!rows.empty() && rows.front().startsWith(QLatin1String("# "))) {
        line(indent + rows.front());
        first = 1;
    }
    // The titles are not counted. The arithmetic below is unsigned, so kFullLimit must be at least
    // twice kHeadTail; otherwise the head and tail would overlap and n - 2 * kHeadTail would wrap
    // round to a huge number.
    const std::size_t n = rows.size() - first;
    if (allRows_ || n <= kFullLimit) {
        for (std::size_t i = first; i < rows.size(); ++i)
            line(indent + rows[i]);
        return;
    }
    for (std::size_t i = 0; i < kHeadTail; ++i)
        line(indent + rows[first + i]);
    // The digest makes a change in any of the rows left out show up as a difference in the file.
    QCryptographicHash h(QCryptographicHash::Sha256);
    for (std::size_t i = kHeadTail; i < n - kHeadTail; ++i) {
        h.addData(rows[first + i].toUtf8());
        h.addData(QByteArrayView("\n"));
    }
    line(indent + QStringLiteral("... rows %1 to %2 (%3 rows), sha256 %4 ...")
                      .arg(kHeadTail + 1)
                      .arg(n - kHeadTail)
                      .arg(n - 2 * kHeadTail)
                      .arg(QString::fromLatin1(h.result().toHex())));
    for (std::size_t i = n - kHeadTail; i < n; ++i)
        line(indent + rows[first + i]);
}

// ---------------------------------------------------------------- windows

std::vector<std::pair<QString, QWidget*>> NamedControls(QWidget* window)
{
    std::vector<std::pair<QString, QWidget*>> controls;
    collect(window, controls);
    // The stable sort keeps controls of the same name in the order of the walk, which decides the
    // numbers given below.
    std::stable_sort(controls.begin(), controls.end(),
                     [](const auto& a, const auto& b) { return nameBefore(a.first, b.first); });
    QHash<QString, int> seen;
    for (auto& [name, w] : controls) {
        // The first of several equal names stays as it is, and the next become Edit1#2, Edit1#3.
        // These names label the output and serve as keys in Win's last_; Win::control looks up
        // object names, so a script cannot use them.
        const int n = ++seen[name];
        if (n > 1)
            name += QStringLiteral("#%1").arg(n);
    }
    return controls;
}

// ---------------------------------------------------------------- printouts

void WritePrintout(Out& out, const QString& indent, const pelm::Printout& p, bool preview)
{
    // The layout is worked out here just for the number of pages; the bands below are written from
    // the printout itself, without page breaks.
    const pelm::PageLayout layout(p);
    out.line(indent + QStringLiteral("printout \"%1\" %2, paper %3 x %4 mm%5, %6 pages")
                          .arg(flat(p.title), preview ? QStringLiteral("previewed") : QStringLiteral("printed"))
                          .arg(p.pageMm.width())
                          .arg(p.pageMm.height())
                          .arg(p.landscape ? QStringLiteral(" landscape") : QString())
                          .arg(layout.pageCount()));
    const QString in = indent + QStringLiteral("  ");
    for (const pelm::PrintItem& item : p.items)
        if (item.kind == pelm::PrintItem::Kind::Label)
            out.line(in + item.name + QStringLiteral(" = ") + flat(item.text));
    for (const pelm::PrintBand& band : p.bands) {
        if (band.kind != pelm::PrintBand::Kind::Detail) {
            out.line(in + QStringLiteral("[%1] ").arg(bandName(band.kind)) + labelsOf(band.items, true));
            continue;
        }
        // These point into band.items, which stays unchanged while the rows are read. Their order
        // fixes the order of the columns in the names and in each row.
        std::vector<const pelm::PrintItem*> fields;
        QStringList names;
        for (const pelm::PrintItem& item : band.items)
            if (item.kind == pelm::PrintItem::Kind::Label && !item.field.isEmpty()) {
                fields.push_back(&item);
                names << item.name + QStringLiteral("(") + item.field + QStringLiteral(")");
            }
        out.line(in + QStringLiteral("[detail] %1 rows; ").arg(band.rowCount()) + names.join(QStringLiteral(" "))
                 + QStringLiteral("  ") + labelsOf(band.items, false));
        // The rows are gathered before writing because Out::rows needs their number to decide
        // whether to shorten them.
        std::vector<QString> rows;
        rows.reserve(band.rowCount());
        for (std::size_t r = 0; r < band.rowCount(); ++r) {
            QString line;
            for (std::size_t i = 0; i < fields.size(); ++i) {
                if (i)
                    line += QStringLiteral(" | ");
                line += flat(band.rowText(r, *fields[i]));
            }
            rows.push_back(line);
        }
        out.rows(in + QStringLiteral("  "), rows);
    }
}

// ---------------------------------------------------------------- the seam

DumpUi::DumpUi(Out& out) : out_(out)
{
    defaultAnswer = false;
}

QString DumpUi::indent() const
{
    // Two blanks for each modal window now open.
    return QString(depth_ * 2, QLatin1Char(' '));
}

void DumpUi::message(QWidget* parent, const QString& title, const QString& text, pelm::Icon icon)
{
    ScriptedUi::message(parent, title, text, icon);
    out_.line(indent() + QStringLiteral("! message (%1, %2): %3").arg(title, iconName(icon), flat(text)));
}

bool DumpUi::confirm(QWidget* parent, const QString& title, const QString& text)
{
    const bool answer = ScriptedUi::confirm(parent, title, text);
    out_.line(indent() + QStringLiteral("? question (%1): %2 -> %3")
                             .arg(title, flat(text), answer ? QStringLiteral("yes") : QStringLiteral("no")));
    return answer;
}

// Stands in for running the dialog: the window's first state is written, its script is played, and
// the window is closed if the script left it open. All of this happens within the call. A step
// that opens another dialog comes back in here, one level deeper, and its lines fall between those
// of the outer window.
int DumpUi::execModal(QDialog* dialog)
{
    ScriptedUi::execModal(dialog);  // recorded; it drives nothing (no onModal entries)
    // Scripts are filed under the class name without its namespace: pelm::ChartWindow is looked up
    // as ChartWindow.
    const QString cls = QString::fromLatin1(dialog->metaObject()->className()).section(QStringLiteral("::"), -1);
    out_.line(indent() + QStringLiteral("[window %1 \"%2\"]").arg(cls, flat(dialog->windowTitle())));
    // Raised after the window's title line, so the title stands at the opener's level and the
    // content further in. The fall at the end must match it, or all later lines would be indented
    // wrongly.
    ++depth_;
    Win w(*this, dialog);
    w.show();
    // Clears what an earlier run of the same dialog may have left. It has to precede the script,
    // since a step that accepts the dialog sets the result returned below.
    dialog->setResult(QDialog::Rejected);
    if (const auto it = scripts_.find(cls); it != scripts_.end()) {
        const Script script = it->second;  // a script may expect or forget others while it runs
        script(w);
    }
    if (!w.closed())
        w.close();
    --depth_;
    return dialog->result();
}

QString DumpUi::chooseFile(QWidget* parent, const QString& kind, const QString& caption, const QString& dir,
                           const QString& filter)
{
    // The value returned here is dropped: the caller gets an empty path, as when the user cancels.
    ScriptedUi::chooseFile(parent, kind, caption, dir, filter);
    out_.line(indent() + QStringLiteral("? file chooser (%1): %2 -> cancelled").arg(kind, flat(caption)));
    return {};
}

void DumpUi::showPrintout(QWidget*, const pelm::Printout& printout, bool preview)
{
    // Not kept as ScriptedUi keeps them: a long list's printout holds its rows.
    WritePrintout(out_, indent(), printout, preview);
}

void DumpUi::openUrl(const QUrl& url)
{
    out_.line(indent() + QStringLiteral("> link ") + url.toString());
}

void DumpUi::open(const QString& key)
{
    out_.line(indent() + QStringLiteral("> open ") + key);
    pelm::RunReportingErrors([&] { pelm::openTarget(key, nullptr); });
}

// ---------------------------------------------------------------- a window

Win::Win(DumpUi& ui, QDialog* dialog) : ui_(ui), dialog_(dialog)
{
    // The dialog is the context of this connection and can live longer than the Win whose closed_
    // it sets, so the destructor has to cut it.
    finished_ = QObject::connect(dialog, &QDialog::finished, dialog, [this] { closed_ = true; });
}

Win::~Win()
{
    // The grid watches write into last_ through a pointer, and the models can outlive this object.
    // A signal arriving after this point would otherwise write into freed memory.
    QObject::disconnect(finished_);
    for (auto& [name, last] : last_)
        for (const QMetaObject::Connection& c : last.watches)
            QObject::disconnect(c);
}

// Returns the first widget of that name that is not a menu, or null. Callers pass the result
// through qobject_cast, which takes null, so a missing control and one of the wrong kind end in
// the same branch.
QWidget* Win::control(const QString& name) const
{
    const QList<QWidget*> found = dialog_->findChildren<QWidget*>(name);
    for (QWidget* w : found)
        if (!qobject_cast<QMenu*>(w))
            return w;
    return nullptr;
}

// The step is written before it is carried out, so the messages and windows it causes stand below
// it. The controls are read again afterwards even if the step closed the dialog, so the dialog
// object must still exist then.
void Win::step(const QString& what, const std::function<void()>& act)
{
    ui_.out().line(ui_.indent() + QStringLiteral("> ") + what);
    act();
    show();
}

Win& Win::set(const QString& name, const QString& text)
{
    step(QStringLiteral("set %1 to %2").arg(name, text), [&] {
        QWidget* w = control(name);
        if (auto* box = qobject_cast<QComboBox*>(w)) {
            const int i = box->findText(text);
            // An editable box takes a text that is not among its entries, and the activated
            // signals are not sent for it. A box that is not editable stays as it was, and the
            // file says so.
            if (i < 0 && box->isEditable()) {
                box->setEditText(text);
                return;
            }
            if (i < 0) {
                ui_.out().line(ui_.indent() + QStringLiteral("  (no entry %1 in %2)").arg(text, name));
                return;
            }
            pelm::RunReportingErrors([&] {
                // Qt sends activated and textActivated for a user's choice, not for
                // setCurrentIndex, so they are sent by hand. The index is set first because
                // handlers may read the box. Choosing the entry already selected still sends both,
                // as it does for a user.
                box->setCurrentIndex(i);
                emit box->activated(i);
                emit box->textActivated(text);
            });
        } else if (auto* spin = qobject_cast<QSpinBox*>(w)) {
            // A text that is no number counts as 0, and the spin box holds the value within its
            // range: 150 in a box that ends at 99 becomes 99.
            pelm::RunReportingErrors([&] { spin->setValue(text.toInt()); });
        } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            pelm::RunReportingErrors([&] {
                edit->setText(text);
                // Calling setText sends textChanged but neither of these two, which handlers of
                // typed input may wait for.
                emit edit->textEdited(text);
                emit edit->editingFinished();
            });
        } else {
            ui_.out().line(ui_.indent() + QStringLiteral("  (no field %1)").arg(name));
        }
    });
    return *this;
}

Win& Win::set(const QString& control, const QDate& day)
{
    // Goes in as text, for example 2024-03-05, so the field has to accept that form.
    return set(control, day.toString(QStringLiteral("yyyy-MM-dd")));
}

Win& Win::set(const QString& control, int value)
{
    return set(control, QString::number(value));
}

Win& Win::click(const QString& name)
{
    step(QStringLiteral("click ") + name, [&] {
        auto* b = qobject_cast<QAbstractButton*>(control(name));
        if (!b)
            ui_.out().line(ui_.indent() + QStringLiteral("  (no button %1)").arg(name));
        else if (!b->isEnabled())
            ui_.out().line(ui_.indent() + QStringLiteral("  (%1 is disabled)").arg(name));
        else
            b->click();
    });
    return *this;
}

Win& Win::trigger(const QString& name)
{
    step(QStringLiteral("menu ") + name, [&] {
        // The action is searched for among the dialog's descendants, so one owned by another
        // object is not found.
        QAction* a = dialog_->findChild<QAction*>(name);
        if (!a)
            ui_.out().line(ui_.indent() + QStringLiteral("  (no menu item %1)").arg(name));
        else if (!a->isEnabled())
            ui_.out().line(ui_.indent() + QStringLiteral("  (%1 is disabled)").arg(name));
        else
            a->trigger();
    });
    return *this;
}

Win& Win::page(const QString& name, int index)
{
    // The index counts from 0 and is written that way, unlike the row numbers in the row steps,
    // which are written from 1.
    step(QStringLiteral("page %1 of %2").arg(index).arg(name), [&] {
        if (auto* tabs = qobject_cast<QTabWidget*>(control(name)))
            pelm::RunReportingErrors([&] { tabs->setCurrentIndex(index); });
        else
            ui_.out().line(ui_.indent() + QStringLiteral("  (no page control %1)").arg(name));
    });
    return *this;
}

namespace {

// Picks the cell to press in a row: the first one in a shown column. An invalid index means that
// there is no such row.
QModelIndex rowIndex(QAbstractItemView* view, int row)
{
    QAbstractItemModel* model = view->model();
    if (!model || row < 0 || row >= model->rowCount())
        return {};
    for (int c = 0; c < model->columnCount(); ++c)
        if (columnShown(view, c))
            return model->index(row, c);
    // With no column shown, the press goes to the first column of the model.
    return model->index(row, 0);
}

} // namespace

// Shared by clickRow and selectRow. The row counts from 0 and is written from 1, so row 0 reads as
// "row 1".
void Win::pressRow(const QString& what, const QString& name, int row, bool andClick)
{
    step(what, [&] {
        auto* view = qobject_cast<QAbstractItemView*>(control(name));
        const QModelIndex index = view ? rowIndex(view, row) : QModelIndex();
        if (!index.isValid()) {
            ui_.out().line(ui_.indent() + QStringLiteral("  (no row %1 in %2)").arg(row + 1).arg(name));
            return;
        }
        pelm::RunReportingErrors([&] {
            // The order is that of a mouse: the cell becomes current, then pressed, then clicked.
            // Handlers of the signals can thus already read the new current row. Setting the index
            // alone sends neither signal.
            view->setCurrentIndex(index);
            emit view->pressed(index);
            if (andClick)
                emit view->clicked(index);
        });
    });
}

Win& Win::clickRow(const QString& name, int row)
{
    pressRow(QStringLiteral("click row %1 of %2").arg(row + 1).arg(name), name, row, true);
    return *this;
}

Win& Win::selectRow(const QString& name, int row)
{
    pressRow(QStringLiteral("select row %1 of %2").arg(row + 1).arg(name), name, row, false);
    return *this;
}

Win& Win::call(const char* handler)
{
    step(QStringLiteral("run ") + QString::fromLatin1(handler), [&] {
        bool found = false;
        // Finds the handler by name among the dialog's slots and invokable methods that can be
        // called without arguments. The direct connection runs it before the call returns, so the
        // step's show already sees its effect.
        pelm::RunReportingErrors([&] { found = QMetaObject::invokeMethod(dialog_, handler, Qt::DirectConnection); });
        if (!found)
            ui_.out().line(ui_.indent() + QStringLiteral("  (no handler %1)").arg(QString::fromLatin1(handler)));
    });
    return *this;
}

// Gives a script the raw text, with line breaks kept, while the file gets them flattened. A
// missing control, or one of another kind, reads as empty.
QString Win::text(const QString& name) const
{
    QWidget* w = control(name);
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        return edit->text();
    if (auto* label = qobject_cast<QLabel*>(w))
        return label->text();
    if (auto* box = qobject_cast<QComboBox*>(w))
        return box->currentText();
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(w))
        return spin->text();
    return {};
}

int Win::rowCount(const QString& name) const
{
    auto* view = qobject_cast<QAbstractItemView*>(control(name));
    // A missing grid counts as 0 rows, so a script's loop over the rows just does nothing.
    return view && view->model() ? view->model()->rowCount() : 0;
}

QStringList Win::entries(const QString& name) const
{
    QStringList out;
    if (auto* box = qobject_cast<QComboBox*>(control(name)))
        for (int i = 0; i < box->count(); ++i)
            out << box->itemText(i);
    return out;
}

QString Win::cell(const QString& name, int row, const QString& title) const
{
    auto* view = qobject_cast<QAbstractItemView*>(control(name));
    if (!view || !view->model())
        return {};
    const QAbstractItemModel* m = view->model();
    // Hidden columns are searched too, so a script can read a key that the grid does not display.
    // The first column with the title wins.
    for (int c = 0; c < m->columnCount(); ++c)
        if (m->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString() == title)
            return cellText(view, m->index(row, c));
    return {};
}

namespace {

// The columns a grid shows, as a key.
QByteArray shownColumns(const QAbstractItemView* view)
{
    // One character per column: three columns with the middle one hidden give "101".
    QByteArray key;
    if (const QAbstractItemModel* m = view->model())
        for (int c = 0; c < m->columnCount(); ++c)
            key += columnShown(view, c) ? '1' : '0';
    return key;
}

} // namespace

// Lets show skip a long grid without reading its cells. That holds when the grid was read before,
// has the same model, and no watched signal has come since. The columns are compared separately
// because hiding one belongs to the view and sends no signal from the model.
bool Win::unchangedGrid(const QString& name, const QWidget* control) const
{
    const auto* view = qobject_cast<const QAbstractItemView*>(control);
    const auto it = last_.find(name);
    return view && it != last_.end() && !it->second.dirty && it->second.model && it->second.model == view->model()
           && it->second.columns == shownColumns(view);
}

void Win::watchGrid(Last& last, const QWidget* control)
{
    // The old watches go first; without this each reading would add another set, and a replaced
    // model would go on marking the grid as changed.
    for (const QMetaObject::Connection& c : last.watches)
        QObject::disconnect(c);
    last.watches.clear();
    last.model = nullptr;
    last.dirty = false;
    // For anything but a grid the model stays null, so unchangedGrid says no and the control is
    // read at every step.
    const auto* view = qobject_cast<const QAbstractItemView*>(control);
    if (!view || !view->model())
        return;
    QAbstractItemModel* m = view->model();
    last.model = m;
    last.columns = shownColumns(view);
    bool* dirty = &last.dirty;  // the map's nodes stay where they are
    auto mark = [dirty] { *dirty = true; };
    last.watches = {
        QObject::connect(m, &QAbstractItemModel::modelReset, m, mark),
        QObject::connect(m, &QAbstractItemModel::layoutChanged, m, mark),
        QObject::connect(m, &QAbstractItemModel::dataChanged, m, mark),
        QObject::connect(m, &QAbstractItemModel::headerDataChanged, m, mark),
        QObject::connect(m, &QAbstractItemModel::rowsInserted, m, mark),
        QObject::connect(m, &QAbstractItemModel::rowsRemoved, m, mark),
        QObject::connect(m, &QAbstractItemModel::rowsMoved, m, mark),
        QObject::connect(m, &QAbstractItemModel::columnsInserted, m, mark),
        QObject::connect(m, &QAbstractItemModel::columnsRemoved, m, mark),
    };
}

// Writes the controls that are new or differ from what was last written, so the first call for a
// window lists everything and later ones the effects of a step.
void Win::show()
{
    const QString in = ui_.indent() + QStringLiteral("  ");
    for (const auto& [name, w] : NamedControls(dialog_)) {
        if (unchangedGrid(name, w))
            continue;
        const std::optional<Shown> s = ShowControl(name, w, dialog_);
        if (!s)
            continue;
        Last& last = last_[name];
        const QByteArray d = digestOf(*s);
        // Done before the digest is compared: a model that was reset to the same content is not
        // written again, but its mark has to be cleared, or the grid would be read in full at each
        // later step.
        watchGrid(last, w);
        if (last.digest == d && !last.digest.isEmpty())
            continue;
        last.digest = d;
        ui_.out().line(in + s->head);
        if (!s->rows.empty())
            ui_.out().rows(in + QStringLiteral("    "), s->rows);
    }
}

// Closes the window as cancelled, and does nothing if it has already finished, so execModal can
// call it after a script that closed the window itself.
void Win::close()
{
    if (closed_)
        return;
    ui_.out().line(ui_.indent() + QStringLiteral("> close"));
    pelm::RunReportingErrors([&] { dialog_->done(QDialog::Rejected); });
    // Normally the finished signal has set this already. Setting it here also covers a dialog
    // whose own done does not finish it.
    closed_ = true;
}

} // namespace dump
