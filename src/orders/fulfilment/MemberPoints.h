#pragma once

#include "Money.h"

namespace pelm {

// Member points for an amount of money at a rate of yuan per point (贵宾条件.消费积分): the amount's
// yuan times 100 divided by the rate, both steps in extended precision, rounded to a whole number with
// halves going to the even one, divided by 100. No points at a rate of 0. Negative amounts give
// negative points (a refund counted back).
//   PointsFromAmount(1000, 10) == 100, (1, 3) == 0.33, (125, 1000) == 0.12, (375, 1000) == 0.38
double PointsFromAmount(Money amount, double rate);

// A points balance after `points` are added, kept to hundredths as the member row holds it: the sum
// rounded once, halves away from zero on the decimal value it stands for (0.29 stays 0.29).
double PointsAdded(double balance, double points);

// The studio's rate of yuan per point, 消费积分 of the settings row; 0 when there is no row.
double MoneyPerPoint();

} // namespace pelm
