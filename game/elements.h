// The main window's elements as the game sees them: the only way the game changes the screen.
#pragma once

#include "board.h"

#include <string>

class Elements {
public:
    virtual ~Elements() = default;

    // Tile i (1 to 9) takes tile picture k (1 to 3).
    virtual void showTilePicture(int i, int k) = 0;
    // Tile i loses its picture and shows its plain background.
    virtual void clearTile(int i) = 0;

    // The row bar (Mode::row) or column bar (Mode::column) of line 1 to 3.
    virtual void showBar(Mode kind, int line) = 0;
    virtual void hideBar(Mode kind, int line) = 0;
    // The bar takes the selection's solid fill.
    virtual void fillBar(Mode kind, int line) = 0;

    virtual void setStatusText(const std::string& text) = 0;
    virtual void setTimeText(const std::string& text) = 0;

    // The one-second tick that drives Game::tick.
    virtual void startTick() = 0;
    virtual void stopTick() = 0;

    virtual void openWinWindow() = 0;
    virtual void openAboutWindow() = 0;
    // Every window closes and the program ends at once.
    virtual void endProgram() = 0;
};
