// The recording fakes and board helpers shared by the game's tests.
#include "game_fixture.h"

#include <stdexcept>

namespace {

QString barName(Mode kind, int line)
{
    return QString(kind == Mode::row ? "row bar %1" : "column bar %1").arg(line);
}

}

void RecordingElements::showTilePicture(int i, int k) { log << QString("show tile %1 picture %2").arg(i).arg(k); }
void RecordingElements::clearTile(int i) { log << QString("clear tile %1").arg(i); }
void RecordingElements::showBar(Mode kind, int line) { log << "show " + barName(kind, line); }
void RecordingElements::hideBar(Mode kind, int line) { log << "hide " + barName(kind, line); }
void RecordingElements::setBarStyle(Mode kind, int line) { log << "style " + barName(kind, line); }
void RecordingElements::setStatusText(const std::string& text) { log << "status: " + QString::fromStdString(text); }
void RecordingElements::setTimeText(const std::string& text) { log << "time: " + QString::fromStdString(text); }
void RecordingElements::startTick() { log << "start tick"; }
void RecordingElements::stopTick() { log << "stop tick"; }
void RecordingElements::openWinWindow() { log << "open win window"; }
void RecordingElements::openAboutWindow() { log << "open About window"; }
void RecordingElements::endProgram() { log << "end program"; }

void ScriptedRandom::reseed()
{
    log << "reseed";
}

float ScriptedRandom::draw()
{
    if (draws.empty())
        throw std::logic_error("the test scripted too few random draws");
    const float u = draws.front();
    draws.pop_front();
    return u;
}

Board boardFrom(const char* text)
{
    Board board;
    int i = 1;
    for (const char* c = text; *c; ++c)
        if (*c != '/')
            board.cell(i++) = static_cast<std::int16_t>(*c - '0');
    if (i != Board::places + 1)
        throw std::invalid_argument("a board needs nine cells");
    return board;
}

QString textOf(const Board& board)
{
    QString text;
    for (int i = 1; i <= Board::places; ++i) {
        text += QString::number(board.cell(i));
        if (i % board.side == 0 && i < Board::places)
            text += '/';
    }
    return text;
}

// Place i swaps with a place at or after it that holds the wanted picture, so
// places already settled are never touched again.
std::deque<float> drawsToDeal(const Board& target)
{
    Board board;
    board.fill();
    std::deque<float> draws;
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

void GameFixture::start(const char* board)
{
    game.load();
    random.draws = drawsToDeal(boardFrom(board));
    game.play();
    log.clear();
}
