// Qt runs on Wayland in a Wayland session even where X is there too; the game
// asks for X first instead, and falls back to the other, so a display that is
// set but gone still finds a window system. On Windows it asks for text drawn
// by FreeType, as on Linux: Windows' own font engine drew the bundled bold face
// in the regular one's strokes there (seen under Wine), and the texts no
// longer matched the Linux build's.
#include "window_system.h"

QByteArray platformsToTry(const QByteArray& userPlatform, const QByteArray& xDisplay)
{
    if (!userPlatform.isEmpty())
        return {};
#if defined(Q_OS_WIN)
    Q_UNUSED(xDisplay);
    return "windows:fontengine=freetype";
#elif defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    return xDisplay.isEmpty() ? "wayland;xcb" : "xcb;wayland";
#else
    Q_UNUSED(xDisplay);
    return {};
#endif
}
