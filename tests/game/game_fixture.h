// A game wired to fakes that write every element operation and every reseed, in
// order, into one log; boards written as "123/123/123", top row first.
#pragma once

#include "elements.h"
#include "game.h"
#include "random_source.h"

#include <QStringList>

#include <deque>

class RecordingElements final : public Elements {
public:
    explicit RecordingElements(QStringList& log) : log(log) {}

    void showTilePicture(int i, int k) override;
    void clearTile(int i) override;
    void showBar(Mode kind, int line) override;
    void hideBar(Mode kind, int line) override;
    void setBarStyle(Mode kind, int line) override;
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

    std::deque<float> draws;

private:
    QStringList& log;
};

Board boardFrom(const char* text);
QString textOf(const Board& board);

// Draws that make the deal's shuffle turn the filled board into the given one.
std::deque<float> drawsToDeal(const Board& target);

struct GameFixture {
    QStringList log;
    RecordingElements elements{log};
    ScriptedRandom random{log};
    Game game{elements, random};

    // Loads the window and plays a game dealt as the given board, then clears the log.
    void start(const char* board);
    QString board() const { return textOf(game.state().board); }
};
