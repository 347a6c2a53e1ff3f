// The recording fakes and board helpers shared by the game's tests.
#include "game_fixture.h"

#include <stdexcept>

namespace {

QString barName(Mode kind, int line)
{
    return QString(kind == Mode::row ? "row bar %1" : "column bar %1").arg(line);
}

}

// The tests compare these lines word for word, so a change of wording here has to be made in their
// expected lists too.
void RecordingElements::showTilePicture(int i, int k) { log << QString("show tile %1 picture %2").arg(i).arg(k); }
void RecordingElements::clearTile(int i) { log << QString("clear tile %1").arg(i); }
void RecordingElements::showBar(Mode kind, int line) { log << "show " + barName(kind, line); }
void RecordingElements::hideBar(Mode kind, int line) { log << "hide " + barName(kind, line); }
void RecordingElements::fillBar(Mode kind, int line) { log << "fill " + barName(kind, line); }
void RecordingElements::setStatusText(const std::string& text) { log << "status: " + QString::fromStdString(text); }
void RecordingElements::setTimeText(const std::string& text) { log << "time: " + QString::fromStdString(text); }
void RecordingElements::startTick() { log << "start tick"; }
void RecordingElements::stopTick() { log << "stop tick"; }
void RecordingElements::openWinWindow() { log << "open win window"; }
void RecordingElements::openAboutWindow() { log << "open About window"; }
void RecordingElements::endProgram() { log << "end program"; }

// The queued draws stay as they are, so a test can script them before a call that reseeds first,
// as Play does.
void ScriptedRandom::reseed()
{
    log << "reseed";
}

float ScriptedRandom::draw()
{
    // Throwing, rather than making up a number, exposes code that draws more often than the test
    // expects.
    if (draws.empty())
        throw std::logic_error("the test scripted too few random draws");
    const float u = draws.front();
    draws.erase(draws.begin());
    return u;
}

QString textOf(const Board& board)
{
    return QString::fromStdString(boardText(board));
}

// The draws must be in place before play() asks for them, and assigning the list drops any left
// from an earlier deal. The log is cleared last, so a test sees only what follows the deal.
void GameFixture::start(std::string_view board)
{
    game.load();
    random.draws = drawsToDeal(boardFrom(board));
    game.play();
    log.clear();
}
