/*
 * Draws, sizes and drives the table grids that show a DataSet. setupGrid puts a fresh DataSetModel
 * on the view, installs the cell delegate and the indicator header, and links the data set's
 * cursor and the grid's selection in both directions; each side compares positions before acting,
 * so the two signals do not chase each other. Column widths live in a GridState child of the view,
 * which outlasts model changes and applies them again after a model reset. Double clicks are
 * caught by an event filter on the viewport, and the staff lists are filled through a data set of
 * the shared data module.
 */
#include "GridKit.h"

#include "ErrorReport.h"

#include "PelmarDM.h"

#include <QApplication>
#include <QComboBox>
#include <QFontDatabase>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QSignalBlocker>
#include <QStyleOptionHeader>
#include <QStyledItemDelegate>
#include <QTableView>

#include <memory>

namespace pelm {

namespace {

const QColor kLineOrange(255, 150, 50);
const QColor kSelectedFill(50, 255, 50);
const QColor kSelectedText(255, 50, 50);
// gridState() finds the GridState child by this object name. The second name is a dynamic property
// that letScrollSideways() sets and fitShortList() reads.
const char* const kStateName = "pelm_gridState";
const char* const kScrollsSideways = "pelm_scrollsSideways";

// Draws every cell: the selected row (or cell) green with red text, other cells in their default
// look with orange lines along the bottom and right edges, yes/no cells as a check box.
// The view's own grid is switched off: these lines take its place, so that an unselected cell's
// orange line lies where the grid line would be instead of doubling it.
class GridDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Background first, then text or check box, then the lines, so that no fill covers them. The
    // base delegate draws only unselected ordinary cells, which keeps the style's own highlight
    // out of the selected ones.
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const bool selected = option.state & QStyle::State_Selected;
        // The cast succeeds only when the view shows a DataSetModel directly; under any other
        // model every cell is drawn as text.
        const auto* model = qobject_cast<const DataSetModel*>(index.model());
        const bool yesNo = model && model->isBooleanColumn(index.column());
        const QRect r = option.rect;
        const QWidget* widget = option.widget;
        QStyle* style = widget ? widget->style() : QApplication::style();

        p->save();
        if (selected) {
            p->fillRect(r, kSelectedFill);
            if (!yesNo)
                paintSelectedText(p, option, index);
        } else if (yesNo) {
            p->fillRect(r, option.palette.brush(QPalette::Base));
        } else {
            QStyledItemDelegate::paint(p, option, index);
        }
        if (yesNo)
            paintCheckBox(p, option, style, index.data(Qt::CheckStateRole).toInt() == Qt::Checked);

        // The selected row keeps the ordinary grid colour, so it still reads as cells.
        const QColor line = selected
            ? QColor::fromRgba(static_cast<QRgb>(style->styleHint(QStyle::SH_Table_GridLineColor, &option, widget)))
            : kLineOrange;
        // The text and check box drawing may leave a clip behind, and the lines must not be cut by
        // it.
        p->setClipping(false);
        p->setRenderHint(QPainter::Antialiasing, false);
        // Width 0 makes a cosmetic pen: one device pixel at any scaling.
        p->setPen(QPen(line, 0));
        // QRect's right and bottom are the last pixels inside the cell: a cell at x 0 that is 100
        // wide gets its vertical line at x 99, so neighbouring cells do not overdraw it.
        p->drawLine(r.left(), r.bottom(), r.right(), r.bottom());
        p->drawLine(r.right(), r.top(), r.right(), r.bottom());
        p->restore();
    }

