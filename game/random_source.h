// Where the game's chance comes from, so that tests can fix the draws.
#pragma once

class RandomSource {
public:
    virtual ~RandomSource() = default;

    virtual void reseed() = 0;
    // A uniform number u with 0 <= u < 1.
    virtual float draw() = 0;
};
