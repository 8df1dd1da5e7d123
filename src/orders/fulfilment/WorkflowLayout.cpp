/*
 * Small helpers that build the read-only date fields and hinted goods grids of the order windows,
 * and turn values of an order record into what those fields show.
 */
#include "WorkflowLayout.h"

#include "DialogLayout.h"
#include "EntryKit.h"
#include "Record.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QVBoxLayout>

namespace pelm {

DateEdit* OrderDateField(QWidget* parent, const QString& name)
{
    auto* e = makeDateEdit(parent, name, 110);
    e->setReadOnly(true);
    return e;
}

QWidget* GoodsGridBox(QWidget* parent, const QString& caption, const QString& hint, QTableView* grid)
{
    auto* box = new QGroupBox(caption, parent);
    auto* layout = new QVBoxLayout(box);
    auto* red = new QLabel(hint, box);
    red->setStyleSheet(QStringLiteral("color: red;"));
    layout->addWidget(red);
    // The stretch of 1 gives spare height to the grid, so the hint keeps its own height.
    layout->addWidget(grid, 1);
    return box;
}

void ShowDate(DateEdit* field, const Record& order, const QString& column)
{
    field->setDate(order.date(column));
}

QString CountText(const Record& order, const QString& column, bool emptyWhenZero)
{
    const qint64 n = order.integer(column);
    // With emptyWhenZero a count of 0 gives an empty text and 3 gives "3"; without it 0 gives "0".
    return (emptyWhenZero && n == 0) ? QString() : QString::number(n);
}

} // namespace pelm
