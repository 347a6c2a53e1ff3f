// Asks windows to close as a window manager does when the player clicks their
// close box: a WM_DELETE_WINDOW client message to each window given by its id.
// Usage: send_close_request WINDOW...
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s WINDOW...\n", argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "%s: cannot open the display\n", argv[0]);
        return 1;
    }
    const Atom protocols = XInternAtom(display, "WM_PROTOCOLS", False);
    const Atom deleteWindow = XInternAtom(display, "WM_DELETE_WINDOW", False);
    for (int n = 1; n < argc; ++n) {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = static_cast<Window>(std::strtoul(argv[n], nullptr, 0));
        event.xclient.message_type = protocols;
        event.xclient.format = 32;
        event.xclient.data.l[0] = static_cast<long>(deleteWindow);
        event.xclient.data.l[1] = CurrentTime;
        if (!XSendEvent(display, event.xclient.window, False, NoEventMask, &event)) {
            std::fprintf(stderr, "%s: could not send to window %s\n", argv[0], argv[n]);
            return 1;
        }
    }
    XSync(display, False);
    XCloseDisplay(display);
    return 0;
}
