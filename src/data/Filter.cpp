/*
 * Tests row values against filter conditions in two ways that have to agree. The Filter factories
 * build conditions and joining filters appends them; Filter::matches then decides one condition on
 * a decoded QVariant. TextCondition prepares the same condition once, its wanted text folded to
 * lower case, and decides it on raw UTF-8 bytes, so a caller asks handlesText() first and goes to
 * Filter::matches where it says no. A change to the rules on case, order or Null in one path needs
 * the same change in the other.
 */
#include "Filter.h"

#include <QDate>
#include <algorithm>
#include <cstring>

namespace pelm {

namespace {

// Has to fold the same letters as foldByte below, or the two matching paths would disagree.
inline QChar foldAscii(QChar c)
{
    const ushort u = c.unicode();
    return (u >= 'A' && u <= 'Z') ? QChar(u + 32) : c;
}

bool isNumber(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Bool:
        return true;
    default:
        return false;
    }
}

QString textOf(const QVariant& v)
{
    if (v.isNull())
        return QString();
    if (v.typeId() == QMetaType::QDate)
        return v.toDate().toString(QStringLiteral("yyyy-MM-dd"));
    // Fifteen significant digits hide binary noise: 0.1 + 0.2 reads as "0.3", not
    // "0.30000000000000004".
    if (v.typeId() == QMetaType::Double)
        return QString::number(v.toDouble(), 'g', 15);
    return v.toString();
}

// <0, 0, >0; numbers compare as numbers when both sides are numeric, everything else as text.
int compareValues(const QVariant& rowValue, const QVariant& wanted)
{
    // A typed "10" against a numeric 9 compares as numbers (9 is less), where text would put "9"
    // after "10". The row value has to be numeric itself: a stored text is compared as text even
    // against a number, as TextCondition does on its bytes.
    if (isNumber(rowValue) && (isNumber(wanted) || wanted.canConvert<double>())) {
        bool ok = true;
        const double w = isNumber(wanted) ? wanted.toDouble() : wanted.toString().toDouble(&ok);
        // A wanted text that does not parse as a number falls through to the text comparison.
        if (ok) {
            const double r = rowValue.toDouble();
            return r < w ? -1 : (r > w ? 1 : 0);
        }
    }
    return compareAsciiNoCase(textOf(rowValue), textOf(wanted));
}

} // namespace

bool containsAsciiNoCase(const QString& haystack, const QString& needle)
{
    const int n = needle.size();
    const int h = haystack.size();
    if (n == 0)
        return true;
    for (int i = 0; i + n <= h; ++i) {
        int j = 0;
        while (j < n && foldAscii(haystack[i + j]) == foldAscii(needle[j]))
            ++j;
        if (j == n)
            return true;
    }
    return false;
}

