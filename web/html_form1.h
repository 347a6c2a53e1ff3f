// The main window as HTML elements, written into the page from the design: it
// carries out the controller's plain operations on its elements and delivers
// their pointer, button and click events, and its timer's, to the controller,
// which owns the game; the picture windows open over it.
#pragma once

#include "controller.h"
#include "controls.h"
#include "design.h"
#include "random_source.h"
#include "steady_time.h"

#include <emscripten/html5.h>
#include <emscripten/val.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

class HtmlForm1 final : private Controls {
public:
    // Plays in the windows' root as the page was written, and removes it when
    // done; `ended` is called once the player gets out. The game draws its
    // chance from the given source and counts its time from the given one;
    // both must outlive the form.
    HtmlForm1(emscripten::val windows, RandomSource& random, SteadyTime& time, std::function<void()> ended);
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

    void showPicture(const design::Control& tile, const design::Control& holder) override;
    void clearPicture(const design::Control& tile) override;
    void setVisible(const design::Control& control, bool visible) override;
    void setText(const design::Control& control, const std::string& text) override;
    void setSpokenDescription(const design::Control& control, const std::string& words) override;
    void fill(const design::Control& shape, design::Colour colour) override;
    design::Rect mainWindowFrame() const override;
    design::Rect screenArea() const override;
    void openWindow(const design::Window& window, design::Point place) override;
    void moveWindow(const design::Window& window, design::Point place) override;
    void closeWindow(const design::Window& window) override;
    void scheduleTick(std::chrono::milliseconds delay) override;
    void stopTick() override;
    void quit() override;

    static EM_BOOL onPointerMove(int type, const EmscriptenMouseEvent* event, void* target);
    static EM_BOOL onButtonPress(int type, const EmscriptenMouseEvent* event, void* target);
    static EM_BOOL onClick(int type, const EmscriptenMouseEvent* event, void* target);
    static EM_BOOL onWindowClick(int type, const EmscriptenMouseEvent* event, void* target);
    static EM_BOOL onVisibilityChange(int type, const EmscriptenVisibilityChangeEvent* event, void* form);
    static EM_BOOL onResize(int type, const EmscriptenUiEvent* event, void* form);

    val root;
    // Reserved once, so the targets stay where the browser was told they are.
    std::vector<Target> targets;
    // The picture windows' targets, and the elements of those open, by their design.
    std::map<const design::Window*, Target> windowTargets;
    std::map<const design::Window*, val> openWindows;
    // The browser's id of the pending tick; any number, so kept as the script's own.
    val tickTimer = val::null();
    std::function<void()> ended;
    Controller controller;
};
