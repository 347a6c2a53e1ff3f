// The board: nine picture cells numbered 1 to 9 row by row, as a plain value.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

// Which kind of line is selected: mode 1 selects rows, mode 2 columns.
enum class Mode : std::int16_t { row = 1, column = 2 };

struct Board {
    // The rows, and the columns, of a board; the filled board gives each row
    // its own picture, so there are as many pictures as lines.
    static constexpr int lines = 3;
    static constexpr int places = lines * lines;
    static constexpr int pictures = lines;
    static constexpr std::int16_t empty = 0;

    // The side n of the board; every formula below is written in terms of it,
    // but only the number of lines fits the places.
    int side = lines;

    // The picture number (1 to 3) at position i (1 to 9), or empty.
    std::int16_t& cell(int i);
    std::int16_t cell(int i) const;

    // Rows 1, 2 and 3 get pictures 1, 2 and 3.
    void fill();

    void swap(int i, int r);

    // Row p moves one place right, or column p one place down; the last cell wraps round.
    void shift(Mode mode, int p);

    bool everyRowUniform() const;
    bool everyColumnUniform() const;

    friend bool operator==(const Board&, const Board&) = default;

private:
    // Counts, over every line of the kind, the cells that match their line's
    // first cell: n squared means every such line shows one picture.
    int matchesWithLineStart(Mode mode) const;

    std::array<std::int16_t, places> cells{};
};

// Which kind of line the other mode selects.
Mode otherMode(Mode mode);

// The line of that kind (1 to n) that cell i lies on, on a board of side n.
int lineOfCell(Mode mode, int i, int n);
// The n cells of line p, rows left to right, columns top to bottom: row r holds
// cells (r-1)n+1 to rn, column c holds c, c+n, c+2n...
std::vector<int> cellsOfLine(Mode mode, int p, int n);
