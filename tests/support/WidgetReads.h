#pragma once

#include <QAbstractItemModel>
#include <QComboBox>
#include <QStringList>
#include <QTableView>

namespace pelm::test {

// What a window's combo boxes and grids show, as the tests compare it.

// A combo box's items, top to bottom.
inline QStringList items(const QComboBox* box)
{
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out << box->itemText(i);
    return out;
}

// The text of a grid's cell under the column titled so; a missing column reads as such, so a test
// on it fails instead of comparing an empty text.
inline QString cell(const QTableView* grid, int row, const QString& title)
{
    const QAbstractItemModel* m = grid->model();
    for (int c = 0; c < m->columnCount(); ++c)
        if (m->headerData(c, Qt::Horizontal).toString() == title)
            return m->index(row, c).data().toString();
    return QStringLiteral("<no column %1>").arg(title);
}

// The texts of a grid's column titled so, top to bottom.
inline QStringList column(const QTableView* grid, const QString& title)
{
    QStringList out;
    for (int r = 0; r < grid->model()->rowCount(); ++r)
        out << cell(grid, r, title);
    return out;
}

// The texts of a grid's column c, top to bottom.
inline QStringList column(const QTableView* grid, int c)
{
    QStringList out;
    for (int r = 0; r < grid->model()->rowCount(); ++r)
        out << grid->model()->index(r, c).data().toString();
    return out;
}

} // namespace pelm::test