int compareAsciiNoCase(const QString& a, const QString& b)
{
    const int n = qMin(a.size(), b.size());
    for (int i = 0; i < n; ++i) {
        const ushort x = foldAscii(a[i]).unicode();
        const ushort y = foldAscii(b[i]).unicode();
        if (x != y)
            return x < y ? -1 : 1;
    }
    // With a common prefix the shorter text sorts first: "ab" before "ABC".
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

Filter Filter::one(const QString& field, Op op, const QVariant& value)
{
    Filter f;
    f.conditions_.push_back({field, op, value, {}});
    return f;
}

Filter Filter::contains(const QString& field, const QString& text) { return one(field, Op::Contains, text); }
Filter Filter::containsInAny(const QStringList& fields, const QString& text)
{
    // value(0) yields an empty field name for an empty list instead of failing. The further fields
    // go to orFields, which matches() does not look at: it judges the one value it is handed, so
    // trying the other fields is up to its caller.
    Filter f = one(fields.value(0), Op::Contains, text);
    f.conditions_.front().orFields = fields.mid(1);
    return f;
}

Filter Filter::equals(const QString& field, const QVariant& value) { return one(field, Op::Equal, value); }
Filter Filter::notEquals(const QString& field, const QVariant& value) { return one(field, Op::NotEqual, value); }
Filter Filter::atLeast(const QString& field, const QVariant& value) { return one(field, Op::GreaterEqual, value); }
Filter Filter::atMost(const QString& field, const QVariant& value) { return one(field, Op::LessEqual, value); }
Filter Filter::lessThan(const QString& field, const QVariant& value) { return one(field, Op::Less, value); }
Filter Filter::greaterThan(const QString& field, const QVariant& value) { return one(field, Op::Greater, value); }

Filter Filter::textAt(const QString& field, int position, const QString& text)
{
    Filter f = one(field, Op::TextAt, text);
    // A negative position counts as 0, so both matchers can index from it directly.
    f.conditions_.front().position = qMax(0, position);
    return f;
}

Filter Filter::between(const QString& field, const QVariant& low, const QVariant& high)
{
    return atLeast(field, low) && atMost(field, high);
}

Filter Filter::operator&&(const Filter& other) const
{
    Filter f = *this;
    f &= other;
    return f;
}

Filter& Filter::operator&=(const Filter& other)
{
    conditions_ += other.conditions_;
    return *this;
}

bool Filter::matches(const Condition& c, const QVariant& value)
{
    // Decided before the Null test below: a Null reads as empty text here, so an empty search text
    // accepts it and any other refuses it.
    if (c.op == Op::Contains)
        return containsAsciiNoCase(textOf(value), c.value.toString());
    if (c.op == Op::TextAt) {
        const QString wanted = c.value.toString();
        const QString text = textOf(value);
        // "-03-31" at 4 needs at least 10 characters; "2024-03-31" has them, and its six from
        // index 4 are compared.
        return !value.isNull() && text.size() >= c.position + wanted.size()
            && compareAsciiNoCase(text.mid(c.position, wanted.size()), wanted) == 0;
    }
    // A Null field meets no comparison (but "not equal" to a non-null value).
    if (value.isNull() || c.value.isNull()) {
        if (c.op == Op::Equal)
            return value.isNull() && c.value.isNull();
        if (c.op == Op::NotEqual)
            return value.isNull() != c.value.isNull();
        return false;
    }
    const int r = compareValues(value, c.value);
    switch (c.op) {
    case Op::Equal: return r == 0;
    case Op::NotEqual: return r != 0;
    case Op::Less: return r < 0;
    case Op::LessEqual: return r <= 0;
    case Op::Greater: return r > 0;
    case Op::GreaterEqual: return r >= 0;
    case Op::Contains:
    case Op::TextAt: break;
    }
    return false;
}

namespace {

inline char foldByte(char c)
{
    return (c >= 'A' && c <= 'Z') ? char(c + 32) : c;
}

} // namespace

// ASCII letters are single bytes in UTF-8 and no byte of another character is one, so folding
// them byte by byte decides equality and containment exactly as folding the decoded text does.
TextCondition::TextCondition(const Filter::Condition& c) : op_(c.op)
{
    switch (c.op) {
    case Filter::Op::Contains:
        needle_ = c.value.toString().toUtf8();
        handles_ = true;
        break;
    case Filter::Op::TextAt:
        needle_ = c.value.toString().toUtf8();
        position_ = c.position;
        handles_ = true;
        break;
    case Filter::Op::Equal:
    case Filter::Op::NotEqual:
        // Kept apart from the needle, since a Null and an empty text both give an empty one.
        wantedNull_ = c.value.isNull();
        needle_ = textOf(c.value).toUtf8();
        handles_ = true;
        break;
    case Filter::Op::Less:
    case Filter::Op::LessEqual:
    case Filter::Op::Greater:
    case Filter::Op::GreaterEqual:
        // A text is ordered against a text (a date's, say) by its characters. Against an ASCII value
        // the UTF-8 bytes give the same order (any other character sorts after every ASCII one).
        if (!c.value.isNull()) {
            needle_ = textOf(c.value).toUtf8();
            // Other values stay with Filter::matches because UTF-16 and UTF-8 can order
            // differently: U+1F600 sorts before U+FF08 by its surrogate (D83D) but after it by its
            // first byte (F0 against EF).
            handles_ = std::all_of(needle_.begin(), needle_.end(), [](char ch) { return (ch & 0x80) == 0; });
        }
        break;
    }
    for (char& ch : needle_) {
        if ((ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z'))
            needleHasLetters_ = true;
        ch = foldByte(ch);
    }
}

// Expects the bytes of a non-null text and a condition for which handlesText() is true; the needle
// is already folded, so only the row's bytes are folded here.
bool TextCondition::matches(const char* p, int size) const
{
    const int n = static_cast<int>(needle_.size());
    const char* q = needle_.constData();
    if (op_ == Filter::Op::Contains) {
        if (n == 0)
            return true;
        // Without letters there is no case to fold, so a needle such as "2024-03" is searched for
        // directly.
        if (!needleHasLetters_)
            return size >= n && memmem(p, size_t(size), q, size_t(n)) != nullptr;
        for (int i = 0; i + n <= size; ++i) {
            int j = 0;
            while (j < n && foldByte(p[i + j]) == q[j])
                ++j;
            if (j == n)
                return true;
        }
        return false;
    }
    if (op_ == Filter::Op::TextAt) {
        // The byte at which the character stands: UTF-8 lead bytes counted as the decoded text
        // counts characters (one beyond the basic plane counts two).
        int at = 0;
        for (int chars = 0; chars < position_; ++at) {
            if (at >= size)
                return false;
            const auto b = static_cast<unsigned char>(p[at]);
            if ((b & 0xC0) != 0x80)
                chars += b >= 0xF0 ? 2 : 1;
        }
        // The count stops just past a lead byte, so the rest of that character is skipped. For
        // position 1 in "价A", the loop ends at byte 1 and this moves on to byte 3, the "A".
        while (at < size && (static_cast<unsigned char>(p[at]) & 0xC0) == 0x80)
            ++at;
        if (size - at < n)
            return false;
        for (int j = 0; j < n; ++j)
            if (foldByte(p[at + j]) != q[j])
                return false;
        return true;
    }
    if (op_ == Filter::Op::Less || op_ == Filter::Op::LessEqual || op_ == Filter::Op::Greater
        || op_ == Filter::Op::GreaterEqual) {
        int r = 0;
        for (int i = 0; r == 0 && i < qMin(size, n); ++i) {
            // Unsigned, because with a signed char the bytes of non-ASCII characters would be
            // negative and sort before ASCII.
            const auto a = static_cast<unsigned char>(foldByte(p[i]));
            const auto b = static_cast<unsigned char>(q[i]);
            r = a < b ? -1 : (a > b ? 1 : 0);
        }
        // All shared bytes are equal, so length decides: "2024-03" is less than "2024-03-31".
        if (r == 0)
            r = size == n ? 0 : (size < n ? -1 : 1);
        switch (op_) {
        case Filter::Op::Less: return r < 0;
        case Filter::Op::LessEqual: return r <= 0;
        case Filter::Op::Greater: return r > 0;
        default: return r >= 0;
        }
    }
    // Equal / not equal: a Null wanted value equals no text.
    bool same = !wantedNull_ && size == n;
    // Runs only when the sizes are equal, which keeps p[i] inside the text.
    for (int i = 0; same && i < n; ++i)
        same = foldByte(p[i]) == q[i];
    return op_ == Filter::Op::Equal ? same : !same;
}

} // namespace pelm
