// Board helpers shared by the soaks.
#include "deals.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace {

// Position of the k-th cell (0 to 2) of line p, counted left to right or top to bottom.
int position(Mode mode, int p, int k)
{
    return mode == Mode::row ? (p - 1) * 3 + 1 + k : p + 3 * k;
}

}

Board boardFrom(std::string_view text)
{
    Board board;
    int i = 1;
    for (char c : text) {
        if (c == '/')
            continue;
        if (i > Board::places || c < '0' || c > '3')
            throw std::invalid_argument("a board is nine cells of 0 to 3");
        board.cell(i++) = static_cast<std::int16_t>(c - '0');
    }
    if (i != Board::places + 1)
        throw std::invalid_argument("a board needs nine cells");
    return board;
}

std::string textOf(const Board& board)
{
    std::string text;
    for (int i = 1; i <= Board::places; ++i) {
        text += std::to_string(board.cell(i));
        if (i % 3 == 0 && i < Board::places)
            text += '/';
    }
    return text;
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

// Place i swaps with a later place that holds the wanted picture, so places
// already settled are never touched again.
std::vector<float> drawsToDeal(const Board& target)
{
    Board board;
    board.fill();
    std::vector<float> draws;
    for (int i = 1; i <= Board::places; ++i) {
        int r = i;
        while (r <= Board::places && board.cell(r) != target.cell(i))
            ++r;
        if (r > Board::places)
            throw std::invalid_argument("a dealt board holds three of each picture");
        board.swap(r, i);
        draws.push_back((static_cast<float>(r) - 0.5f) / Board::places);
    }
    return draws;
}

Board shifted(const Board& board, Mode mode, int line)
{
    Board result = board;
    for (int k = 0; k < 3; ++k)
        result.cell(position(mode, line, (k + 1) % 3)) = board.cell(position(mode, line, k));
    return result;
}

bool solved(const Board& board)
{
    bool rows = true;
    bool columns = true;
    for (int p = 1; p <= 3; ++p)
        for (int k = 1; k < 3; ++k) {
            rows = rows && board.cell(position(Mode::row, p, k)) == board.cell(position(Mode::row, p, 0));
            columns = columns && board.cell(position(Mode::column, p, k)) == board.cell(position(Mode::column, p, 0));
        }
    return rows || columns;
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
