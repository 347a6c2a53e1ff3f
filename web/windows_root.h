// The id of the windows' root: the page is written with it, and the program
// plays in the root and in each fresh copy of it.
#pragma once

#include <string_view>

inline constexpr std::string_view windowsRoot = "windows";
