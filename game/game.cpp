// The rules of Quandrel: starting a game, moving the selection, shifting lines,
// winning, and the play clock.
#include "game.h"

#include "play_clock.h"

#include <algorithm>

namespace {

constexpr int minutesPerHour = 60;
constexpr int secondsPerMinute = 60;

}

Game::Game(Elements& elements, RandomSource& random)
    : elements(elements), random(random)
{
}

void Game::load()
{
    random.reseed();
    s.locked = true;
    for (std::size_t v = 0; v < taunts.size(); ++v)
        s.taunt[v] = taunts[v];
}

void Game::play()
{
    NewGame();
}

void Game::about()
{
    elements.openAboutWindow();
}

void Game::getOut()
{
    elements.endProgram();
}

void Game::NewGame()
{
    for (int i = 1; i <= Board::places; ++i) {
        elements.clearTile(i);
        s.board.cell(i) = Board::empty;
    }
    for (int i = 1; i <= Board::lines; ++i) {
        elements.fillBar(Mode::row, i);
        elements.fillBar(Mode::column, i);
        elements.hideBar(Mode::column, i);
        elements.hideBar(Mode::row, i);
    }
    // The clock display keeps the last time until the next tick rewrites it.
    s.hours = 0;
    s.minutes = 0;
    s.seconds = 0;
    s.board.side = Board::lines;
    Deal();
    s.mode = Mode::row;
    s.curline = 1;
    elements.showBar(Mode::row, s.curline);
    elements.setStatusText(std::string(crackIt));
    elements.startTick();
    s.locked = false;
}

// Each place is swapped once with a place drawn from the whole board, itself included.
void Game::Deal()
{
    const int n = s.board.side;
    random.reseed();
    s.board.fill();
    for (int i = 1; i <= n * n; ++i) {
        const float u = random.draw();
        const int r = 1 + static_cast<int>(static_cast<float>(n * n) * u);
        s.board.swap(r, i);
    }
    for (int i = 1; i <= n * n; ++i)
        showCell(i);
}

void Game::pointerMove(int i)
{
    if (s.locked)
        return;
    const int line = lineOfCell(s.mode, i, s.board.side);
    if (line != s.curline)
        select(line);
}

void Game::select(int line)
{
    elements.hideBar(s.mode, s.curline);
    s.curline = line;
    elements.showBar(s.mode, s.curline);
}

void Game::buttonPress(Button button)
{
    if (s.locked)
        return;
    switch (button) {
    case Button::right:
        switchMode();
        break;
    case Button::left:
        shiftSelectedLine();
        CheckWin();
        break;
    case Button::middle:
        break;
    }
}

// The selected number carries over: row 2 becomes column 2 wherever the pointer is.
void Game::switchMode()
{
    elements.hideBar(s.mode, s.curline);
    s.mode = otherMode(s.mode);
    elements.showBar(s.mode, s.curline);
}

// A shifted row is redrawn from its right end, a shifted column from its top.
void Game::shiftSelectedLine()
{
    std::vector<int> line = cellsOfLine(s.mode, s.curline, s.board.side);
    s.board.shift(s.mode, s.curline);
    if (s.mode == Mode::row)
        std::reverse(line.begin(), line.end());
    for (int i : line)
        showCell(i);
}

void Game::showCell(int i)
{
    elements.showTilePicture(i, s.board.cell(i));
}

void Game::CheckWin()
{
    if (s.board.everyRowUniform()) {
        YouWin();
        return;
    }
    if (s.board.everyColumnUniform())
        YouWin();
}

void Game::YouWin()
{
    elements.stopTick();
    s.locked = true;
    elements.openWinWindow();
}

void Game::tick()
{
    ++s.seconds;
    if (s.seconds == secondsPerMinute) {
        ++s.minutes;
        s.seconds = 0;
    }
    if (s.minutes == minutesPerHour) {
        random.reseed();
        const auto v = 1 + static_cast<std::size_t>(static_cast<float>(s.taunt.size()) * random.draw());
        elements.setStatusText(s.taunt[v - 1]);
        s.minutes = 0;
        ++s.hours;
    }
    elements.setTimeText(clockText(s.hours, s.minutes, s.seconds));
}
