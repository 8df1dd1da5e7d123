#include "MemberPoints.h"

#include "PelmarDM.h"
#include "Values.h"

#include <cfenv>
#include <cmath>

namespace pelm {

double PointsFromAmount(Money amount, double rate)
{
    if (rate == 0)
        return 0;
    // Stored balances were computed this way: from the amount's yuan as a double, the extended
    // product and quotient, and the banker's rounding of the hundredths.
    const long double q = static_cast<long double>(amount.yuan()) * 100.0L / static_cast<long double>(rate);
    const int previous = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const long double n = std::nearbyintl(q);
    std::fesetround(previous);
    return static_cast<double>(n / 100.0L);
}

double PointsAdded(double balance, double points)
{
    // Points keep two decimals, rounded as amounts are (0.29 stays 0.29).
    return roundMoney(balance + points);
}

double MoneyPerPoint()
{
    const auto settings = DM().ADODS_gbtj.first({});
    return settings ? settings->real(QStringLiteral("消费积分")) : 0.0;
}

} // namespace pelm