    // A tickable yes/no cell (the rights grid) toggles on a click on its centred box, or on Space.
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override
    {
        const auto* grid = qobject_cast<const DataSetModel*>(index.model());
        if (!grid || !grid->isBooleanColumn(index.column()))
            return QStyledItemDelegate::editorEvent(event, model, option, index);
        // The model decides through its flags whether a cell can be ticked. Returning false leaves
        // the event to the view, so a read-only yes/no cell still selects its row as usual.
        const Qt::ItemFlags flags = index.flags();
        if (!(flags & Qt::ItemIsUserCheckable) || !(flags & Qt::ItemIsEnabled))
            return false;
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseButtonRelease: {
            const auto* me = static_cast<QMouseEvent*>(event);
            QStyle* style = option.widget ? option.widget->style() : QApplication::style();
            if (me->button() != Qt::LeftButton || !checkBoxRect(option, style).contains(me->position().toPoint()))
                return false;
            if (event->type() == QEvent::MouseButtonPress) {
                // The view never sees this press: the clicked cell becomes current here, as any click makes it.
                if (auto* view = qobject_cast<QAbstractItemView*>(const_cast<QWidget*>(option.widget)))
                    view->setCurrentIndex(index);
            }
            // Only the release goes on to the toggle below, so one click flips the value once.
            // Press and double click are still consumed, which keeps the view from treating them
            // as its own.
            if (event->type() != QEvent::MouseButtonRelease)
                return true;  // the press and a double click belong to the box too
            break;
        }
        case QEvent::KeyPress: {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key != Qt::Key_Space && key != Qt::Key_Select)
                return false;
            break;
        }
        default:
            return false;
        }
        // Any state other than Checked becomes Checked. The model's answer is passed on, so a
        // change it refuses is reported to the view as not handled.
        const bool checked = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
        return model->setData(index, checked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
    }

private:
    // Used for both painting and hit testing, so the clickable area is the box the user sees. A
    // 13-pixel indicator in a cell at x 100 that is 80 wide starts at 100 + 67 / 2 = 133.
    static QRect checkBoxRect(const QStyleOptionViewItem& option, QStyle* style)
    {
        QStyleOptionButton box;
        const int w = style->pixelMetric(QStyle::PM_IndicatorWidth, &box, option.widget);
        const int h = style->pixelMetric(QStyle::PM_IndicatorHeight, &box, option.widget);
        const QRect& r = option.rect;
        return QRect(r.x() + (r.width() - w) / 2, r.y() + (r.height() - h) / 2, w, h);
    }

    // Takes only the display text from the model: its alignment and foreground colour are ignored,
    // which is why a column coloured by setColumnTextColour() still turns red on green when
    // selected. The text is shortened to the cell's width less 4 pixels.
    static void paintSelectedText(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index)
    {
        // 2 pixels in from the cell's top-left corner, clipped to the cell.
        const QRect textRect = option.rect.adjusted(2, 2, -2, 0);
        const QFontMetrics fm(option.font);
        const QString text = fm.elidedText(index.data(Qt::DisplayRole).toString(), option.textElideMode,
                                           textRect.width());
        p->setClipRect(option.rect);
        p->setFont(option.font);
        p->setPen(kSelectedText);
        p->drawText(textRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
    }

    // Draws the indicator alone; paint() has filled the background before. The state is enabled
    // even for a cell that cannot be ticked, so a read-only box is not greyed.
    static void paintCheckBox(QPainter* p, const QStyleOptionViewItem& option, QStyle* style, bool checked)
    {
        QStyleOptionButton box;
        box.state = QStyle::State_Enabled | (checked ? QStyle::State_On : QStyle::State_Off);
        box.palette = option.palette;
        box.rect = checkBoxRect(option, style);
        style->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, p, option.widget);
    }
};

// The indicator column: plain header cells, with an arrow at the current row.
class IndicatorHeader : public QHeaderView {
public:
    explicit IndicatorHeader(QWidget* parent) : QHeaderView(Qt::Vertical, parent) {}

protected:
    // Each section is drawn as a middle one without text, so that all rows look alike. The arrow
    // is then painted over the section whose row holds the selection model's current index.
    void paintSection(QPainter* p, const QRect& rect, int logicalIndex) const override
    {
        QStyleOptionHeader opt;
        initStyleOption(&opt);
        opt.rect = rect;
        opt.section = logicalIndex;
        opt.text.clear();
        opt.position = QStyleOptionHeader::Middle;
        style()->drawControl(QStyle::CE_Header, &opt, p, this);

        if (!selectionModel() || selectionModel()->currentIndex().row() != logicalIndex)
            return;
        // Half the shorter side less one: a section 12 wide and 18 high gives 5, an arrow 10
        // pixels high. Sections under 6 pixels on a side give less than 2 and get no arrow.
        const int size = qMin(rect.width(), rect.height()) / 2 - 1;
        if (size < 2)
            return;
        const QPoint c = rect.center();
        const QPoint arrow[3] = {QPoint(c.x() - size / 2, c.y() - size), QPoint(c.x() - size / 2, c.y() + size),
                                 QPoint(c.x() + size / 2 + 1, c.y())};
        p->save();
        p->setClipRect(rect);  // the style leaves an empty clip behind
        p->setRenderHint(QPainter::Antialiasing, true);
        p->setPen(Qt::NoPen);
        p->setBrush(palette().color(QPalette::WindowText));
        p->drawPolygon(arrow, 3);
        p->restore();
    }
};

