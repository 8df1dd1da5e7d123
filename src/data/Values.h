#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <cmath>

namespace pelm {

// Money is kept as yuan in a double, rounded to cents whenever it is computed and before it is written.
inline double roundMoney(double yuan)
{
    // Half away from zero on the decimal value; the nudge absorbs binary noise such as 1.005.
    const double cents = yuan * 100.0;
    return std::round(cents + (cents >= 0 ? 1e-7 : -1e-7)) / 100.0;
}

inline QString formatMoney(double yuan)
{
    QString s = QString::number(roundMoney(yuan), 'f', 2);
    return s == QLatin1String("-0.00") ? QStringLiteral("0.00") : s;
}

// Dates are stored as text "yyyy-mm-dd", moments as "yyyy-mm-dd hh:mm:ss"; an empty date is Null.
inline QVariant dateValue(const QDate& d)
{
    return d.isValid() ? QVariant(d.toString(QStringLiteral("yyyy-MM-dd"))) : QVariant();
}

inline QVariant dateTimeValue(const QDateTime& t)
{
    return t.isValid() ? QVariant(t.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"))) : QVariant();
}

inline QString dateText(const QDate& d)
{
    return d.isValid() ? d.toString(QStringLiteral("yyyy-MM-dd")) : QString();
}

} // namespace pelm
