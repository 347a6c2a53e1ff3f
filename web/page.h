// The main window as HTML elements: written into the page from the design, it
// owns the game, carries out the game's element operations on its elements and
// delivers their pointer, button and timer events to it; the win and About
// windows open over it.
#pragma once

#include "board.h"
#include "clock_random.h"
#include "design.h"
#include "elements.h"
#include "game.h"
#include "tick_clock.h"

#include <emscripten/html5.h>
#include <emscripten/val.h>

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class Page final : private Elements {
public:
    // Plays in the windows' root as the page was written, and removes it when
    // done; `ended` is called once the player gets out.
    Page(emscripten::val windows, std::function<void()> ended);
    ~Page() override;

    Page(const Page&) = delete;
    Page& operator=(const Page&) = delete;

    // The tick timer's callback: the page's script calls it with the page's address.
    static void onTick(std::uintptr_t page);

private:
    using val = emscripten::val;

    // Where an element's events go: the page and the control's index, if it has one.
    struct Target {
        Page* page = nullptr;
        int index = 0;
    };

    void listen(const std::string& id, int index);
    val element(std::string_view name, std::optional<int> index = {}) const;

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

    void scheduleTick();
    void deliverTicks();
    void openOnce(const design::Window& window, const std::string& pictureWords, val& open);
    void close(val& window);

    static EM_BOOL onPointerMove(int type, const EmscriptenMouseEvent* event, void* target);
    static EM_BOOL onButtonPress(int type, const EmscriptenMouseEvent* event, void* target);
    static EM_BOOL onCommand(int type, const EmscriptenMouseEvent* event, void* target);
    static EM_BOOL onWindowClick(int type, const EmscriptenMouseEvent* event, void* target);
    static EM_BOOL onVisibilityChange(int type, const EmscriptenVisibilityChangeEvent* event, void* page);

    val root;
    std::vector<std::string> listenedTo;
    std::array<Target, Board::places + 1> tiles{};
    std::array<Target, 3> commands{};
    Target winTarget{this};
    Target aboutTarget{this};
    val winWindow = val::null();
    val aboutWindow = val::null();

    TickClock clock;
    // The browser's id of the pending tick; any number, so kept as the script's own.
    val tickTimer = val::null();
    std::function<void()> ended;

    ClockRandom random;
    Game game;
};
