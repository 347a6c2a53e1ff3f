// Which pixels of a window have been drawn, from the rectangles the X server reports.
#pragma once

#include <vector>

struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

class Coverage {
public:
    Coverage(int width, int height);

    // Marks the part of the rectangle that lies inside the window as drawn.
    void add(const Rect& rect);
    // Pixels drawn at least once.
    long area() const { return drawnCount; }
    bool complete() const { return drawnCount == long(width) * height; }

private:
    int width;
    int height;
    std::vector<bool> drawn;
    long drawnCount = 0;
};
