/*
 * Builds the small composite widgets of the staff pay windows from plain Qt widgets and layouts,
 * leaving all signal connections to the caller.
 */
#include "StaffPayLayout.h"

#include "EntryKit.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace pelm {

QWidget* periodBar(QWidget* parent, const QString& caption, DateEdit* first, DateEdit* last,
                   const QList<QPushButton*>& buttons)
{
    auto* bar = new QWidget(parent);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    addDateRange(row, bar, caption, first, last);
    row->addSpacing(16);
    // Adding a button to the row makes the bar its parent, so the buttons are deleted together
    // with the bar.
    for (QPushButton* b : buttons)
        row->addWidget(b);
    row->addStretch(1);
    return bar;
}

QLabel* hintPanel(QWidget* parent, const QStringList& lines)
{
    auto* l = new QLabel(lines.join(QLatin1Char('\n')), parent);
    l->setWordWrap(true);
    l->setStyleSheet(QStringLiteral("background: white; color: rgb(0,0,128); padding: 6px; border: 1px solid #c0c0c0;"));
    return l;
}

QWidget* titledGrid(const QString& caption, QTableView* grid)
{
    // The box starts without a parent, so the caller has to put it into a layout or give it one.
    // The grid becomes the box's child when it is added, and its stretch of 1 gives it the height
    // the caption does not need.
    auto* box = new QWidget;
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    auto* label = new QLabel(caption, box);
    label->setStyleSheet(QStringLiteral("font-weight: bold;"));
    layout->addWidget(label);
    layout->addWidget(grid, 1);
    return box;
}

} // namespace pelm
