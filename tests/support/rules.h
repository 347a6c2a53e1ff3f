// The game's rules written again for the tests, each another way than the game
// writes it, so that a mistake the two shared could not hide: every function
// here is an oracle on purpose, for the tests that check the game against it.
#pragma once

#include "board.h"

#include <string>
#include <vector>

// The board that the deal's fill and shuffle make from these draws, worked on
// a plain array rather than the game's fill and swap.
Board dealtBy(const std::vector<float>& draws);

// Line p shifted one place right or down, each cell copied to the next place
// on a new board, the last to the first, rather than moved along in place.
Board shifted(const Board& board, Mode mode, int line);

// The line of the kind that tile i (1 to 9) lies on, found among the lines'
// cells rather than worked out by division.
int lineUnder(Mode mode, int tile);

// The win: every row, or every column, shows one picture, with each of the six
// lines named rather than counted.
bool solved(const Board& board);

// "hh:mm:ss" with at least two digits in each part, printed by format rather
// than padded part by part.
std::string expectedClockText(long long hours, int minutes, int seconds);
