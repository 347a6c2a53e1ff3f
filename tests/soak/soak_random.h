// Chance for the soaks: drawn from a seeded engine or handed out from a script,
// and every draw written down, so that any run can be replayed event by event.
#pragma once

#include "random_source.h"

#include <cstdint>
#include <deque>
#include <optional>
#include <random>
#include <vector>

class SoakRandom final : public RandomSource {
public:
    // Draws what is scripted, then from an engine with this seed.
    explicit SoakRandom(std::uint64_t seed);
    // Draws only what is scripted, and 0.5 once the script has run dry.
    SoakRandom() = default;

    // The generator's own reseed from the clock would make runs unrepeatable; it is only counted.
    void reseed() override { ++reseeds; }
    float draw() override;

    std::deque<float> script;
    // Every draw handed out, in order, until the caller clears it; a run too long
    // to keep them all turns this off.
    bool recording = true;
    std::vector<float> drawn;
    long long reseeds = 0;
    long long draws = 0;
    bool ranDry = false;

private:
    std::optional<std::mt19937_64> engine;
};

// The seed a soak runs from: QUANDREL_SOAK_SEED, when it is given, so a run
// repeats from the seed it printed; a new one from the system otherwise.
std::uint64_t soakSeed();

// The largest single-precision number below 1, the draw that points at the last cell.
inline constexpr float largestDraw = 1.0f - 0x1p-24f;
