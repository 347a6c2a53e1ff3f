// Top-level windows are created as children of the root window (there is no
// window manager), so watching the root's substructure shows each one appear.
#include "x_session.h"

#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>

#include <poll.h>

#include <stdexcept>

// Carries traffic both ways over one X connection: window and damage events come in through
// nextRepaint, and synthetic input goes out. A window becomes the candidate when created and the
// watched one when mapped, and only damage to the watched one is passed on. Events are handled
// only while a nextRepaint call runs, so a caller must wait for repaints after a launch before it
// uses focus or movePointer, which need the watched window.
XSession::XSession(int windowWidth, int windowHeight)
    : display(XOpenDisplay(nullptr)), width(windowWidth), height(windowHeight)
{
    if (!display)
        throw std::runtime_error("cannot open the X display");
    int errorBase = 0;
    if (!XDamageQueryExtension(display, &damageEventBase, &errorBase))
        throw std::runtime_error("the X server has no DAMAGE extension");
    int eventBase = 0;
    int major = 0;
    int minor = 0;
    if (!XTestQueryExtension(display, &eventBase, &errorBase, &major, &minor))
        throw std::runtime_error("the X server has no XTEST extension");
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    // Waits until the server has taken the selection in, so a program launched afterwards cannot
    // create its window unnoticed.
    XSync(display, False);
}

XSession::~XSession()
{
    XCloseDisplay(display);
}

void XSession::forgetWindow()
{
    candidate = None;
    watched = None;
}

void XSession::handle(const XEvent& event)
{
    if (event.type == CreateNotify) {
        const XCreateWindowEvent& created = event.xcreatewindow;
        // The first window of the exact size wins until forgetWindow. Raw rectangles are reported
        // for each drawing, with no need to subtract damage in between.
        if (candidate == None && created.width == width && created.height == height) {
            candidate = created.window;
            XDamageCreate(display, candidate, XDamageReportRawRectangles);
        }
    } else if (event.type == MapNotify) {
        if (event.xmap.window == candidate)
            watched = candidate;
    } else if (event.type == damageEventBase + XDamageNotify) {
        const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
        // Stamped on handling, by the same clock that measure.cpp reads at launch.
        if (damage.drawable == watched)
            pending = Repaint{Clock::now(), {damage.area.x, damage.area.y, damage.area.width, damage.area.height}};
    }
}

std::optional<Repaint> XSession::nextRepaint(Clock::time_point deadline)
{
    for (;;) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            handle(event);
            // Returning after each repaint keeps a later event from overwriting the single pending
            // slot; the swap empties it.
            if (pending) {
                std::optional<Repaint> repaint;
                repaint.swap(pending);
                return repaint;
            }
        }
        // Rounded up, since 0.4 ms cut to 0 would give up before the deadline.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0)
            return std::nullopt;
        pollfd connection{ConnectionNumber(display), POLLIN, 0};
        poll(&connection, 1, int(left));
    }
}

std::vector<Repaint> XSession::repaintsFor(Clock::duration period)
{
    const auto deadline = Clock::now() + period;
    std::vector<Repaint> repaints;
    while (auto next = nextRepaint(deadline))
        repaints.push_back(*next);
    return repaints;
}

std::vector<Repaint> XSession::repaintsUntilQuiet(Clock::duration quiet, Clock::duration limit)
{
    const auto end = Clock::now() + limit;
    std::vector<Repaint> repaints;
    // Each repaint renews the quiet period: with 300 ms of quiet, repaints at 0, 200 and 400 ms
    // end the wait at 700 ms.
    while (auto next = nextRepaint(std::min(end, Clock::now() + quiet)))
        repaints.push_back(*next);
    return repaints;
}

void XSession::focus()
{
    XSetInputFocus(display, watched, RevertToPointerRoot, CurrentTime);
    XFlush(display);
}

void XSession::pressKey(unsigned long modifierKeysym, unsigned long keysym)
{
    const KeyCode modifier = XKeysymToKeycode(display, modifierKeysym);
    const KeyCode key = XKeysymToKeycode(display, keysym);
    XTestFakeKeyEvent(display, modifier, True, CurrentTime);
    XTestFakeKeyEvent(display, key, True, CurrentTime);
    XTestFakeKeyEvent(display, key, False, CurrentTime);
    // Released last, or the modifier would stay held during later input.
    XTestFakeKeyEvent(display, modifier, False, CurrentTime);
    XFlush(display);
}

void XSession::movePointer(int x, int y)
{
    int rootX = 0;
    int rootY = 0;
    Window child = None;
    // XTEST takes root coordinates: (10, 20) in a window at (100, 50) becomes (110, 70).
    XTranslateCoordinates(display, watched, DefaultRootWindow(display), x, y, &rootX, &rootY, &child);
    XTestFakeMotionEvent(display, DefaultScreen(display), rootX, rootY, CurrentTime);
    XFlush(display);
}

void XSession::click(unsigned button)
{
    XTestFakeButtonEvent(display, button, True, CurrentTime);
    XTestFakeButtonEvent(display, button, False, CurrentTime);
    XFlush(display);
}
