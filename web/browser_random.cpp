// Math.random's doubles below 1 may round up to 1 as floats: those are kept below.
#include "browser_random.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cmath>

float BrowserRandom::draw()
{
    return std::min(emscripten_random(), std::nextafter(1.0F, 0.0F));
}
