/*
 * Turns stored variants into the text, numbers, dates and flags that callers ask for, and finds
 * them by column name. A Record accessor resolves the name through the shared layout, pairs the
 * value at that index with the column's kind as a Field, and lets the Field convert it.
 * Conversions give a neutral value for Null, while an unknown name throws.
 */
#include "Record.h"

#include "DbError.h"
#include "Values.h"

#include <cmath>

namespace pelm {

// ---------------------------------------------------------------- Field

QString Field::asString() const
{
    if (v_.isNull())
        return QString();
    if (v_.typeId() == QMetaType::Double) {
        if (kind_ == ColumnKind::Money)
            return asMoney().text();
        // Fifteen significant digits hide binary noise: a stored 0.1 + 0.2 reads "0.3", not
        // "0.30000000000000004".
        return QString::number(v_.toDouble(), 'g', 15);
    }
    return v_.toString();
}

double Field::asFloat() const
{
    return v_.isNull() ? 0.0 : v_.toDouble();
}

Money Field::asMoney() const
{
    return Money::fromYuan(asFloat());
}

qint64 Field::asInteger() const
{
    if (v_.isNull())
        return 0;
    // Rounds halves away from zero, so 2.5 gives 3 and -2.5 gives -3.
    if (v_.typeId() == QMetaType::Double)
        return static_cast<qint64>(std::llround(v_.toDouble()));
    return v_.toLongLong();
}

bool Field::asBoolean() const
{
    if (v_.isNull())
        return false;
    switch (v_.typeId()) {
    case QMetaType::Bool:
        return v_.toBool();
    case QMetaType::QByteArray:
        return false;
    case QMetaType::QString: {
        // A rights row holding 'no' must not grant: only what plainly says yes does.
        const QString s = v_.toString().trimmed();
        if (s.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0
            || s.compare(QLatin1String("yes"), Qt::CaseInsensitive) == 0)
            return true;
        bool ok = false;
        const double d = s.toDouble(&ok);
        // Qt parses the text "nan" successfully, and NaN != 0.0 is true, so without the isNaN test
        // such a text would read as true.
        return ok && !std::isnan(d) && d != 0.0;
    }
    default: {
        bool ok = false;
        const double d = v_.toDouble(&ok);
        return ok && !std::isnan(d) && d != 0.0;
    }
    }
}

QDate Field::asDate() const
{
    if (v_.isNull())
        return {};
    if (v_.typeId() == QMetaType::QDate)
        return v_.toDate();
    // The first ten characters drop a time part: "2024-03-05 14:30:00" reads as 2024-03-05.
    return QDate::fromString(v_.toString().left(10), QStringLiteral("yyyy-MM-dd"));
}

QString Field::asDateText() const
{
    return dateText(asDate());
}

// ---------------------------------------------------------------- RecordLayout

RecordLayout::RecordLayout(QStringList names, QVector<ColumnKind> kinds) : names_(std::move(names)), kinds_(std::move(kinds))
{
    index_.reserve(names_.size());
    for (int i = 0; i < names_.size(); ++i)
        if (!index_.contains(names_[i]))
            index_.insert(names_[i], i);
}

// An exact spelling wins through the hash before the scan that ignores case. With columns "ID" and
// "id", asking for "id" gives 1, while "Id" gives 0.
int RecordLayout::indexOf(const QString& name) const
{
    const auto it = index_.constFind(name);
    if (it != index_.constEnd())
        return it.value();
    for (int i = 0; i < names_.size(); ++i)
        if (names_[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// ---------------------------------------------------------------- Record

int Record::require(const QString& name) const
{
    // A default-made Record has no layout, so every name is refused here.
    const int i = layout_ ? layout_->indexOf(name) : -1;
    if (i < 0)
        throw DbError(QStringLiteral("没有字段 %1").arg(name));
    return i;
}

bool Record::has(const QString& name) const
{
    return layout_ && layout_->indexOf(name) >= 0;
}

Field Record::field(const QString& name) const
{
    const int i = require(name);
    // A row with fewer values than its layout has names reads the rest as Null, since value(i)
    // tolerates an index past the end.
    return Field(values_.value(i), layout_->kind(i));
}

QString Record::text(const QString& name) const { return field(name).asString(); }
Money Record::money(const QString& name) const { return field(name).asMoney(); }
qint64 Record::integer(const QString& name) const { return field(name).asInteger(); }
double Record::real(const QString& name) const { return field(name).asFloat(); }
QDate Record::date(const QString& name) const { return field(name).asDate(); }
bool Record::boolean(const QString& name) const { return field(name).asBoolean(); }
QVariant Record::value(const QString& name) const { return values_.value(require(name)); }
bool Record::isNull(const QString& name) const { return values_.value(require(name)).isNull(); }

} // namespace pelm
