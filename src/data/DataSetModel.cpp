/*
 * Presents a data set's visible rows to Qt views without keeping a copy: each read goes straight
 * to the data set, and its signals tell the views when to ask again. A cell's class, worked out in
 * cellKind(), decides its alignment and whether it gets money formatting. Edits go back either
 * through a writer registered for the column or, for ticks, through the data set's own edit and
 * post. Colours, writers and tickable columns are keyed by column position and survive a reset, so
 * they must be set again if the select's column order changes; money fields are matched by name.
 */
#include "DataSetModel.h"

#include "Values.h"

namespace pelm {

DataSetModel::DataSetModel(DataSet* ds, QObject* parent) : QAbstractTableModel(parent), ds_(ds)
{
    connect(ds, &DataSet::reset, this, [this] {
        beginResetModel();
        endResetModel();
    });
    connect(ds, &DataSet::rowChanged, this, [this](int row) {
        emit dataChanged(index(row, 0), index(row, columnCount() - 1));
    });
}

int DataSetModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent means a cell, which has no children in a flat table. The guarded pointer
    // turns null once the data set is destroyed, and the model then reads as empty.
    return (parent.isValid() || !ds_) ? 0 : ds_->recordCount();
}

int DataSetModel::columnCount(const QModelIndex& parent) const
{
    return (parent.isValid() || !ds_ || !ds_->isOpen()) ? 0 : ds_->fieldCount();
}

bool DataSetModel::isBooleanColumn(int column) const
{
    return ds_ && ds_->columnKind(column) == ColumnKind::Boolean;
}

void DataSetModel::setColumnForeground(int column, const QVariant& colour)
{
    if (colour.isValid())
        foreground_.insert(column, colour);
    else
        foreground_.remove(column);
    // A colour may be set before the data set is opened; it is stored either way, but only
    // existing cells can be announced as changed.
    if (rowCount() > 0 && column < columnCount())
        emit dataChanged(index(0, column), index(rowCount() - 1, column), {Qt::ForegroundRole});
}

DataSetModel::CellKind DataSetModel::cellKind(const QModelIndex& index) const
{
    if (!ds_ || !index.isValid())
        return CellKind::Text;
    const ColumnKind kind = ds_->columnKind(index.column());
    if (kind == ColumnKind::Boolean)
        return CellKind::YesNo;
    // Tested before the switch so that a field listed by name counts as money even when its kind
    // is Integer, Real or Unknown.
    if (kind == ColumnKind::Money || (!moneyFields_.isEmpty() && moneyFields_.contains(ds_->fieldName(index.column()))))
        return CellKind::Money;
    switch (kind) {
    case ColumnKind::Date:
    case ColumnKind::DateTime: return CellKind::Date;
    case ColumnKind::Integer:
    case ColumnKind::Real: return CellKind::Count;
    // Decided cell by cell: in a computed sum column a row holding 12.5 is a Count, while a row
    // holding Null is Text and loses the right alignment.
    case ColumnKind::Unknown: {
        // A computed column (a sum, a count, a difference) has no declared type: its values tell.
        const int type = ds_->value(index.row(), index.column()).typeId();
        return (type == QMetaType::Double || type == QMetaType::LongLong || type == QMetaType::Int) ? CellKind::Count
                                                                                                    : CellKind::Text;
    }
    default: return CellKind::Text;
    }
}

QVariant DataSetModel::data(const QModelIndex& index, int role) const
{
    if (!ds_ || !index.isValid())
        return {};
    const QVariant v = ds_->value(index.row(), index.column());
    const ColumnKind kind = ds_->columnKind(index.column());
    if (role == Qt::ForegroundRole)
        return foreground_.value(index.column());
    // Yes/no cells return no display text, so the view draws the tick box alone.
    if (kind == ColumnKind::Boolean) {
        if (role == Qt::CheckStateRole)
            return Field(v, kind).asBoolean() ? Qt::Checked : Qt::Unchecked;
        return {};
    }
    if (role == Qt::TextAlignmentRole) {
        const CellKind cell = cellKind(index);
        if (cell == CellKind::Money || cell == CellKind::Count)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    }
    if (role == Qt::DisplayRole || role == Qt::EditRole) {
        // Comes before the money branch, so a Null amount shows as blank.
        if (v.isNull())
            return QString();
        if (cellKind(index) == CellKind::Money)
            return moneyOf(v).text();
        if (kind == ColumnKind::Date)
            return v.toString().left(10);
        // Fifteen significant digits hide binary rounding: 0.1 + 0.2 shows as 0.3, not
        // 0.30000000000000004.
        if (v.typeId() == QMetaType::Double)
            return QString::number(v.toDouble(), 'g', 15);
        return v.toString();
    }
    return {};
}

QVariant DataSetModel::headerData(int section, Qt::Orientation o, int role) const
{
    if (!ds_ || o != Qt::Horizontal)
        return QAbstractTableModel::headerData(section, o, role);
    if (role == Qt::DisplayRole)
        return ds_->fieldName(section);
    if (role == Qt::TextAlignmentRole && centred_)
        return int(Qt::AlignCenter);
    return {};
}

Qt::ItemFlags DataSetModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (checkable_.contains(index.column()) && isBooleanColumn(index.column()))
        f |= Qt::ItemIsUserCheckable;
    // A yes/no column never opens a text editor, even with a writer registered.
    if (index.isValid() && writers_.contains(index.column()) && !isBooleanColumn(index.column()))
        f |= Qt::ItemIsEditable;
    return f;
}

void DataSetModel::setEditableColumn(int column, CellWriter write)
{
    if (write)
        writers_.insert(column, std::move(write));
    else
        writers_.remove(column);
}

bool DataSetModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (ds_ && role == Qt::EditRole && index.isValid() && writers_.contains(index.column())) {
        const CellWriter write = writers_.value(index.column());  // a copy: the writer may change the model
        return write(index.row(), value.toString());
    }
    if (!ds_ || role != Qt::CheckStateRole || !checkable_.contains(index.column()))
        return false;
    // setField() works on the current row, so the cursor moves first, and it stays on the ticked
    // row afterwards. The view repaints through the data set's signals, as nothing is emitted
    // here.
    ds_->moveTo(index.row());
    ds_->edit();
    ds_->setField(index.column(), value.toInt() == Qt::Checked);
    ds_->post();
    return true;
}

void DataSetModel::setCheckableColumn(int column, bool on)
{
    if (on && !checkable_.contains(column))
        checkable_ << column;
    if (!on)
        checkable_.removeAll(column);
}

} // namespace pelm
