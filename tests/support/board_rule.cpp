// The game's own board and win rule for the tests that read the board off a
// screen, the web page's in Chromium and the Windows program's under Wine, so
// that their scripts keep no copy of a rule. Boards are nine digits, top row
// first, slashes allowed:
//   board_rule text BOARD           prints the board as 123/231/312
//   board_rule won BOARD            succeeds when every row, or every column, shows one picture
//   board_rule shift MODE P BOARD   prints the board once line P (row or column) has shifted
//   board_rule moving_row BOARD     prints the first row whose shift changes the board
//   board_rule tile MODE P          prints the first tile of line P, to point at it
//   board_rule solve BOARD          prints a shortest way to win, one left click a line:
//                                   "row P" or "column P"; a board that is already won
//                                   gets one click that keeps it so
//   board_rule draws BOARD          prints the draws, one a line, that deal the board at the
//                                   next Play, for the web page's scripted chance
#include "boards.h"

#include <cstdio>
#include <deque>
#include <map>
#include <stdexcept>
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

bool won(const Board& board)
{
    return board.everyRowUniform() || board.everyColumnUniform();
}

std::vector<Move> allMoves()
{
    std::vector<Move> moves;
    for (Mode mode : {Mode::row, Mode::column})
        for (int line = 1; line <= Board::lines; ++line)
            moves.push_back({mode, line});
    return moves;
}

// Breadth first over the boards one click apart, so the first won board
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
            if (!won(next)) {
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

Mode modeNamed(const std::string& name)
{
    if (name != "row" && name != "column")
        throw std::invalid_argument("a line is a row or a column");
    return name == "row" ? Mode::row : Mode::column;
}

int usage()
{
    std::fprintf(stderr, "usage: board_rule text BOARD | won BOARD | shift row|column P BOARD | moving_row BOARD | "
                         "tile row|column P | solve BOARD | draws BOARD\n");
    return 2;
}

}

int main(int argc, char* argv[])
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 2 && args[0] == "text") {
        std::printf("%s\n", boardText(boardFrom(args[1])).c_str());
        return 0;
    }
    if (args.size() == 2 && args[0] == "won")
        return won(boardFrom(args[1])) ? 0 : 1;
    if (args.size() == 4 && args[0] == "shift") {
        Board board = boardFrom(args[3]);
        board.shift(modeNamed(args[1]), std::stoi(args[2]));
        std::printf("%s\n", boardText(board).c_str());
        return 0;
    }
    if (args.size() == 2 && args[0] == "moving_row") {
        const Board board = boardFrom(args[1]);
        for (int row = 1; row <= Board::lines; ++row) {
            Board shifted = board;
            shifted.shift(Mode::row, row);
            if (!(shifted == board)) {
                std::printf("%d\n", row);
                return 0;
            }
        }
        return 1;
    }
    if (args.size() == 3 && args[0] == "tile") {
        std::printf("%d\n", cellsOfLine(modeNamed(args[1]), std::stoi(args[2]), Board::lines).front());
        return 0;
    }
    if (args.size() == 2 && args[0] == "solve") {
        for (const Move& move : shortestWin(boardFrom(args[1])))
            std::printf("%s %d\n", move.mode == Mode::row ? "row" : "column", move.line);
        return 0;
    }
    // Nine digits are enough to give back the very float.
    if (args.size() == 2 && args[0] == "draws") {
        for (float draw : drawsToDeal(boardFrom(args[1])))
            std::printf("%.9g\n", double(draw));
        return 0;
    }
    return usage();
}
