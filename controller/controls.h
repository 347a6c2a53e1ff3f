// The plain operations a front end carries out on its own controls, each
// addressed by the control's record in the design: all the controller asks of
// a toolkit.
#pragma once

#include "design.h"

#include <chrono>
#include <string>

class Controls {
public:
    virtual ~Controls() = default;

    // The tile shows the picture that the hidden picture holder keeps.
    virtual void showPicture(const design::Control& tile, const design::Control& holder) = 0;
    // The tile shows its plain face.
    virtual void clearPicture(const design::Control& tile) = 0;
    virtual void setVisible(const design::Control& control, bool visible) = 0;
    // A live readout's new text is also announced to screen readers.
    virtual void setText(const design::Control& control, const std::string& text) = 0;
    // What a screen reader hears of the control after its name.
    virtual void setSpokenDescription(const design::Control& control, const std::string& words) = 0;
    // The inside of a shape takes the colour.
    virtual void fill(const design::Control& shape, design::Colour colour) = 0;

    // Where the main window's frame stands, and the part of the screen that
    // windows may take, in the screen's pixels.
    virtual design::Rect mainWindowFrame() const = 0;
    virtual design::Rect screenArea() const = 0;
    // The picture window opens with its top-left corner at the place, in front
    // of the main window; an open one comes to the front where it stands.
    virtual void openWindow(const design::Window& window, design::Point place) = 0;
    // An open picture window moves its top-left corner to the place, staying
    // in front or behind as it was; one that is not open stays closed.
    virtual void moveWindow(const design::Window& window, design::Point place) = 0;
    // Closing a window that is not open does nothing.
    virtual void closeWindow(const design::Window& window) = 0;

    // Controller::tick is called once the delay has passed, and not again until rescheduled.
    virtual void scheduleTick(std::chrono::milliseconds delay) = 0;
    virtual void stopTick() = 0;

    // The main window closes and the program ends.
    virtual void quit() = 0;
};
