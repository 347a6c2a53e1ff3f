// When the play clock's ticks fall due, counted against steady time from the
// moment the clock starts: a timer that wakes late, as a hidden tab's or a
// stopped program's does, makes the ticks late, never fewer.
#pragma once

#include <chrono>
#include <cstdint>

class TickSchedule {
public:
    using Milliseconds = std::chrono::milliseconds;

    explicit TickSchedule(Milliseconds interval);

    void start(Milliseconds now);
    // The ticks that have fallen due since the start and were not taken yet.
    std::int64_t take(Milliseconds now);
    // How long from now until the next tick falls due; never negative.
    Milliseconds untilNext(Milliseconds now) const;

private:
    Milliseconds interval;
    Milliseconds origin{0};
    std::int64_t taken = 0;
};
