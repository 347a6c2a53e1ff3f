// The watcher's connection to the X server: it sees a program's main window
// appear and its pixels change (DAMAGE), and plays the player's hand (XTEST).
#pragma once

#include "coverage.h"

#include <X11/Xlib.h>

#include <chrono>
#include <optional>
#include <vector>

using Clock = std::chrono::steady_clock;

// One rectangle of the watched window that the X server reports drawn, and when the report came.
struct Repaint {
    Clock::time_point at;
    Rect rect;
};

class XSession {
public:
    // Opens $DISPLAY; throws when the server lacks DAMAGE or XTEST. Windows of
    // the given size that appear at the top level are the ones watched.
    XSession(int windowWidth, int windowHeight);
    ~XSession();
    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;

    // Forgets the last program's window; the next one mapped is watched.
    void forgetWindow();

    // The next rectangle drawn on the watched window, or nothing by the deadline.
    std::optional<Repaint> nextRepaint(Clock::time_point deadline);
    // All rectangles drawn over the given time.
    std::vector<Repaint> repaintsFor(Clock::duration period);
    // Rectangles drawn until none has come for `quiet`, or until `limit` has passed.
    std::vector<Repaint> repaintsUntilQuiet(Clock::duration quiet, Clock::duration limit);

    // Gives the watched window the keyboard focus, as a window manager would.
    void focus();
    void pressKey(unsigned long modifierKeysym, unsigned long keysym);
    // Moves the pointer to a point in the watched window.
    void movePointer(int x, int y);
    void click(unsigned button);

private:
    void handle(const XEvent& event);

    Display* display;
    int damageEventBase = 0;
    int width;
    int height;
    // A top-level window of the watched size, damage-tracked from its creation
    // so that no drawing after its mapping can be missed.
    Window candidate = None;
    Window watched = None;
    std::optional<Repaint> pending;
};
