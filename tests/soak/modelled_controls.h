// A fake of the front end's controls that models the screen: each plain
// operation the controller asks for is checked against the design (a picture
// only on a tile, from a picture holder; a bar only shown, hidden or filled
// blue; texts only in the status line and the clock) and carried out on the
// modelled screen, so that a soak of the controller checks what the player
// would see. It also keeps what screen readers would hear of the tiles and
// the board, and where the picture windows opened.
#pragma once

#include "controls.h"
#include "screen_model.h"

#include <array>
#include <chrono>
#include <string>

class ModelledControls final : public Controls {
public:
    // The screen that the operations change; it must outlive the controls.
    explicit ModelledControls(ScreenModel& model) : model(model) {}

    // What screen readers hear of tile i (1 to 9), and of the board.
    std::array<std::string, 10> tileSpoken{};
    std::string boardSpoken;
    // The delay of the tick last asked for.
    std::chrono::milliseconds tickDelay{0};

    // The main window's frame in the middle of an 800 by 600 screen.
    static constexpr design::Rect screen{0, 0, 800, 600};
    static constexpr design::Rect mainWindow{226, 150, 348, 299};

    void showPicture(const design::Control& tile, const design::Control& holder) override;
    void clearPicture(const design::Control& tile) override;
    void setVisible(const design::Control& control, bool visible) override;
    void setText(const design::Control& control, const std::string& text) override;
    void setSpokenDescription(const design::Control& control, const std::string& words) override;
    void fill(const design::Control& shape, design::Colour colour) override;
    design::Rect mainWindowFrame() const override { return mainWindow; }
    design::Rect screenArea() const override { return screen; }
    void openWindow(const design::Window& window, design::Point place) override;
    void moveWindow(const design::Window& window, design::Point place) override;
    void closeWindow(const design::Window& window) override;
    void scheduleTick(std::chrono::milliseconds delay) override;
    void stopTick() override;
    void quit() override;

private:
    // False, with a fault noted, unless the control is of the kind.
    bool is(const design::Control& control, design::Kind kind, const char* operation);
    bool isBar(const design::Control& control, const char* operation);
    void fault(const std::string& what);
    void checkOnScreen(const design::Window& window, design::Point place);

    ScreenModel& model;
};