// What a column must show whole: its title, amounts, dates, counts and codes (its first rows', and for
// amounts and dates the widest the studio writes). Names, addresses and remarks may end in "…".
constexpr int kRowsMeasured = 20;

// Tests UTF-16 units above U+2000, a range wider than the Chinese characters: "…" and full-width
// punctuation count too, and so do characters stored as surrogate pairs. "A-102" gives false, "A座"
// gives true.
bool holdsChinese(const QString& s)
{
    for (QChar ch : s)
        if (ch.unicode() > 0x2000)
            return true;
    return false;
}

// Sample texts to measure, not values. For the other kinds the result is empty, and
// wholeColumnWidth() then goes by the title and the rows alone.
QString widestPlausible(ColumnKind kind)
{
    switch (kind) {
    case ColumnKind::Money: return QStringLiteral("88888888.88");
    case ColumnKind::Date: return QStringLiteral("2026-12-28");
    case ColumnKind::DateTime: return QStringLiteral("2026-12-28 23:59:59");
    default: return {};
    }
}

// The title's text width plus whatever the style reserves around a label. That reserve is found
// with a trial section 200 pixels wide: if the style leaves 188 for the label, 12 are added. The
// height of at least 20 keeps the trial usable while the header has not been laid out.
int titleWidth(const QHeaderView* header, int section)
{
    const QString title = header->model()->headerData(section, Qt::Horizontal).toString();
    if (title.isEmpty())
        return 0;
    QStyleOptionHeader opt;
    opt.initFrom(header);
    opt.rect = QRect(0, 0, 200, qMax(header->height(), 20));
    opt.section = section;
    opt.text = title;
    opt.orientation = Qt::Horizontal;
    const QRect label = header->style()->subElementRect(QStyle::SE_HeaderLabel, &opt, header);
    return header->fontMetrics().horizontalAdvance(title) + (opt.rect.width() - label.width());
}

// Builds the option a delegate's sizeHint() needs, because measuring happens outside the view's
// own painting. The font must be the view's, or the widths would not match the drawn text.
QStyleOptionViewItem cellOption(const QTableView* view)
{
    QStyleOptionViewItem opt;
    opt.initFrom(view);
    opt.font = view->font();
    opt.fontMetrics = QFontMetrics(opt.font);
    opt.widget = view;
    opt.textElideMode = view->textElideMode();
    opt.decorationSize = QSize(16, 16);
    opt.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    return opt;
}

// Qt's item text keeps the focus margin plus one pixel free on both sides: with a margin of 2, the
// text gets 6 extra pixels.
int textCellWidth(const QTableView* view, const QString& text)
{
    const int margin = view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
    return view->fontMetrics().horizontalAdvance(text) + 2 * margin;
}

// What a grid keeps between re-opens of its data set: the widths its window gave.
class GridState : public QObject {
public:
    // The view is the parent and so owns the state; the object name is what gridState() looks for.
    explicit GridState(QTableView* view) : QObject(view), view_(view) { setObjectName(kStateName); }

    // Following the model here also serves a view whose model did not come from setupGrid().
    // Without a model the list is just kept until one arrives.
    void setWidths(const QList<int>& widths)
    {
        widths_ = widths;
        follow(view_->model());
        apply();
    }

    // Re-applies the widths whenever the model resets (the header forgets widths and hidden columns then).
    void follow(QAbstractItemModel* model)
    {
        // Following the same model twice would connect twice and run apply() twice for each reset.
        if (model == model_)
            return;
        if (model_)
            disconnect(model_, nullptr, this, nullptr);
        model_ = model;
        if (model_)
            connect(model_, &QAbstractItemModel::modelReset, this, &GridState::apply);
    }

