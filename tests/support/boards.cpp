// The board helpers shared by the tests.
#include "boards.h"

#include <stdexcept>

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

std::string boardText(const Board& board)
{
    std::string text;
    for (int i = 1; i <= Board::places; ++i) {
        text += std::to_string(board.cell(i));
        if (i % 3 == 0 && i < Board::places)
            text += '/';
    }
    return text;
}

// Place i swaps with a place at or after it that holds the wanted picture, so
// places already settled are never touched again.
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
