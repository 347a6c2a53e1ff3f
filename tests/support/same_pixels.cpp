// Pixel by pixel, so images that differ only in format or colour space compare equal.
#include "same_pixels.h"

#include <QColor>

bool samePixels(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return false;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixelColor(x, y).rgb() != b.pixelColor(x, y).rgb())
                return false;
    return true;
}
