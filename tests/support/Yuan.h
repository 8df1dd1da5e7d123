#pragma once

#include "Money.h"

namespace pelm::test {

// An amount written as the tests write figures, in yuan.
inline Money yuan(double y)
{
    return Money::fromYuan(y);
}

} // namespace pelm::test
