// Boards for the soaks: dealt by given draws, and dealt one click from solved
// so that wins come often enough to be soaked.
#pragma once

#include "boards.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The board that the deal's fill and shuffle make from these draws, worked out
// here from the rule, apart from the game's own code.
Board dealtBy(const std::vector<float>& draws);

// The line whose single left click solves the board.
struct NearWin {
    Board board;
    Mode mode = Mode::row;
    int line = 1;
};

// A board one click from solved, chosen by the number given: any order of the
// three pictures, solved by rows or by columns, any line one shift short.
NearWin nearWin(std::uint64_t choice);

// A line shifted one place right or down, worked out apart from the game's own code.
Board shifted(const Board& board, Mode mode, int line);
