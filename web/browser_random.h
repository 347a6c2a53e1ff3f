// The page's chance: the browser's own generator, which it seeds itself, and
// which a test may script, as it may the page's clock.
#pragma once

#include "random_source.h"

class BrowserRandom final : public RandomSource {
public:
    // The browser's generator is seeded once, by the browser.
    void reseed() override {}
    float draw() override;
};
