// Counting from the start rather than from the last tick keeps the clock from
// drifting with the timer's lateness.
#include "tick_schedule.h"

#include <algorithm>

TickSchedule::TickSchedule(Milliseconds interval)
    : interval(interval)
{
}

void TickSchedule::start(Milliseconds now)
{
    origin = now;
    taken = 0;
}

std::int64_t TickSchedule::take(Milliseconds now)
{
    const std::int64_t passed = (now - origin) / interval;
    const std::int64_t due = std::max<std::int64_t>(passed - taken, 0);
    taken += due;
    return due;
}

TickSchedule::Milliseconds TickSchedule::untilNext(Milliseconds now) const
{
    return std::max(origin + (taken + 1) * interval - now, Milliseconds{0});
}
