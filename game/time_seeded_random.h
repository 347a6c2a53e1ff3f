// The real random source: a Mersenne twister reseeded from the high-resolution clock.
#pragma once

#include "random_source.h"

#include <cstdint>
#include <random>

class TimeSeededRandom final : public RandomSource {
public:
    void reseed() override;
    float draw() override;

    // The draw made of one output of the engine, 0 to 2^32 - 1: at most the
    // largest float below 1, never 1 itself.
    static float fromBits(std::uint32_t engineOutput);

private:
    std::mt19937 engine;
};
