// A window-sized bitmap, so overlapping rectangles are counted once.
#include "coverage.h"

#include <algorithm>

// Clips each rectangle to the window and counts a pixel when it is first marked, so the totals
// need no scan.
Coverage::Coverage(int width, int height)
    : width(width), height(height), drawn(std::size_t(width) * height)
{
}

void Coverage::add(const Rect& rect)
{
    const int left = std::max(rect.x, 0);
    const int top = std::max(rect.y, 0);
    // In a window 100 wide, x = 90 with width 20 marks columns 90 to 99.
    const int right = std::min(rect.x + rect.width, width);
    const int bottom = std::min(rect.y + rect.height, height);
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) {
            const std::size_t at = std::size_t(y) * width + x;
            if (!drawn[at]) {
                drawn[at] = true;
                ++drawnCount;
            }
        }
}