    // Goes by the shorter of the list and the header. With {80, 0, 120} on five columns, the first
    // gets at least 80, the second is hidden, the third gets at least 120 and the last two keep
    // their width.
    void apply()
    {
        const int n = qMin(static_cast<int>(widths_.size()), view_->horizontalHeader()->count());
        for (int i = 0; i < n; ++i) {
            if (widths_[i] <= 0) {
                view_->setColumnHidden(i, true);
            } else {
                view_->setColumnHidden(i, false);
                view_->setColumnWidth(i, qMax(widths_[i], wholeColumnWidth(view_, i)));
            }
        }
        fitShortList();
    }

private:
    // A list of up to eight columns shows them all side by side: the grid asks its window for the room
    // its widened columns take (never less than the window gave it).
    void fitShortList()
    {
        // Tells the window's minimum from the one set here. The start value -1 matches no real
        // minimum, so the first run takes over the window's. If that is 300 and the columns need
        // 420, the minimum becomes 420; should they later need 350, it drops to 350, because
        // ownMinimum_ is still 300.
        if (view_->minimumWidth() != minimumSet_)
            ownMinimum_ = view_->minimumWidth();  // the window set it since: that one counts
        const QHeaderView* h = view_->horizontalHeader();
        int shown = 0, total = 0;
        for (int c = 0; c < h->count(); ++c)
            if (!view_->isColumnHidden(c) && view_->columnWidth(c) > 0)
                ++shown, total += view_->columnWidth(c);
        // Leaves the minimum as it stands when no column shows, when there are more than eight, or
        // when the grid scrolls sideways by design.
        if (shown == 0 || shown > kShortList || view_->property(kScrollsSideways).toBool())
            return;
        // Room for a vertical scroll bar is always included, so that its appearance does not cover
        // the last column. Columns of 400, a frame of 1 on each side, an indicator of 12 and a
        // scroll bar of 16 ask for 430.
        const int frame = 2 * view_->frameWidth();
        const int marker = view_->verticalHeader()->isHidden() ? 0 : view_->verticalHeader()->width();
        const int scrollBar = view_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view_);
        minimumSet_ = qMax(ownMinimum_, total + frame + marker + scrollBar);
        view_->setMinimumWidth(minimumSet_);
    }

    static constexpr int kShortList = 8;
    int ownMinimum_ = 0;
    int minimumSet_ = -1;
    QTableView* view_;
    QPointer<QAbstractItemModel> model_;
    QList<int> widths_;
};

// Returns the view's one GridState, creating it on first use. The class has no Q_OBJECT macro, so
// the type in findChild does not narrow the search: the name alone identifies it, and no other
// direct child may carry that name.
GridState* gridState(QTableView* view)
{
    auto* state = view->findChild<GridState*>(QString::fromLatin1(kStateName), Qt::FindDirectChildrenOnly);
    return state ? state : new GridState(view);
}

// Walks the columns in the order they appear on screen but returns the logical index the model
// uses. Falls back to 0 when every column is hidden.
int firstVisibleColumn(const QTableView* view)
{
    const QHeaderView* h = view->horizontalHeader();
    for (int visual = 0; visual < h->count(); ++visual) {
        const int logical = h->logicalIndex(visual);
        if (!h->isSectionHidden(logical))
            return logical;
    }
    return 0;
}

// Puts the grid's selection on the data set's current row (none when the cursor is off the rows).
void showCursor(QTableView* view, DataSetModel* model, int row)
{
    // A replaced model lives on until its deferred deletion and can still receive the data set's
    // signal; this test keeps it from moving the selection of its successor.
    QItemSelectionModel* sel = view->selectionModel();
    if (!sel || sel->model() != model)
        return;
    if (row < 0 || row >= model->rowCount()) {
        sel->clearCurrentIndex();
        sel->clearSelection();
        return;
    }
    // Keeps the user's column while the row changes. A hidden or missing current column gives way
    // to the first visible one.
    int column = sel->currentIndex().column();
    if (column < 0 || view->isColumnHidden(column))
        column = firstVisibleColumn(view);
    const QModelIndex target = model->index(row, column);
    if (!target.isValid())
        return;
    QItemSelectionModel::SelectionFlags flags = QItemSelectionModel::ClearAndSelect;
    if (view->selectionBehavior() == QAbstractItemView::SelectRows)
        flags |= QItemSelectionModel::Rows;
    // Both tests are needed, since a cell can be current without being selected. Doing nothing
    // when both hold also ends the round trip that a click starts through moveTo().
    if (sel->currentIndex() != target || !sel->isSelected(target))
        sel->setCurrentIndex(target, flags);
    view->scrollTo(target);
}

