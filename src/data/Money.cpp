#include "Money.h"

#include <cmath>
#include <limits>
#include <ostream>

namespace pelm {

static_assert(std::numeric_limits<long double>::digits == 64,
              "commissions are formed in the x87 80-bit extended format");

namespace {

// Half away from zero on the decimal value a double stands for: the nudge absorbs the binary noise of
// values such as 1.005 (1.00499999999999989...) without moving any value that is really below a half.
qint64 nearestFen(double fen)
{
    return static_cast<qint64>(std::llround(fen + (fen >= 0 ? 1e-7 : -1e-7)));
}

// Nearest whole number, an exact half to the even neighbour, whatever the current rounding mode.
qint64 nearestEven(long double x)
{
    const long double r = std::round(x);  // halves away from zero
    if (std::fabs(x - std::trunc(x)) == 0.5L && std::fmod(r, 2.0L) != 0)
        return static_cast<qint64>(r - (x > 0 ? 1 : -1));
    return static_cast<qint64>(r);
}

// A Money inside a QVariant reads as its yuan and its text, wherever a variant is converted.
const bool kConverters = [] {
    QMetaType::registerConverter<Money, double>(&Money::yuan);
    QMetaType::registerConverter<Money, QString>(&Money::text);
    return true;
}();

} // namespace

Money Money::fromYuan(double yuan)
{
    if (!std::isfinite(yuan))
        return Money();
    return Money(nearestFen(yuan * 100.0));
}

std::optional<Money> Money::parse(QStringView typed)
{
    const QStringView t = typed.trimmed();
    qsizetype i = 0;
    bool negative = false;
    if (i < t.size() && (t[i] == QLatin1Char('-') || t[i] == QLatin1Char('+')))
        negative = t[i++] == QLatin1Char('-');
    qint64 whole = 0;
    int wholeDigits = 0;
    for (; i < t.size() && t[i].isDigit() && t[i].unicode() < 128; ++i, ++wholeDigits) {
        if (wholeDigits >= 15)
            return std::nullopt;  // beyond any amount a studio keeps
        whole = whole * 10 + (t[i].unicode() - '0');
    }
    qint64 fraction = 0;  // the first two decimals
    int fractionDigits = 0;
    bool roundUp = false;
    if (i < t.size() && t[i] == QLatin1Char('.')) {
        ++i;
        for (; i < t.size() && t[i].isDigit() && t[i].unicode() < 128; ++i, ++fractionDigits) {
            const int d = t[i].unicode() - '0';
            if (fractionDigits < 2)
                fraction = fraction * 10 + d;
            else if (fractionDigits == 2)
                roundUp = d >= 5;
        }
    }
    if (i != t.size() || wholeDigits + fractionDigits == 0)
        return std::nullopt;
    for (int k = fractionDigits; k < 2; ++k)
        fraction *= 10;
    const qint64 fen = whole * 100 + fraction + (roundUp ? 1 : 0);
    return Money(negative ? -fen : fen);
}

QString Money::text() const
{
    const qint64 a = fen_ < 0 ? -fen_ : fen_;
    QString s = QString::number(a / 100) + QLatin1Char('.') + QString::number(a % 100).rightJustified(2, QLatin1Char('0'));
    return fen_ < 0 ? QLatin1Char('-') + s : s;
}

Money Money::times(double rate, Rounding rounding) const
{
    const double fen = yuan() * rate * 100.0;
    if (!std::isfinite(fen))
        return Money();
    if (rounding == Rounding::HalfAwayFromZero)
        return Money(nearestFen(fen));
    return Money(nearestEven(static_cast<long double>(fen_) * rate));
}

Money Money::timesExtended(double rate) const
{
    return Money(nearestEven(100.0L * static_cast<long double>(yuan()) * static_cast<long double>(rate)));
}

Money Money::timesExtendedPlus(double rate, Money extra) const
{
    return Money(nearestEven((static_cast<long double>(yuan()) * static_cast<long double>(rate)
                              + static_cast<long double>(extra.yuan()))
                             * 100.0L));
}

void PrintTo(const Money& m, std::ostream* os)
{
    *os << m.text().toStdString();
}

} // namespace pelm
