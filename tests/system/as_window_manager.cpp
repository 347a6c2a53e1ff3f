// Sends windows the messages a window manager sends. "close" asks each window
// to close, as the player's click on its close box does (WM_DELETE_WINDOW);
// "ping" asks one window whether its program still answers (_NET_WM_PING) and
// waits, up to the given seconds, for the answer, which the program gives only
// once its event loop has read every event sent to it before the ping.
// Usage: as_window_manager close WINDOW...
//        as_window_manager ping WINDOW SECONDS
#include <X11/Xlib.h>

#include <poll.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

Window windowNamed(const char* id)
{
    return static_cast<Window>(std::strtoul(id, nullptr, 0));
}

// Sends the window manager's message of this protocol to the window.
bool sendProtocolMessage(Display* display, Window window, const char* protocol, long serial)
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, protocol, False));
    event.xclient.data.l[1] = CurrentTime;
    event.xclient.data.l[2] = static_cast<long>(window);
    event.xclient.data.l[3] = serial;
    return XSendEvent(display, window, False, NoEventMask, &event) != 0;
}

int askToClose(Display* display, int count, char* ids[])
{
    for (int n = 0; n < count; ++n) {
        if (!sendProtocolMessage(display, windowNamed(ids[n]), "WM_DELETE_WINDOW", 0)) {
            std::fprintf(stderr, "as_window_manager: could not send to window %s\n", ids[n]);
            return 1;
        }
    }
    XSync(display, False);
    return 0;
}

// The program answers a ping by sending it back to the root window.
int pingAndWait(Display* display, Window window, int seconds)
{
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, StructureNotifyMask | SubstructureNotifyMask);
    const long serial = static_cast<long>(std::chrono::steady_clock::now().time_since_epoch().count() & 0x7fffffff);
    if (!sendProtocolMessage(display, window, "_NET_WM_PING", serial))
        return 1;
    XFlush(display);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (std::chrono::steady_clock::now() < deadline) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == ClientMessage && event.xclient.window == root
                && event.xclient.data.l[2] == static_cast<long>(window) && event.xclient.data.l[3] == serial)
                return 0;
        }
        pollfd connection{ConnectionNumber(display), POLLIN, 0};
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        poll(&connection, 1, static_cast<int>(left.count() > 0 ? left.count() : 0));
    }
    std::fprintf(stderr, "as_window_manager: window 0x%lx did not answer a ping within %d s\n", window, seconds);
    return 1;
}

}

int main(int argc, char* argv[])
{
    const bool closing = argc >= 3 && std::strcmp(argv[1], "close") == 0;
    const bool pinging = argc == 4 && std::strcmp(argv[1], "ping") == 0;
    if (!closing && !pinging) {
        std::fprintf(stderr, "usage: %s close WINDOW... | %s ping WINDOW SECONDS\n", argv[0], argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "%s: cannot open the display\n", argv[0]);
        return 1;
    }
    const int status = closing ? askToClose(display, argc - 2, argv + 2)
                               : pingAndWait(display, windowNamed(argv[2]), std::atoi(argv[3]));
    XCloseDisplay(display);
    return status;
}
