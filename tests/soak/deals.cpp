// Boards one click from solved, made with the tests' own shift (rules.h): made
// with the game's, three of its shifts would bring a board back to solved even
// if they went the wrong way.
#include "deals.h"

#include "rules.h"

#include <algorithm>
#include <array>

// Shifting a line twice is one shift short of shifting it three times, which gives it back.
NearWin nearWin(std::uint64_t choice)
{
    std::array<std::int16_t, 3> order{1, 2, 3};
    for (std::uint64_t n = choice % 6; n > 0; --n)
        std::next_permutation(order.begin(), order.end());
    const bool byRows = (choice / 6) % 2 == 0;
    NearWin near;
    for (int i = 1; i <= 9; ++i)
        near.board.cell(i) = order[static_cast<std::size_t>(byRows ? (i - 1) / 3 : (i - 1) % 3)];
    // A solved row only turns round on itself: the line to undo crosses the solved ones.
    near.mode = byRows ? Mode::column : Mode::row;
    near.line = 1 + static_cast<int>((choice / 12) % 3);
    near.board = shifted(shifted(near.board, near.mode, near.line), near.mode, near.line);
    return near;
}
