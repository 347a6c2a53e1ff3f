// What the main window does with the game, for every front end: it owns the
// game, carries out the game's element operations on the design's controls
// through the front end's plain operations, and routes the front end's plain
// events to the game.
#pragma once

#include "controls.h"
#include "design.h"
#include "elements.h"
#include "game.h"
#include "random_source.h"
#include "steady_time.h"
#include "tick_schedule.h"

class Controller final : private Elements {
public:
    // The front end's controls, the chance and the time must outlive the controller.
    Controller(Controls& controls, RandomSource& random, SteadyTime& time);

    // The main window is built: the game loads.
    void start();

    // The pointer moved over a control of the main window.
    void pointerOver(const design::Control& control);
    // A button went down over a control, the second press of a double click included.
    void press(const design::Control& control, Button button);
    // A command button was clicked, with the pointer or from the keyboard.
    void click(const design::Control& control);
    // A click anywhere on a picture window.
    void click(const design::Window& window);
    // The delay of the last scheduleTick has passed, or the front end woke
    // from a pause in which its timer did not run.
    void tick();
    // The screen's area or the main window's frame changed: the open picture
    // windows are placed again, centred on the main window and on the screen.
    void screenChanged();

    // What the game holds, for the soaks that check it after every event.
    const GameState& gameState() const { return game.state(); }

private:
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

    void scheduleNextTick();
    void openPictureWindow(const design::Window& window);
    design::Point placeOf(const design::Window& window) const;

    Controls& controls;
    SteadyTime& time;
    TickSchedule schedule;
    bool ticking = false;
    Game game;
};
