// The board's rules: the fill, a cyclic shift of one line and the uniform-line test.
#include "board.h"

#include <cassert>

std::int16_t& Board::cell(int i)
{
    assert(1 <= i && i <= places);
    return cells[static_cast<std::size_t>(i - 1)];
}

std::int16_t Board::cell(int i) const
{
    assert(1 <= i && i <= places);
    return cells[static_cast<std::size_t>(i - 1)];
}

void Board::fill()
{
    const int n = side;
    std::int16_t v = 0;
    for (int i = 1; i <= n * n; i += n) {
        ++v;
        for (int j = i; j <= i + n - 1; ++j)
            cell(j) = v;
    }
}

void Board::swap(int i, int r)
{
    const std::int16_t saved = cell(r);
    cell(r) = cell(i);
    cell(i) = saved;
}

int linePosition(Mode mode, int p, int k, int n)
{
    return mode == Mode::row ? (p - 1) * n + 1 + k : p + k * n;
}

void Board::shift(Mode mode, int p)
{
    const int n = side;
    auto at = [&](int k) -> std::int16_t& { return cell(linePosition(mode, p, k, n)); };
    const std::int16_t saved = at(n - 1);
    for (int k = n - 1; k >= 1; --k)
        at(k) = at(k - 1);
    at(0) = saved;
}

int Board::matchesWithLineStart(Mode mode) const
{
    const int n = side;
    int matches = 0;
    for (int p = 1; p <= n; ++p) {
        const std::int16_t v = cell(linePosition(mode, p, 0, n));
        for (int k = 0; k < n; ++k)
            if (cell(linePosition(mode, p, k, n)) == v)
                ++matches;
    }
    return matches;
}

bool Board::everyRowUniform() const
{
    return matchesWithLineStart(Mode::row) == side * side;
}

bool Board::everyColumnUniform() const
{
    return matchesWithLineStart(Mode::column) == side * side;
}
