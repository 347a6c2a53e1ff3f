// The play clock's one-second tick in a browser, counted against a monotonic
// clock: a hidden tab's slowed timers make the ticks late, never fewer.
#pragma once

#include <cstdint>

class TickClock {
public:
    explicit TickClock(double intervalMs);

    void start(double nowMs);
    // The whole intervals that have passed since start and were not taken yet.
    std::int64_t take(double nowMs);
    // How long from now until the next interval is due, never negative.
    double untilNext(double nowMs) const;

private:
    double interval;
    double origin = 0;
    std::int64_t taken = 0;
};
