// The tests' own copies of the rules: the deal, the shift, the line under a
// tile, the win and the clock's text.
#include "rules.h"

#include <array>
#include <cstdio>
#include <stdexcept>
#include <utility>

namespace {

constexpr int side = 3;

// Position of the k-th cell (0 to 2) of line p, counted left to right or top to
// bottom.
int position(Mode mode, int p, int k)
{
    return mode == Mode::row ? (p - 1) * side + 1 + k : p + side * k;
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
    for (int k = 0; k < side; ++k)
        result.cell(position(mode, line, (k + 1) % side)) = board.cell(position(mode, line, k));
    return result;
}

int lineUnder(Mode mode, int tile)
{
    for (int p = 1; p <= side; ++p)
        for (int k = 0; k < side; ++k)
            if (position(mode, p, k) == tile)
                return p;
    throw std::invalid_argument("no tile " + std::to_string(tile));
}

bool solved(const Board& b)
{
    auto same = [&](int x, int y, int z) { return b.cell(x) == b.cell(y) && b.cell(y) == b.cell(z); };
    const bool rows = same(1, 2, 3) && same(4, 5, 6) && same(7, 8, 9);
    const bool columns = same(1, 4, 7) && same(2, 5, 8) && same(3, 6, 9);
    return rows || columns;
}

std::string expectedClockText(long long hours, int minutes, int seconds)
{
    char text[40];
    std::snprintf(text, sizeof text, "%02lld:%02d:%02d", hours, minutes, seconds);
    return text;
}
