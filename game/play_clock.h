// How the play clock reads, and what the status line says as a game starts and
// to a player who takes too long.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

inline constexpr std::string_view crackIt = "Crack it !!!";

inline constexpr std::array<std::string_view, 5> taunts{
    "Use your brain n' don't use your foot",
    "You slow like a chicken shit !!",
    "Hurry up, before I leave you, honey..",
    "Confuse is spices of life.",
    "Try makes perfect !!",
};

// "hh:mm:ss", each part with at least two digits; hours grow to as many as they need.
std::string clockText(std::int64_t hours, int minutes, int seconds);
