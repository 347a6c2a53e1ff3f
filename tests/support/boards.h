// Boards for the tests, written as "123/231/312" (top row first) and dealt to
// order. Plain C++, so the soak of the game alone can use them too.
#pragma once

#include "board.h"

#include <string>
#include <string_view>
#include <vector>

Board boardFrom(std::string_view text);
std::string boardText(const Board& board);

// Draws that make the deal's shuffle turn the filled board into the given one.
std::vector<float> drawsToDeal(const Board& target);
