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

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

class HtmlForm1 final : private Controls {
public:
    // Plays in the windows' root that the page holds (windows_root.h), and
    // removes it when done; `ended` is called once the player gets out. The game draws its
    // chance from the given source and counts its time from the given one;
    // both must outlive the form.
    HtmlForm1(RandomSource& random, SteadyTime& time, std::function<void()> ended);
    ~HtmlForm1() override;

    HtmlForm1(const HtmlForm1&) = delete;
    HtmlForm1& operator=(const HtmlForm1&) = delete;

    // The page's events, which events.js delivers with the address the form
    // gave when it began listening: that of a control's or window's target,
    // or the form's own.
    static void onPointerMove(void* target);
    static void onButtonPress(void* target, int domButton);
    static void onClick(void* target);
    static void onTabShown(void* form);
    static void onResize(void* form);
    static void onTick(void* form);

private:
    // Where an element's events go: the form and the record of the control or window.
    struct Target {
        HtmlForm1* form = nullptr;
        const design::Control* control = nullptr;
        const design::Window* window = nullptr;
    };

    void listen(const design::Control& control);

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

    // Reserved once, so the targets stay where the browser was told they are.
    std::vector<Target> targets;
    // The picture windows' targets by their design, and those open.
    std::map<const design::Window*, Target> windowTargets;
    std::set<const design::Window*> openWindows;
    // The browser's id of the pending tick.
    std::optional<double> tickTimer;
    std::function<void()> ended;
    Controller controller;
};
