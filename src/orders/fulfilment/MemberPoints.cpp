#include "MemberPoints.h"

#include "PelmarDM.h"

#include <cfenv>
#include <cmath>

namespace pelm {

double PointsFromAmount(double amount, double rate)
{
    if (rate == 0)
        return 0;
    // Stored balances were computed this way: keep the extended product and quotient, and the
    // banker's rounding of the hundredths.
    const long double q = static_cast<long double>(amount) * 100.0L / static_cast<long double>(rate);
    const int previous = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const long double n = std::nearbyintl(q);
    std::fesetround(previous);
    return static_cast<double>(n / 100.0L);
}

double MoneyPerPoint()
{
    const auto settings = DM().ADODS_gbtj.first({});
    return settings ? settings->real(QStringLiteral("消费积分")) : 0.0;
}

} // namespace pelm
