// Draws are built from raw engine bits rather than a float distribution, which
// some standard libraries can round up to exactly 1 (LWG 2524); a u of 1 would
// point past the last cell.
#include "time_seeded_random.h"

#include <chrono>

void TimeSeededRandom::reseed()
{
    const auto ticks = static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
    std::seed_seq seed{static_cast<std::uint32_t>(ticks), static_cast<std::uint32_t>(ticks >> 32)};
    engine.seed(seed);
}

float TimeSeededRandom::draw()
{
    // The engine gives 32 bits, in a wider type.
    return fromBits(static_cast<std::uint32_t>(engine()));
}

float TimeSeededRandom::fromBits(std::uint32_t engineOutput)
{
    // The top 24 bits fill a float's mantissa exactly, so the largest result is 1 - 2^-24.
    constexpr int mantissaBits = 24;
    constexpr float unit = 0x1p-24f;
    return static_cast<float>(engineOutput >> (32 - mantissaBits)) * unit;
}
