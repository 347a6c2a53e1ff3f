// Formatting of the play clock.
#include "play_clock.h"

namespace {

std::string twoDigits(std::int64_t value)
{
    // Only values below 10 gain a zero, so 7 gives 07 and 100 hours stays 100.
    return (value < 10 ? "0" : "") + std::to_string(value);
}

}

std::string clockText(std::int64_t hours, int minutes, int seconds)
{
    return twoDigits(hours) + ":" + twoDigits(minutes) + ":" + twoDigits(seconds);
}
