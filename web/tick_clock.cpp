// Counting from the start rather than from the last tick keeps the clock from
// drifting with the timer's lateness.
#include "tick_clock.h"

#include <algorithm>
#include <cmath>

TickClock::TickClock(double intervalMs)
    : interval(intervalMs)
{
}

void TickClock::start(double nowMs)
{
    origin = nowMs;
    taken = 0;
}

std::int64_t TickClock::take(double nowMs)
{
    const auto passed = static_cast<std::int64_t>(std::floor((nowMs - origin) / interval));
    const std::int64_t due = std::max<std::int64_t>(passed - taken, 0);
    taken += due;
    return due;
}

double TickClock::untilNext(double nowMs) const
{
    return std::max(origin + static_cast<double>(taken + 1) * interval - nowMs, 0.0);
}
