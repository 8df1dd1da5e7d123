#pragma once

#include "Money.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <cmath>

namespace pelm {

// A yuan value held as a double, to the nearest fen as Money rounds it (half away from zero).
inline double roundMoney(double yuan)
{
    return Money::fromYuan(yuan).yuan();
}

// A value to two decimals as amounts are shown ("0.00"), for what is not money (a share, points).
inline QString formatMoney(double yuan)
{
    return Money::fromYuan(yuan).text();
}

// A yuan value as a column or a bound value holds it (a double, or a Money), to the nearest fen;
// Null reads 0.
inline Money moneyOf(const QVariant& v)
{
    return v.isNull() ? Money() : Money::fromYuan(v.toDouble());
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

// A date as the date edits take it: "yyyy-m-d" (also with "/" or "."), or "yyyymmdd"; an invalid
// date for anything else.
inline QDate parseDateText(const QString& text)
{
    const QString t = text.trimmed();
    auto digits = [](QStringView v) {
        if (v.isEmpty())
            return false;
        for (QChar c : v)
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return false;
        return true;
    };
    if (t.size() == 8 && digits(t))
        return QDate(QStringView(t).left(4).toInt(), QStringView(t).mid(4, 2).toInt(), QStringView(t).mid(6, 2).toInt());
    QString dashed = t;
    dashed.replace(QLatin1Char('/'), QLatin1Char('-')).replace(QLatin1Char('.'), QLatin1Char('-'));
    const QList<QStringView> parts = QStringView(dashed).split(QLatin1Char('-'));
    if (parts.size() != 3 || parts[0].size() != 4 || parts[1].size() > 2 || parts[2].size() > 2 || !digits(parts[0])
        || !digits(parts[1]) || !digits(parts[2]))
        return {};
    return QDate(parts[0].toInt(), parts[1].toInt(), parts[2].toInt());
}

inline QString dateText(const QDate& d)
{
    return d.isValid() ? d.toString(QStringLiteral("yyyy-MM-dd")) : QString();
}

} // namespace pelm
