#pragma once

#include <cmath>

namespace pelm {

// Money turned into member points at the studio's rate (贵宾条件.消费积分, yuan per point):
// amount × 100 ÷ rate, product and quotient in extended (80-bit) precision, rounded to a whole number
// with a value exactly halfway going to the even one, then ÷ 100, so at most two decimals. The
// balances already stored were credited this way, which is why the arithmetic must not change:
// 125 at a rate of 1000 gives 0.12 (12.5 goes down to 12), 375 gives 0.38. A rate of 0 gives none.
inline double PointsFromAmount(double amount, double rate)
{
    if (rate == 0)
        return 0;
    const long double q = static_cast<long double>(amount) * 100.0L / static_cast<long double>(rate);
    // nearbyint rounds in the current mode, which is to nearest with halves to even.
    const long double n = std::nearbyint(q);
    return static_cast<double>(n / 100.0L) + 0.0;  // + 0.0: no "-0" for a small negative amount
}

} // namespace pelm
