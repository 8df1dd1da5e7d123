#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

namespace pelm {

// A client-side filter of a loaded data set, built from values rather than from a filter text,
// so that no typed or stored value can change what the filter means. Conditions are joined with "and".
class Filter {
public:
    enum class Op { Contains, Equal, NotEqual, Less, LessEqual, Greater, GreaterEqual, TextAt };
    struct Condition {
        QString field;
        Op op;
        QVariant value;
        QStringList orFields;  // the condition also holds when one of these fields meets it
        int position = 0;      // TextAt: the character at which the text stands
    };

    Filter() = default;

    // The field's text holds the typed text literally ('*', '%' and quotes included); ASCII letters match without case.
    static Filter contains(const QString& field, const QString& text);
    // The same, met when any one of the fields holds the text ("编号 or 名称 holds it").
    static Filter containsInAny(const QStringList& fields, const QString& text);
    static Filter equals(const QString& field, const QVariant& value);
    static Filter notEquals(const QString& field, const QVariant& value);
    static Filter atLeast(const QString& field, const QVariant& value);
    static Filter atMost(const QString& field, const QVariant& value);
    static Filter lessThan(const QString& field, const QVariant& value);
    static Filter greaterThan(const QString& field, const QVariant& value);
    // The field's text holds the text at that character (0 the first), as a part of a stored date
    // ("-03-31" at 4 of "yyyy-mm-dd"); ASCII letters match without case, Null holds nothing.
    static Filter textAt(const QString& field, int position, const QString& text);
    // Inclusive range, as the date windows use it.
    static Filter between(const QString& field, const QVariant& low, const QVariant& high);

    Filter operator&&(const Filter& other) const;
    Filter& operator&=(const Filter& other);

    bool isEmpty() const { return conditions_.isEmpty(); }
    const QVector<Condition>& conditions() const { return conditions_; }

    // Matches one value against one condition.
    static bool matches(const Condition& c, const QVariant& value);

private:
    static Filter one(const QString& field, Op op, const QVariant& value);
    QVector<Condition> conditions_;
};

// One condition made ready for many rows: a text value is matched on its UTF-8 bytes as they are
// stored, giving the same answer as Filter::matches on the decoded text.
class TextCondition {
public:
    explicit TextCondition(const Filter::Condition& c);
    // Whether a non-null text value can be matched on its bytes (contains, text at, equal, not equal,
    // and the orderings against an ASCII value); other operators and values go through Filter::matches.
    bool handlesText() const { return handles_; }
    bool matches(const char* utf8, int size) const;

private:
    Filter::Op op_;
    bool handles_ = false;
    bool wantedNull_ = false;
    bool needleHasLetters_ = false;
    int position_ = 0;   // TextAt
    QByteArray needle_;  // ASCII letters folded to lower case
};

// Compares two texts with ASCII letters folded to one case, as filter matching does.
bool containsAsciiNoCase(const QString& haystack, const QString& needle);
int compareAsciiNoCase(const QString& a, const QString& b);

} // namespace pelm
