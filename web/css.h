// The design's numbers as the page's style sheets write them.
#pragma once

#include "design.h"

#include <cstdio>
#include <string>

namespace css {

inline std::string px(int pixels)
{
    return std::to_string(pixels) + "px";
}

inline std::string colour(design::Colour colour)
{
    char text[8];
    std::snprintf(text, sizeof text, "#%06x", static_cast<unsigned>(colour & 0xFFFFFFu));
    return text;
}

}
