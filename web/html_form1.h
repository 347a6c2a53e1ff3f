// The main window as HTML elements, written into the page from the design: it
// carries out the controller's plain operations on its elements and delivers
// their pointer, button and click events, and its timer's, to the controller,
// which owns the game; the picture windows open over it.
#pragma once

#include "controller.h"
#include "controls.h"
#include "design.h"
#include "steady_time.h"
#include "time_seeded_random.h"

#include <emscripten/html5.h>
#include <emscripten/val.h>

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class HtmlForm1 final : private Controls {
public:
    // Plays in the windows' root as the page was written, and removes it when
    // done; `ended` is called once the player gets out.
    HtmlForm1(emscripten::val windows, std::function<void()> ended);
    ~HtmlForm1() override;

    HtmlForm1(const HtmlForm1&) = delete;
    HtmlForm1& operator=(const HtmlForm1&) = delete;

    // The tick timer's callback: the page's script calls it with the form's address.
    static void onTick(std::uintptr_t form);

private:
    using val = emscripten::val;

    // Where an element's events go: the form and the record of the control or window.
    struct Target {
        HtmlForm1* form = nullptr;
        const design::Control* control = nullptr;
        const design::Window* window = nullptr;
    };

    void listen(const design::Control& control);
    val element(const design::Control& control) const;
    val& pictureWindow(const design::Window& window);

    void showPicture(const design::Control& tile, const design::Control& holder) override;
    void clearPicture(const design::Control& tile) override;
    void setVisible(const design::Control& control, bool visible) override;
    void setText(const design::Control& control, const std::string& text) override;
    void setSpokenDescription(const design::Control& control, const std::string& words) override;
    void fill(const design::Control& shape, design::Colour colour) override;
    void openWindow(const design::Window& window) override;
    void closeWindow(const design::Window& window) override;
    void scheduleTick(std::chrono::milliseconds delay) override;
    void stopTick() override;
    void quit() override;

    static EM_BOOL onPointerMove(int type, const EmscriptenMouseEvent* event, void* target);
    static EM_BOOL onButtonPress(int type, const EmscriptenMouseEvent* event, void* target);
    static EM_BOOL onClick(int type, const EmscriptenMouseEvent* event, void* target);
    static EM_BOOL onWindowClick(int type, const EmscriptenMouseEvent* event, void* target);
    static EM_BOOL onVisibilityChange(int type, const EmscriptenVisibilityChangeEvent* event, void* form);

    val root;
    // Reserved once, so the targets stay where the browser was told they are.
    std::vector<Target> targets;
    std::array<Target, 2> windowTargets{};
    val winWindow = val::null();
    val aboutWindow = val::null();
    // The browser's id of the pending tick; any number, so kept as the script's own.
    val tickTimer = val::null();
    std::function<void()> ended;

    TimeSeededRandom random;
    MonotonicTime time;
    Controller controller;
};
