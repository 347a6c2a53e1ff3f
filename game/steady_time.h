// Where the time comes from that the play clock's ticks are counted against,
// so that tests can move it on at will.
#pragma once

#include <chrono>

class SteadyTime {
public:
    virtual ~SteadyTime() = default;

    // Time since a fixed moment; it never goes back.
    virtual std::chrono::milliseconds now() = 0;
};

// The system's monotonic clock, which a browser's performance.now() reads too:
// it goes on while the program is stopped, and stands still while the machine sleeps.
class MonotonicTime final : public SteadyTime {
public:
    std::chrono::milliseconds now() override;
};