// The listed names are tried in order of preference; failing those, the first installed family
// that supports Simplified Chinese is taken. An empty result means there is none.
QString chosenFamily()
{
    const QStringList have = QFontDatabase::families();
    for (const char* name : {"宋体", "SimSun", "NSimSun", "WenQuanYi Micro Hei", "Noto Sans CJK SC", "Noto Serif CJK SC",
                             "Source Han Sans SC", "AR PL UMing CN"}) {
        const QString family = QString::fromUtf8(name);
        if (have.contains(family, Qt::CaseInsensitive))
            return family;
    }
    const QStringList chinese = QFontDatabase::families(QFontDatabase::SimplifiedChinese);
    return chinese.isEmpty() ? QString() : chinese.first();
}

} // namespace

// Starts from the title's width and only ever grows it, by the sample text of the column's kind
// and then by the measured rows. A missing model or a column out of range gives 0.
int wholeColumnWidth(const QTableView* view, int column)
{
    const QAbstractItemModel* model = view->model();
    if (!model || column < 0 || column >= model->columnCount())
        return 0;
    int need = titleWidth(view->horizontalHeader(), column);
    const auto* grid = qobject_cast<const DataSetModel*>(model);
    ColumnKind kind = grid && grid->dataSet() ? grid->dataSet()->columnKind(column) : ColumnKind::Unknown;
    // A computed column the window shows as an amount is measured as one.
    if (kind == ColumnKind::Unknown && grid && grid->moneyFields().contains(grid->dataSet()->fieldName(column)))
        kind = ColumnKind::Money;
    // A yes/no cell shows a box and no text, so its title alone sets the width.
    if (kind == ColumnKind::Boolean)
        return need;
    const QString plausible = widestPlausible(kind);
    if (!plausible.isEmpty())
        need = qMax(need, textCellWidth(view, plausible));
    // Values of these kinds are measured whatever they contain. In other columns a text with
    // Chinese is passed over: "张三" does not widen the column, "A-102" does.
    const bool typed = kind == ColumnKind::Money || kind == ColumnKind::Date || kind == ColumnKind::DateTime
                       || kind == ColumnKind::Integer || kind == ColumnKind::Real;
    const QStyleOptionViewItem opt = cellOption(view);
    // Only the first rows are measured, which bounds the work on a long list; a longer code
    // further down may still be cut.
    for (int r = 0; r < qMin(model->rowCount(), kRowsMeasured); ++r) {
        const QModelIndex index = model->index(r, column);
        const QString text = index.data(Qt::DisplayRole).toString();
        if (text.isEmpty() || (!typed && holdsChinese(text)))
            continue;
        need = qMax(need, view->itemDelegateForIndex(index)->sizeHint(opt, index).width());
    }
    return need;
}

// The font family is looked up once per run, on the first call. The size is in pixels, so it does
// not follow the screen's DPI as a point size would.
QFont gridFont()
{
    static const QString family = chosenFamily();
    QFont f = QApplication::font();
    if (!family.isEmpty())
        f.setFamilies({QStringLiteral("宋体"), family});
    f.setPixelSize(12);
    return f;
}

