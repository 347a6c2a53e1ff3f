// Boards for the soaks dealt one click from solved, so that wins come often
// enough to be soaked; drawsToDeal (boards.h) gives the draws that deal one.
#pragma once

#include "boards.h"

#include <cstdint>

// The line whose single left click solves the board.
struct NearWin {
    Board board;
    Mode mode = Mode::row;
    int line = 1;
};

// A board one click from solved, chosen by the number given: any order of the
// three pictures, solved by rows or by columns, any line one shift short.
NearWin nearWin(std::uint64_t choice);
