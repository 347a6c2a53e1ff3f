// The board's rules: the fill, a cyclic shift of one line and the uniform-line test.
#include "board.h"

#include <cassert>

std::int16_t& Board::cell(int i)
{
    // Positions count from 1 while the array counts from 0; the range check disappears when NDEBUG
    // is defined, so callers must keep to 1 to 9.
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

Mode otherMode(Mode mode)
{
    return mode == Mode::row ? Mode::column : Mode::row;
}

int lineOfCell(Mode mode, int i, int n)
{
    // Counting from zero first makes the division work: cell 6 on side 3 gives row 5 / 3 + 1 = 2
    // and column 5 % 3 + 1 = 3.
    return mode == Mode::row ? (i - 1) / n + 1 : (i - 1) % n + 1;
}

std::vector<int> cellsOfLine(Mode mode, int p, int n)
{
    std::vector<int> cells;
    for (int k = 0; k < n; ++k)
        cells.push_back(mode == Mode::row ? (p - 1) * n + 1 + k : p + k * n);
    return cells;
}

void Board::shift(Mode mode, int p)
{
    const std::vector<int> line = cellsOfLine(mode, p, side);
    const std::int16_t saved = cell(line.back());
    // Copying runs from the far end so that each value is read before it is overwritten: a row
    // holding 1, 2, 3 becomes 3, 1, 2.
    for (std::size_t k = line.size() - 1; k >= 1; --k)
        cell(line[k]) = cell(line[k - 1]);
    cell(line.front()) = saved;
}

int Board::matchesWithLineStart(Mode mode) const
{
    int matches = 0;
    for (int p = 1; p <= side; ++p) {
        const std::vector<int> line = cellsOfLine(mode, p, side);
        const std::int16_t v = cell(line.front());
        for (int i : line)
            if (cell(i) == v)
                ++matches;
    }
    return matches;
}

bool Board::everyRowUniform() const
{
    // A board of empty cells passes too, since they equal each other.
    return matchesWithLineStart(Mode::row) == side * side;
}

bool Board::everyColumnUniform() const
{
    return matchesWithLineStart(Mode::column) == side * side;
}