// May be called again on the same view: the model is renewed, while the GridState, the delegate
// and the indicator header are kept. Both pointers must be non-null.
DataSetModel* setupGrid(QTableView* view, DataSet* ds, bool wholeRowSelection)
{
    Q_ASSERT(view && ds);
    GridState* state = gridState(view);

    // A model this function gave the view before is replaced, with its selection model.
    QAbstractItemModel* oldModel = view->model();
    // Fetched before setModel(), which gives the view a new selection model and does not delete
    // the old one.
    QItemSelectionModel* oldSelection = view->selectionModel();
    auto* model = new DataSetModel(ds, view);
    model->setTitlesCentred(true);
    view->setModel(model);
    // Only objects the view owns are removed, so a model belonging to someone else survives.
    // Deletion is deferred in case one of them is still in the middle of a signal.
    if (oldSelection && oldSelection->parent() == view)
        oldSelection->deleteLater();
    if (oldModel && oldModel->parent() == view && qobject_cast<DataSetModel*>(oldModel))
        oldModel->deleteLater();

    const QFont font = gridFont();
    view->setFont(font);
    view->setShowGrid(false);  // GridDelegate draws the cell lines
    view->setWordWrap(false);
    view->setAlternatingRowColors(false);
    view->setCornerButtonEnabled(false);
    view->setTabKeyNavigation(true);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setSelectionBehavior(wholeRowSelection ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
    // Neither GridDelegate nor IndicatorHeader has Q_OBJECT, so dynamic_cast is what recognises
    // them and avoids a second one on a repeated call.
    if (!dynamic_cast<GridDelegate*>(view->itemDelegate()))
        view->setItemDelegate(new GridDelegate(view));

    QHeaderView* titles = view->horizontalHeader();
    titles->setFont(font);
    titles->setDefaultAlignment(Qt::AlignCenter);
    titles->setSectionResizeMode(QHeaderView::Interactive);
    titles->setStretchLastSection(false);
    titles->setHighlightSections(false);
    titles->setSectionsClickable(false);
    titles->setVisible(true);

    if (!dynamic_cast<IndicatorHeader*>(view->verticalHeader()))
        view->setVerticalHeader(new IndicatorHeader(view));
    QHeaderView* indicator = view->verticalHeader();
    // A font height of 14 gives rows of 20 pixels. The header's own minimum is lowered where it
    // exceeds the row height and never raised.
    const int rowHeight = QFontMetrics(font).height() + 6;
    indicator->setMinimumSectionSize(qMin(rowHeight, indicator->minimumSectionSize()));
    indicator->setDefaultSectionSize(rowHeight);
    indicator->setSectionResizeMode(QHeaderView::Fixed);
    indicator->setSectionsClickable(wholeRowSelection);
    indicator->setHighlightSections(false);
    indicator->setFixedWidth(12);
    indicator->setVisible(true);

    // The data set's cursor and the grid's current row move together. Connections end with the model.
    QItemSelectionModel* sel = view->selectionModel();
    // The data set may be destroyed before the grid; the handlers below then find a null pointer
    // and leave the cursor alone.
    const QPointer<DataSet> cursor(ds);
    QObject::connect(ds, &DataSet::currentChanged, model, [view, model](int row) { showCursor(view, model, row); });
    QObject::connect(sel, &QItemSelectionModel::currentChanged, model,
                     [ds = cursor, indicator](const QModelIndex& current, const QModelIndex&) {
                         if (ds && current.isValid() && current.row() != ds->currentRow())
                             ds->moveTo(current.row());
                         indicator->viewport()->update();
                     });
    // A press on the row that is already current still puts the cursor there (it may have moved on since).
    QObject::connect(view, &QAbstractItemView::pressed, model, [ds = cursor](const QModelIndex& index) {
        if (ds && index.isValid() && index.row() != ds->currentRow())
            ds->moveTo(index.row());
    });

    // Widths kept from an earlier call are applied first, so that showCursor() already knows which
    // columns are hidden when it picks one.
    state->follow(model);
    state->apply();
    showCursor(view, model, ds->currentRow());
    return model;
}

// Without a data set the view has no model yet; the widths wait in its GridState until setupGrid()
// applies them. The money fields go in before the widths, because wholeColumnWidth() measures
// those columns as amounts.
QTableView* makeGrid(QWidget* parent, const QString& objectName, DataSet* ds, const QList<int>& columnWidths,
                     const QStringList& moneyFields)
{
    auto* view = new QTableView(parent);
    view->setObjectName(objectName);
    if (ds) {
        DataSetModel* model = setupGrid(view, ds);
        if (!moneyFields.isEmpty())
            model->setMoneyFields(moneyFields);
    }
    if (!columnWidths.isEmpty())
        setColumnWidths(view, columnWidths);
    return view;
}

// Call it once per grid, since each call adds another connection. The menu is not taken over and
// must live as long as the grid can ask for it.
void popUpMenuOnGrid(QTableView* grid, QMenu* menu)
{
    grid->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(grid, &QWidget::customContextMenuRequested, grid, [grid, menu](const QPoint& at) {
        // The position is in viewport coordinates, as indexAt() expects. Making the cell current
        // moves the data set's cursor before the menu opens; off the cells the menu still opens
        // and the current row stays.
        const QModelIndex index = grid->indexAt(at);
        if (index.isValid())
            grid->setCurrentIndex(index);
        menu->popup(grid->viewport()->mapToGlobal(at));
    });
}

// The header's default alignment counts only where the model gives none of its own, so both are
// set. The model's part is skipped if it is not a DataSetModel.
void CentreColumnTitles(QTableView* view)
{
    if (auto* model = qobject_cast<DataSetModel*>(view->model()))
        model->setTitlesCentred(true);
    view->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    view->horizontalHeader()->viewport()->update();
}

void setColumnWidths(QTableView* view, const QList<int>& widthsInPixels)
{
    gridState(view)->setWidths(widthsInPixels);
}

// Must come before the widths are applied: it stops later growth but does not take back a minimum
// already set.
void letScrollSideways(QTableView* view)
{
    view->setProperty(kScrollsSideways, true);
}

// The colour is held by the model, so it has to be set after setupGrid(), and again if setupGrid()
// replaces the model. Under another kind of model nothing happens.
void setColumnTextColour(QTableView* view, int column, const QColor& colour)
{
    if (auto* model = qobject_cast<DataSetModel*>(view->model()))
        model->setColumnForeground(column, colour);
}

QDate emptyGridSentinelDate()
{
    return QDate(2000, 1, 1);
}

Filter emptyGridFilter()
{
    return Filter::equals(QStringLiteral("客户编号"), kEmptyGridSentinel);
}

namespace {

// Runs the handler before the view sees the double click, then returns false so that the view
// handles it too. The handler goes through RunReportingErrors() because an exception must not
// escape into Qt's event delivery.
class GridDoubleClick : public QObject {
public:
    GridDoubleClick(QObject* parent, std::function<void()> handler) : QObject(parent), handler_(std::move(handler)) {}
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::MouseButtonDblClick && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton)
            RunReportingErrors(handler_);
        return false;
    }

private:
    std::function<void()> handler_;
};

} // namespace

