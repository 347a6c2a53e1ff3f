// Board helpers shared by the soaks.
#include "deals.h"

#include <algorithm>
#include <array>

namespace {

// Position of the k-th cell (0 to 2) of line p, counted left to right or top to
// bottom; apart from the game's cellsOfLine, like the shift it serves.
int position(Mode mode, int p, int k)
{
    return mode == Mode::row ? (p - 1) * 3 + 1 + k : p + 3 * k;
}

}

Board dealtBy(const std::vector<float>& draws)
{
    std::array<std::int16_t, 10> cells{0, 1, 1, 1, 2, 2, 2, 3, 3, 3};
    for (std::size_t i = 1; i <= 9; ++i) {
        const float u = i - 1 < draws.size() ? draws[i - 1] : 0.5f;
        const auto r = static_cast<std::size_t>(1 + static_cast<int>(9.0f * u));
        std::swap(cells.at(r), cells[i]);
    }
    Board board;
    for (int i = 1; i <= 9; ++i)
        board.cell(i) = cells[static_cast<std::size_t>(i)];
    return board;
}

Board shifted(const Board& board, Mode mode, int line)
{
    Board result = board;
    for (int k = 0; k < 3; ++k)
        result.cell(position(mode, line, (k + 1) % 3)) = board.cell(position(mode, line, k));
    return result;
}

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
