#pragma once

#include <QMetaType>
#include <QVariant>
#include <QString>
#include <QStringView>
#include <compare>
#include <iosfwd>
#include <optional>

namespace pelm {

// How a product of an amount and a rate comes to whole fen.
enum class Rounding {
    HalfAwayFromZero,  // amounts: 0.125 yuan → 0.13, -0.125 → -0.13
    HalfToEven,        // values kept to two decimals by the banker's rule: 0.125 → 0.12
};

// An amount of money in whole fen (cents of a yuan). Sums, differences and comparisons are exact;
// every step that can leave whole fen (a rate, a typed text, a stored double) rounds once, by the
// rule named at the call. The stored columns hold yuan as doubles: the data layer converts at the
// column, nothing else converts.
class Money {
public:
    constexpr Money() = default;
    static constexpr Money fromFen(qint64 fen) { return Money(fen); }

    // The nearest fen to a yuan value held as a double, halves away from zero on the decimal value it
    // stands for: 1.005 (held as 1.00499999999999989...) is 1.01, 0.29 (28.999999999999996 fen) is 0.29.
    static Money fromYuan(double yuan);
    // What a clerk types: optional sign, digits, an optional decimal point and digits, blanks around it.
    // Beyond two decimals it rounds half away from zero on the digits typed ("1.005" is 1.01).
    // Nothing for an empty text or anything else.
    static std::optional<Money> parse(QStringView typed);

    constexpr qint64 fen() const { return fen_; }
    // The nearest double to the amount, as the stored column and a currency field hold it.
    double yuan() const { return static_cast<double>(fen_) / 100.0; }
    // "1234.50", "-0.30"; zero is always "0.00".
    QString text() const;

    // A Money passed as a value to bind or to write: the data layer stores its yuan in the column.
    operator QVariant() const;

    constexpr bool isZero() const { return fen_ == 0; }
    constexpr bool isNegative() const { return fen_ < 0; }
    constexpr Money abs() const { return Money(fen_ < 0 ? -fen_ : fen_); }

    constexpr Money operator-() const { return Money(-fen_); }
    constexpr Money& operator+=(Money o) { fen_ += o.fen_; return *this; }
    constexpr Money& operator-=(Money o) { fen_ -= o.fen_; return *this; }
    friend constexpr Money operator+(Money a, Money b) { return Money(a.fen_ + b.fen_); }
    friend constexpr Money operator-(Money a, Money b) { return Money(a.fen_ - b.fen_); }
    friend constexpr bool operator==(Money a, Money b) = default;
    friend constexpr std::strong_ordering operator<=>(Money a, Money b) = default;

    // A count of the same amount (a unit price times a quantity): exact.
    constexpr Money times(qint64 count) const { return Money(fen_ * count); }
    // The amount times a rate (a discount, a share), rounded to whole fen by the rule given. Away from
    // zero, the product is formed from the yuan value as amounts have always been formed, so that stored
    // figures agree; to even, it is formed from the fen in extended precision.
    Money times(double rate, Rounding rounding) const;
    // The amount × rate formed in extended precision from the yuan value, as the wage sheet has always
    // formed it, and rounded to the nearest fen, an exact half to the even neighbour (the commission of
    // the wage sheet and the staff performance).
    Money timesExtended(double rate) const;
    // (amount × rate + extra) formed the same way, in one extended-precision sum.
    Money timesExtendedPlus(double rate, Money extra) const;

private:
    constexpr explicit Money(qint64 fen) : fen_(fen) {}
    qint64 fen_ = 0;
};

// For test output and debugging.
void PrintTo(const Money& m, std::ostream* os);

} // namespace pelm

Q_DECLARE_METATYPE(pelm::Money)

inline pelm::Money::operator QVariant() const
{
    return QVariant::fromValue(*this);
}
