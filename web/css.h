// The design's numbers as the page's style sheets write them.
#pragma once

#include "design.h"

#include <string>

namespace css {

inline std::string px(int pixels)
{
    return std::to_string(pixels) + "px";
}

// "#rrggbb", written digit by digit: printf would bring its whole formatter,
// floating point included, into the page's program.
inline std::string colour(design::Colour colour)
{
    constexpr std::string_view digits = "0123456789abcdef";
    std::string text = "#rrggbb";
    for (std::size_t i = text.size() - 1; i > 0; --i, colour >>= 4)
        text[i] = digits[colour & 0xFu];
    return text;
}

}
