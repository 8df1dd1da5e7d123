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
