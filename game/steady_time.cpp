// Compiled for the browser, the standard steady clock reads performance.now().
#include "steady_time.h"

std::chrono::milliseconds MonotonicTime::now()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch());
}
