// Math.random's doubles below 1 may round up to 1 as floats: those are kept below.
#include "browser_random.h"

#include <emscripten/val.h>

#include <algorithm>
#include <cmath>

float BrowserRandom::draw()
{
    const double u = emscripten::val::global("Math").call<double>("random");
    return std::min(static_cast<float>(u), std::nextafter(1.0F, 0.0F));
}
