// Qt runs on Wayland in a Wayland session even where X is there too; the game
// asks for X first instead, and falls back to the other, so a display that is
// set but gone still finds a window system.
#include "window_system.h"

QByteArray platformsToTry(const QByteArray& userPlatform, const QByteArray& xDisplay)
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    if (!userPlatform.isEmpty())
        return {};
    return xDisplay.isEmpty() ? "wayland;xcb" : "xcb;wayland";
#else
    Q_UNUSED(userPlatform);
    Q_UNUSED(xDisplay);
    return {};
#endif
}
