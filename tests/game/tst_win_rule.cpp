// The win rule over every board there is, and proof that every deal can be won.
#include "game_fixture.h"

#include "rules.h"

#include <QtTest>

#include <algorithm>
#include <map>
#include <queue>
#include <vector>

class WinRuleTest : public QObject {
    Q_OBJECT

private slots:
    void examples_data();
    void examples();
    void verdictOverEveryArrangement();
    void everyArrangementCanBeWonByLeftClicksAlone();
};

namespace {

// All 1680 ways to lay out three pictures of each kind.
std::vector<Board> everyArrangement()
{
    std::vector<std::int16_t> cells{1, 1, 1, 2, 2, 2, 3, 3, 3};
    std::vector<Board> boards;
    do {
        Board board;
        for (int i = 1; i <= Board::places; ++i)
            board.cell(i) = cells[static_cast<std::size_t>(i - 1)];
        boards.push_back(board);
    } while (std::next_permutation(cells.begin(), cells.end()));
    return boards;
}

// Plays the left click that shifts row 1 into the given board, and counts the
// win windows it opens.
int winWindowsAfterClickingInto(const Board& target)
{
    Board before = target;
    before.shift(Mode::row, 1);
    before.shift(Mode::row, 1);
    GameFixture f;
    f.start(boardText(before));
    f.game.buttonPress(Button::left);
    if (f.game.state().board != target)
        throw std::logic_error("the click did not produce the board under test");
    return static_cast<int>(f.log.count("open win window"));
}

}

void WinRuleTest::examples_data()
{
    QTest::addColumn<QString>("board");
    QTest::addColumn<bool>("won");
    QTest::newRow("rows 2 2 2 / 3 3 3 / 1 1 1") << "222/333/111" << true;
    QTest::newRow("columns 3 1 2 repeated") << "312/312/312" << true;
    QTest::newRow("rows count 7, columns 3") << "111/232/323" << false;
    QTest::newRow("one row uniform only") << "111/223/323" << false;
}

void WinRuleTest::examples()
{
    QFETCH(QString, board);
    QFETCH(bool, won);
    QCOMPARE(winWindowsAfterClickingInto(boardFrom(board.toStdString())), won ? 1 : 0);
}

// Guards against counters that reset, pass on the wrong cells, or call the win
// twice when rows and columns would both qualify.
void WinRuleTest::verdictOverEveryArrangement()
{
    const std::vector<Board> boards = everyArrangement();
    QCOMPARE(boards.size(), std::size_t{1680});
    int wins = 0;
    for (const Board& board : boards) {
        const int opened = winWindowsAfterClickingInto(board);
        if (opened != (solved(board) ? 1 : 0))
            QFAIL(qPrintable("wrong verdict on " + textOf(board)));
        wins += opened;
    }
    // Three pictures in three rows, or three columns, in any order: 6 + 6.
    QCOMPARE(wins, 12);
}

// Guards against a deal that can never be won: a breadth-first search from the
// solved boards backwards, over the game's own shifts (two shifts undo one).
void WinRuleTest::everyArrangementCanBeWonByLeftClicksAlone()
{
    auto key = [](const Board& b) { return textOf(b); };
    std::map<QString, int> clicksToWin;
    std::queue<Board> frontier;
    // A solved board still needs one click, which keeps it solved, to be seen.
    for (const Board& board : everyArrangement()) {
        for (Mode mode : {Mode::row, Mode::column}) {
            for (int line = 1; line <= 3; ++line) {
                Board next = board;
                next.shift(mode, line);
                if (solved(next) && !clicksToWin.count(key(board))) {
                    clicksToWin[key(board)] = 1;
                    frontier.push(board);
                }
            }
        }
    }
    while (!frontier.empty()) {
        const Board board = frontier.front();
        frontier.pop();
        for (Mode mode : {Mode::row, Mode::column}) {
            for (int line = 1; line <= 3; ++line) {
                Board previous = board;
                previous.shift(mode, line);
                previous.shift(mode, line);
                if (!clicksToWin.count(key(previous))) {
                    clicksToWin[key(previous)] = clicksToWin[key(board)] + 1;
                    frontier.push(previous);
                }
            }
        }
    }
    QCOMPARE(clicksToWin.size(), std::size_t{1680});
    int most = 0;
    for (const auto& [board, clicks] : clicksToWin)
        most = std::max(most, clicks);
    qInfo("the hardest deal needs %d left clicks with best play", most);
}

QTEST_APPLESS_MAIN(WinRuleTest)
#include "tst_win_rule.moc"
