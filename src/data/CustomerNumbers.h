#pragma once

#include <QString>

namespace pelm {

// The order numbers of the businesses: a two-letter prefix and a running number
// ("KH" photo orders, "ZS" dress rental and sale, "SX" videography, "XN" make-up, "LW" single-item).

// The next order number of a business: the prefix followed by the number after the prefix in the
// 客户编号 of the table's newest row (highest 编号) plus one, or by 1 in an empty table.
// When the newest number carries no usable number after the prefix, the highest number of the
// table's rows with that prefix is used instead, so a stray row never makes the count restart.
// `table` is an order table with the columns 编号 and 客户编号 (a name from the code, never typed).
QString NextCustomerNumber(const QString& table, const QString& prefix);

// The running number in a customer number of that prefix ("ZS12" -> 12); 0 when it has none.
qint64 CustomerNumberSerial(const QString& customerNo, const QString& prefix);

} // namespace pelm
