// A window is centred as a toolkit centres a rectangle on another: their
// middle pixels meet, the middle of an even size being the pixel left of, or
// above, its centre line.
#include "window_place.h"

#include <algorithm>

namespace {

int middle(int start, int size)
{
    return start + (size - 1) / 2;
}

// The start that centres the size on the span, moved in so that it lies within
// the screen's span, or starts where the screen does when it is larger.
int startWithin(int size, int spanStart, int spanSize, int screenStart, int screenSize)
{
    const int centred = middle(spanStart, spanSize) - (size - 1) / 2;
    return std::max(screenStart, std::min(centred, screenStart + screenSize - size));
}

}

design::Point openingPlace(const design::Window& window, const design::Rect& mainWindow, const design::Rect& screen)
{
    const design::Rect& around = window.placement == design::Placement::centredOnScreen ? screen : mainWindow;
    const design::Size size = window.clientSize;
    return {startWithin(size.width, around.x, around.width, screen.x, screen.width),
            startWithin(size.height, around.y, around.height, screen.y, screen.height)};
}
