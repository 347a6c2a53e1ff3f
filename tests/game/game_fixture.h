// A game wired to fakes that write every element operation and every reseed, in
// order, into one log.
#pragma once

#include "boards.h"
#include "elements.h"
#include "game.h"
#include "random_source.h"
#include "steady_time.h"

#include <QStringList>

#include <vector>

class RecordingElements final : public Elements {
public:
    explicit RecordingElements(QStringList& log) : log(log) {}

    void showTilePicture(int i, int k) override;
    void clearTile(int i) override;
    void showBar(Mode kind, int line) override;
    void hideBar(Mode kind, int line) override;
    void fillBar(Mode kind, int line) override;
    void setStatusText(const std::string& text) override;
    void setTimeText(const std::string& text) override;
    void startTick() override;
    void stopTick() override;
    void openWinWindow() override;
    void openAboutWindow() override;
    void endProgram() override;

private:
    QStringList& log;
};

// Hands out the draws it was given, and fails the test when it runs out.
class ScriptedRandom final : public RandomSource {
public:
    explicit ScriptedRandom(QStringList& log) : log(log) {}

    void reseed() override;
    float draw() override;

    std::vector<float> draws;

private:
    QStringList& log;
};

// Time that moves only when the test moves it on.
class FakeTime final : public SteadyTime {
public:
    std::chrono::milliseconds now() override { return time; }
    void advance(std::chrono::milliseconds by) { time += by; }

private:
    std::chrono::milliseconds time{0};
};

// The board as "123/231/312", for comparisons that Qt Test can print.
QString textOf(const Board& board);

struct GameFixture {
    QStringList log;
    RecordingElements elements{log};
    ScriptedRandom random{log};
    Game game{elements, random};

    // Loads the window and plays a game dealt as the given board, then clears the log.
    void start(std::string_view board);
    QString board() const { return textOf(game.state().board); }
};