// Mouse events of a scroll area arrive at its viewport, hence the filter there. The grid owns the
// filter, and a second call adds a second handler instead of replacing the first.
void onGridDoubleClick(QTableView* grid, std::function<void()> handler)
{
    grid->viewport()->installEventFilter(new GridDoubleClick(grid, std::move(handler)));
}

void FillStaffList(QComboBox* first, QComboBox* second, const QString& leadingEntry)
{
    // Either box may be null, and the same box given twice is taken once, so that no name appears
    // in it twice.
    QList<QComboBox*> boxes;
    for (QComboBox* box : {first, second})
        if (box && !boxes.contains(box))
            boxes << box;

    // Filling is not a choice of the user's: the boxes' change signals stay quiet.
    std::vector<std::unique_ptr<QSignalBlocker>> quiet;
    for (QComboBox* box : boxes) {
        quiet.push_back(std::make_unique<QSignalBlocker>(box));
        box->clear();
        if (!leadingEntry.isEmpty())
            box->addItem(leadingEntry);
    }

    // This data set is shared through the data module: whatever it held is closed and its SQL
    // replaced, so no caller may be reading it while the lists are filled.
    DataSet& list = DM().ADODS_list;
    list.close();
    list.setSql(ListSql::StaffNames);
    list.open();
    for (list.first(); !list.eof(); list.next()) {
        const QString name = list.field(0).asString();
        for (QComboBox* box : boxes)
            box->addItem(name);
    }
    list.close();

    // Qt selects the first item added to an empty combo box, so "nothing selected" has to be set
    // explicitly. The signal blockers last until the function returns and cover this step too.
    for (QComboBox* box : boxes)
        box->setCurrentIndex(leadingEntry.isEmpty() ? -1 : 0);
}

void FillStaffList(QComboBox* box, const QString& leadingEntry)
{
    FillStaffList(box, nullptr, leadingEntry);
}

} // namespace pelm
