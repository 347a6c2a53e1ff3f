// One game of Quandrel: its state and the handlers the main window delivers its events to.
#pragma once

#include "board.h"
#include "elements.h"
#include "random_source.h"

#include <array>
#include <cstdint>
#include <string>

enum class Button { left, right, middle };

struct GameState {
    // While locked, pointer movement and clicks over the tiles do nothing.
    bool locked = true;
    // Holds cell and side.
    Board board;
    std::array<std::string, 5> taunt;
    // Wide enough to go on counting for as long as any game runs.
    std::int64_t hours = 0;
    int minutes = 0;
    int seconds = 0;
    // The selected row (row mode) or column (column mode), 1 to 3.
    int curline = 1;
    Mode mode = Mode::row;

    friend bool operator==(const GameState&, const GameState&) = default;
};

class Game {
public:
    Game(Elements& elements, RandomSource& random);

    void load();
    void play();
    void about();
    void getOut();
    // The pointer is over tile i (1 to 9).
    void pointerMove(int i);
    // A button went down over a tile; it acts on the selected line.
    void buttonPress(Button button);
    void tick();

    const GameState& state() const { return s; }

private:
    void NewGame();
    void Deal();
    void CheckWin();
    void YouWin();

    void select(int line);
    void switchMode();
    void shiftSelectedLine();
    void showCell(int i);

    Elements& elements;
    RandomSource& random;
    GameState s;
};
