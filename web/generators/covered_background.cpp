// Paints flat, in the main window's background, the stone that the window's
// opaque controls always cover. No one ever sees it, and the stone's noise is
// most of the picture's bytes, which a phone on a slow network waits for
// before its first frame: flat, it costs next to nothing. A margin of stone is
// kept inside each control's edges, where a browser that draws the picture at
// another scale reads across them.
// Usage: node covered_background.js SCALE IN.pam OUT.pam   (a PAM as dwebp -pam writes it)
#include "design.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using design::Control;
using design::Kind;
using design::Rect;

// The window's pixels of stone kept inside each covered control's edges.
constexpr int keptMargin = 2;
constexpr int colourChannels = 3;

// Whether the control paints every pixel of its rectangle whenever the window
// shows: the board's frame, a filled rectangle, a label on a background of its
// own (one that sizes itself only grows). A button's corners are round, and so
// is a circle.
bool coversItsRectangle(const Control& control)
{
    if (!control.visible || control.parent != design::Parent::window)
        return false;
    switch (control.kind) {
    case Kind::boardFrame:
        return true;
    case Kind::rectangleShape:
        return control.colours.fill.has_value();
    case Kind::label:
        return control.colours.background.has_value();
    default:
        return false;
    }
}

// The program is built without exceptions: a fault ends it with its reason.
[[noreturn]] void fail(const std::string& reason)
{
    std::fprintf(stderr, "covered_background: %s\n", reason.c_str());
    std::exit(1);
}

struct Picture {
    std::string header;
    int width = 0;
    int height = 0;
    int depth = 0;
    std::vector<unsigned char> samples;

    unsigned char* at(int x, int y) { return &samples[(static_cast<std::size_t>(y) * width + x) * depth]; }
};

Picture readPam(const char* path)
{
    std::ifstream file(path, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), {}};
    constexpr std::string_view headerEnd = "ENDHDR\n";
    const std::size_t end = bytes.find(headerEnd);
    if (!file || bytes.rfind("P7\n", 0) != 0 || end == std::string::npos)
        fail(std::string(path) + " is not a PAM picture");
    Picture picture{.header = bytes.substr(0, end + headerEnd.size())};
    std::istringstream lines(picture.header);
    for (std::string key; lines >> key;) {
        if (key == "WIDTH")
            lines >> picture.width;
        else if (key == "HEIGHT")
            lines >> picture.height;
        else if (key == "DEPTH")
            lines >> picture.depth;
    }
    picture.samples.assign(bytes.begin() + static_cast<std::ptrdiff_t>(picture.header.size()), bytes.end());
    if (picture.depth < colourChannels ||
        picture.samples.size() != static_cast<std::size_t>(picture.width) * picture.height * picture.depth)
        fail(std::string(path) + " is not a PAM picture in colour of its stated size");
    return picture;
}

void writePam(const Picture& picture, const char* path)
{
    std::ofstream file(path, std::ios::binary);
    file << picture.header;
    file.write(reinterpret_cast<const char*>(picture.samples.data()), static_cast<std::streamsize>(picture.samples.size()));
    if (!file)
        fail(std::string("could not write ") + path);
}

// Paints the rectangle, in the picture's pixels, in the mean colour of what it held.
void paintFlat(Picture& picture, Rect area)
{
    long long sums[colourChannels]{};
    for (int y = area.y; y < area.y + area.height; ++y)
        for (int x = area.x; x < area.x + area.width; ++x)
            for (int channel = 0; channel < colourChannels; ++channel)
                sums[channel] += picture.at(x, y)[channel];
    const long long pixels = static_cast<long long>(area.width) * area.height;
    for (int y = area.y; y < area.y + area.height; ++y)
        for (int x = area.x; x < area.x + area.width; ++x)
            for (int channel = 0; channel < colourChannels; ++channel)
                picture.at(x, y)[channel] = static_cast<unsigned char>((sums[channel] + pixels / 2) / pixels);
}

// The part of the control's rectangle inside its kept margin, in the picture's pixels.
Rect hiddenPart(const Control& control, int scale)
{
    const Rect& rect = control.rect;
    return {scale * (rect.x + keptMargin), scale * (rect.y + keptMargin), scale * (rect.width - 2 * keptMargin),
            scale * (rect.height - 2 * keptMargin)};
}

}

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fputs("usage: covered_background SCALE IN.pam OUT.pam\n", stderr);
        return 2;
    }
    const int scale = std::atoi(argv[1]);
    Picture picture = readPam(argv[2]);
    const design::Size client = design::Form1.clientSize;
    // The picture may run past the window's client area, which shows its top-left part.
    if (scale < 1 || picture.width < scale * client.width || picture.height < scale * client.height)
        fail(std::string(argv[2]) + " is smaller than the main window at scale " + argv[1]);
    for (const Control& control : design::Form1.controls)
        if (coversItsRectangle(control))
            paintFlat(picture, hiddenPart(control, scale));
    writePam(picture, argv[3]);
    return 0;
}
