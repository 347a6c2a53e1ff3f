// Image comparison for tests: Qt's QImage equality also compares colour spaces.
#pragma once

#include <QImage>

// The same colour at every pixel, whatever the two images' formats or colour spaces.
bool samePixels(const QImage& a, const QImage& b);
