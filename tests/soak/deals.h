// Boards for the soaks: written as "123/123/123", dealt by given draws, and
// dealt one click from solved so that wins come often enough to be soaked.
#pragma once

#include "board.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

Board boardFrom(std::string_view text);
std::string textOf(const Board& board);

// The board that the deal's fill and shuffle make from these draws, worked out
// here from the rule, apart from the game's own code.
Board dealtBy(const std::vector<float>& draws);
// Draws that make the deal turn the filled board into the target.
std::vector<float> drawsToDeal(const Board& target);

// The line whose single left click solves the board.
struct NearWin {
    Board board;
    Mode mode = Mode::row;
    int line = 1;
};

// A board one click from solved, chosen by the number given: any order of the
// three pictures, solved by rows or by columns, any line one shift short.
NearWin nearWin(std::uint64_t choice);

// The rules, worked out apart from the game's own code: a line shifted one place
// right or down, and the win.
Board shifted(const Board& board, Mode mode, int line);
bool solved(const Board& board);
