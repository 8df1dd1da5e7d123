/*
 * Both readers share one optional pinned moment; today() is derived from now(), so pinning fixes
 * the two together.
 */
#include "Clock.h"

namespace pelm {

namespace {
std::optional<QDateTime> g_pinned;
}

QDateTime now()
{
    return g_pinned ? *g_pinned : QDateTime::currentDateTime();
}

QDate today()
{
    return now().date();
}

void setClock(std::optional<QDateTime> pinned)
{
    g_pinned = std::move(pinned);
}

std::optional<QDateTime> pinnedClock()
{
    return g_pinned;
}

} // namespace pelm
