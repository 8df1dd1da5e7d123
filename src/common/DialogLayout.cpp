/*
 * Builds the widgets and layouts that dialogs and pages are put together from. The widget makers
 * return a control already owned by the parent they are given, while the row makers return a
 * layout with no parent, which the caller has to add to another layout or set on a widget. A
 * window's size is settled in one of two ways: fixSizeAtLeast() leaves an event filter on the
 * window that refits it as its contents change, and layOutEntryDialog() lets the grid itself
 * dictate the size.
 */
#include "DialogLayout.h"

#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSize>
#include <QTabWidget>
#include <QToolButton>

namespace pelm {

QPushButton* makeButton(QWidget* parent, const QString& objectName, const QString& caption)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(objectName);
    b->setAutoDefault(false);
    return b;
}

QToolButton* makeToolButton(QWidget* parent, const QString& objectName, const QString& caption, int minimumWidth)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(objectName);
    b->setText(caption);
    b->setAutoRaise(true);
    if (minimumWidth > 0)
        b->setMinimumWidth(minimumWidth);
    return b;
}

QToolButton* makeToolButton(QWidget* parent, const QString& objectName, const QString& caption, QStyle::StandardPixmap icon,
                            Qt::ToolButtonStyle buttonStyle, int minimumWidth)
{
    QToolButton* b = makeToolButton(parent, objectName, caption, minimumWidth);
    // The icon is taken from the parent's style, so this overload needs a parent that is not null.
    b->setIcon(parent->style()->standardIcon(icon));
    b->setToolButtonStyle(buttonStyle);
    return b;
}

QLabel* makeHeading(QWidget* parent, const QString& text, int pointSize, bool centred)
{
    auto* l = new QLabel(text, parent);
    QFont big = l->font();
    big.setPointSize(pointSize);
    big.setBold(true);
    l->setFont(big);
    if (centred)
        l->setAlignment(Qt::AlignCenter);
    return l;
}

QLabel* makeCaption(QWidget* parent, const QString& text)
{
    auto* l = new QLabel(text, parent);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

void placeField(QGridLayout* grid, int row, int pair, const QString& caption, QWidget* field)
{
    // Pair 1, for example, puts its caption in column 2 and its field in column 3. The field is
    // asked for its parent, so it must not be null.
    grid->addWidget(new QLabel(caption, field->parentWidget()), row, pair * 2, Qt::AlignRight);
    grid->addWidget(field, row, pair * 2 + 1);
}

QHBoxLayout* centredButtonRow(const QList<QPushButton*>& buttons, int gapAfterEach, int minimumWidth)
{
    auto* row = new QHBoxLayout;
    row->addStretch();
    for (QPushButton* b : buttons) {
        if (minimumWidth > 0)
            b->setMinimumWidth(minimumWidth);
        row->addWidget(b);
        // The last gap belongs to the centred block too: with a gap of 16, the buttons stand 8
        // pixels left of the true middle.
        row->addSpacing(gapAfterEach);
    }
    row->addStretch();
    return row;
}

QHBoxLayout* leftAlignedRow(const QList<QWidget*>& widgets, int spacing)
{
    auto* row = new QHBoxLayout;
    row->setSpacing(spacing);
    for (QWidget* w : widgets)
        row->addWidget(w);
    row->addStretch();
    return row;
}

QWidget* addPage(QTabWidget* tabs, const QString& objectName, const QString& title)
{
    // Made without a parent because addTab() takes the page over.
    auto* page = new QWidget;
    page->setObjectName(objectName);
    tabs->addTab(page, title);
    return page;
}

namespace {

// Owned by the window it sizes, so window_ stays valid for as long as the filter can be called.
class SizeKeeper : public QObject {
public:
    SizeKeeper(QWidget* window, const QSize& drawn) : QObject(window), window_(window), drawn_(drawn) {}

    void fit()
    {
        // Starting from drawn_ each time lets the window shrink again once its layout needs less.
        // Drawn at 400×300 with a layout minimum of 420×280, it becomes 420×300.
        QSize size = drawn_;
        if (const QLayout* layout = window_->layout())
            size = size.expandedTo(layout->totalMinimumSize());
        // The screen limit comes last so that it wins over the layout's minimum.
        if (const QScreen* screen = window_->screen())
            size = size.boundedTo(screen->availableGeometry().size());
        if (window_->minimumSize() != size || window_->maximumSize() != size)
            window_->setFixedSize(size);
    }

    bool eventFilter(QObject*, QEvent* e) override
    {
        // The window still gets these events itself; the filter only refits it first.
        if (e->type() == QEvent::LayoutRequest || e->type() == QEvent::Show)
            fit();
        return false;
    }

private:
    QWidget* window_;
    QSize drawn_;
};

} // namespace

void fixSizeAtLeast(QWidget* window, const QSize& drawn)
{
    auto* keeper = new SizeKeeper(window, drawn);
    window->installEventFilter(keeper);
    keeper->fit();
}

void markDenseRow(const QList<QPushButton*>& buttons)
{
    // Qt evaluates property selectors when a widget is polished, so mark the buttons before they
    // are first shown.
    for (QPushButton* b : buttons)
        b->setProperty("denseRow", true);
}

QLineEdit* makeEdit(QWidget* parent, const QString& objectName, bool password, int minimumWidth)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(objectName);
    if (password)
        e->setEchoMode(QLineEdit::Password);
    e->setMinimumWidth(minimumWidth);
    return e;
}

QLineEdit* makeReadOnlyEdit(QWidget* parent, const QString& objectName, int minimumWidth)
{
    QLineEdit* e = makeEdit(parent, objectName, false, minimumWidth);
    e->setReadOnly(true);
    return e;
}

QComboBox* makeComboBox(QWidget* parent, const QString& objectName, int minimumWidth)
{
    auto* b = new QComboBox(parent);
    b->setObjectName(objectName);
    if (minimumWidth > 0)
        b->setMinimumWidth(minimumWidth);
    return b;
}

void layOutEntryDialog(QDialog* dialog, const QList<QPair<QString, QWidget*>>& rows, const QList<QPushButton*>& buttons)
{
    auto* grid = new QGridLayout(dialog);
    grid->setContentsMargins(30, 24, 30, 18);
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(12);
    int r = 0;
    for (const auto& row : rows) {
        grid->addWidget(new QLabel(row.first, dialog), r, 0);
        grid->addWidget(row.second, r, 1);
        ++r;
    }
    auto* line = new QHBoxLayout;
    line->addStretch();
    for (int i = 0; i < buttons.size(); ++i) {
        if (i > 0)
            line->addSpacing(16);
        line->addWidget(buttons[i]);
    }
    line->addStretch();
    // After the loop r is the number of rows: three fields fill rows 0 to 2 and the buttons go to
    // row 3, across both columns.
    grid->addLayout(line, r, 0, 1, 2);
    grid->setSizeConstraint(QLayout::SetFixedSize);
}

} // namespace pelm
