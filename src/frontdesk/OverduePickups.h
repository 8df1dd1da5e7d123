#pragma once

#include <QDate>

namespace pelm {

class DataSet;

// The photo orders whose agreed pickup date (取件时间) lies before today while their goods are not
// collected (取件 clear), oldest date first; an order without a pickup date is never listed. Whether
// the order is still booked does not matter: a cancelled order kept on file is listed too.
DataSet& OpenOverduePickups(const QDate& today);

} // namespace pelm
