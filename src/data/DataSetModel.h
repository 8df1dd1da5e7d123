#pragma once

#include "DataSet.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QPointer>
#include <QStringList>
#include <QVector>
#include <functional>

namespace pelm {

// A grid model over a data set: one column per field, titles from the field names.
// Money shows "0.00", yes/no columns as check states; money and counts are right-aligned;
// rows follow the data set's opens, filters and edits.
class DataSetModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // What a cell holds, by its column: money (a money column, or a computed one named by
    // setMoneyFields), a count (any other number, stored or computed), a date, yes/no, or text
    // (what was typed: names, codes, remarks; also a computed column that yields text).
    enum class CellKind { Text, Money, Count, Date, YesNo };
    CellKind cellKind(const QModelIndex& index) const;

    explicit DataSetModel(DataSet* ds, QObject* parent = nullptr);

    DataSet* dataSet() const { return ds_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation o, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    // Centred column titles (every grid of the program has them).
    void setTitlesCentred(bool on) { centred_ = on; }
    // Fields the SQL computes (no declared type) that show as money, "0.00", by name.
    void setMoneyFields(const QStringList& fields) { moneyFields_ = fields; }
    const QStringList& moneyFields() const { return moneyFields_; }
    // Columns whose yes/no cells the user may tick (only the rights grid).
    void setCheckableColumn(int column, bool on);
    bool isBooleanColumn(int column) const;
    // The text colour (a QColor or QBrush) of a column's cells; an invalid value restores the default.
    void setColumnForeground(int column, const QVariant& colour);
    // A column whose cells can be typed over in place (the view's edit triggers say when): the typed
    // text goes to `write` with the row, which checks it, writes the row itself and says whether it
    // did. An empty writer makes the column read-only again.
    using CellWriter = std::function<bool(int row, const QString& text)>;
    void setEditableColumn(int column, CellWriter write);

private:
    QPointer<DataSet> ds_;
    bool centred_ = true;
    QVector<int> checkable_;
    QHash<int, QVariant> foreground_;
    QHash<int, CellWriter> writers_;
    QStringList moneyFields_;
};

} // namespace pelm
