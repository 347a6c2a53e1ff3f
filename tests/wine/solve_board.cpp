// Prints a shortest way to win from a board, one left click a line: "row P"
// shifts row P one place right, "column P" shifts column P one place down. A
// win comes only from a click, so a board that is already solved gets one
// click that keeps it so. The test that wins a real game under Wine reads the
// dealt board off the screen and plays these clicks.
// Usage: solve_board 123/231/312
#include "boards.h"

#include <cstdio>
#include <deque>
#include <map>
#include <string>
#include <vector>

namespace {

struct Move {
    Mode mode;
    int line;
};

struct Step {
    std::string from;
    Move move;
};

std::vector<Move> allMoves()
{
    std::vector<Move> moves;
    for (Mode mode : {Mode::row, Mode::column})
        for (int line = 1; line <= Board::lines; ++line)
            moves.push_back({mode, line});
    return moves;
}

// Breadth first over the boards one click apart, so the first solved board
// found is the nearest; the way back to the start is read off the steps.
std::vector<Move> shortestWin(const Board& start)
{
    std::map<std::string, Step> reachedBy;
    std::deque<Board> frontier{start};
    while (!frontier.empty()) {
        const Board board = frontier.front();
        frontier.pop_front();
        for (const Move& move : allMoves()) {
            Board next = board;
            next.shift(move.mode, move.line);
            const std::string text = boardText(next);
            if (!reachedBy.emplace(text, Step{boardText(board), move}).second)
                continue;
            if (!solved(next)) {
                frontier.push_back(next);
                continue;
            }
            std::vector<Move> way;
            for (std::string at = text; way.empty() || at != boardText(start); at = reachedBy.at(at).from)
                way.insert(way.begin(), reachedBy.at(at).move);
            return way;
        }
    }
    return {};
}

}

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: solve_board BOARD, as 123/231/312\n");
        return 2;
    }
    for (const Move& move : shortestWin(boardFrom(argv[1])))
        std::printf("%s %d\n", move.mode == Mode::row ? "row" : "column", move.line);
    return 0;
}
