#pragma once

#include <QString>

class QTableView;
class QWidget;

namespace pelm {

class DateEdit;
class Record;

// The pieces the post-production and pickup windows are laid out from, beside the kit's heading
// (18 points), read-only fields (makeReadOnlyEdit, makeShownAmount, 110 wide) and caption grid
// (placeField): the read-only dates, and the goods grids with their caption and red hint.
DateEdit* OrderDateField(QWidget* parent, const QString& name);
// A goods grid under its caption, with the red hint above it.
QWidget* GoodsGridBox(QWidget* parent, const QString& caption, const QString& hint, QTableView* grid);

// The order row's values as the windows show them: a date "yyyy-mm-dd" or empty, a count whole or
// (where asked) empty when 0.
void ShowDate(DateEdit* field, const Record& order, const QString& column);
QString CountText(const Record& order, const QString& column, bool emptyWhenZero);

} // namespace pelm
