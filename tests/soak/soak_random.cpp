// One draw in sixteen is an end of the range, 0 or the largest number below 1,
// since those are where an index would first step out of its array.
#include "soak_random.h"

#include <cstdlib>
#include <string>

SoakRandom::SoakRandom(std::uint64_t seed)
    : engine(std::in_place, seed)
{
}

float SoakRandom::draw()
{
    ++draws;
    float u = 0.5f;
    if (!script.empty()) {
        u = script.front();
        script.pop_front();
    } else if (engine) {
        const std::uint64_t bits = (*engine)();
        switch (bits % 32) {
        case 0:
            u = 0.0f;
            break;
        case 1:
            u = largestDraw;
            break;
        default:
            u = static_cast<float>(bits >> 40) * 0x1p-24f;
            break;
        }
    } else {
        ranDry = true;
    }
    if (recording)
        drawn.push_back(u);
    return u;
}

std::uint64_t soakSeed()
{
    if (const char* given = std::getenv("QUANDREL_SOAK_SEED"))
        return std::stoull(given);
    return (std::uint64_t{std::random_device{}()} << 32) ^ std::random_device{}();
}
