#pragma once

#include "Money.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <memory>
#include <utility>
#include <vector>

namespace pelm {

// What a column holds, read from its declared type in the schema.
enum class ColumnKind { Unknown, Text, Memo, Integer, Real, Money, Boolean, Date, DateTime };

// One field's value, with the conversions windows use.
class Field {
public:
    Field() = default;
    Field(QVariant v, ColumnKind k) : v_(std::move(v)), kind_(k) {}
    bool isNull() const { return v_.isNull(); }
    const QVariant& value() const { return v_; }
    ColumnKind kind() const { return kind_; }
    QString asString() const;  // Null reads ''
    double asFloat() const;    // Null reads 0
    Money asMoney() const;     // to the nearest fen
    qint64 asInteger() const;  // Null reads 0
    // Only true values are true: a non-zero number, or the texts "1", "-1", "true", "yes" (ASCII case
    // ignored) or a non-zero number; Null, '', '0', 'no', 'false' and any other text read false.
    bool asBoolean() const;
    QDate asDate() const;      // Null or an unreadable text reads an invalid date
    QString asDateText() const; // "yyyy-mm-dd", or '' for Null

private:
    QVariant v_;
    ColumnKind kind_ = ColumnKind::Unknown;
};

// Named values: parameters of a query ({{"khbh", no}, {"hybh", card}}), or column = value pairs of a write.
using Params = std::vector<std::pair<QString, QVariant>>;

// The names and kinds of a result's columns, shared by every record read from it.
class RecordLayout {
public:
    RecordLayout(QStringList names, QVector<ColumnKind> kinds);
    int size() const { return names_.size(); }
    const QStringList& names() const { return names_; }
    ColumnKind kind(int i) const { return kinds_.value(i, ColumnKind::Unknown); }
    // -1 when absent; the first of two equal names wins, and ASCII letters match without case as in SQL.
    int indexOf(const QString& name) const;

private:
    QStringList names_;
    QVector<ColumnKind> kinds_;
    QHash<QString, int> index_;
};

// One row, detached from any data set: reading it moves no cursor and touches no shared object.
class Record {
public:
    Record() = default;
    Record(std::shared_ptr<const RecordLayout> layout, QVector<QVariant> values)
        : layout_(std::move(layout)), values_(std::move(values)) {}

    QString text(const QString& field) const;     // Null reads ''; money as "0.00"
    Money money(const QString& field) const;      // to the nearest fen; Null reads 0
    qint64 integer(const QString& field) const;   // Null reads 0
    double real(const QString& field) const;      // Null reads 0
    QDate date(const QString& field) const;       // invalid when Null or unreadable
    bool boolean(const QString& field) const;     // as Field::asBoolean
    QVariant value(const QString& field) const;   // the stored value as it is
    bool isNull(const QString& field) const;
    Field field(const QString& field) const;
    // Every accessor but this one throws DbError naming a field the record does not have.
    bool has(const QString& field) const;

    QStringList fieldNames() const { return layout_ ? layout_->names() : QStringList(); }
    const QVector<QVariant>& values() const { return values_; }

private:
    int require(const QString& field) const;

    std::shared_ptr<const RecordLayout> layout_;
    QVector<QVariant> values_;
};

} // namespace pelm
