// The real random source: a Mersenne twister reseeded from the high-resolution clock.
#pragma once

#include "random_source.h"

#include <random>

class TimeSeededRandom final : public RandomSource {
public:
    void reseed() override;
    float draw() override;

private:
    std::mt19937 engine;
};
