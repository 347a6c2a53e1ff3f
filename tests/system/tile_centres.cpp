// Prints the middle of each tile of the main window, one "x y" line for tiles 1
// to 9 in the window's own pixels, read from a window built as the program
// builds it: the scripts that click the real program's tiles keep no copy of
// its layout. Usage: tile_centres (any Qt platform will do; offscreen needs no display).
#include "clock_random.h"
#include "form1.h"

#include <QApplication>
#include <QLabel>

#include <cstdio>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    ClockRandom random;
    const Form1 form(random);
    for (int i = 1; i <= 9; ++i) {
        const auto* tile = form.findChild<const QLabel*>(QString("box(%1)").arg(i));
        if (!tile) {
            std::fprintf(stderr, "%s: the main window has no tile %d\n", argv[0], i);
            return 1;
        }
        const QPoint middle = tile->mapTo(&form, tile->rect().center());
        std::printf("%d %d\n", middle.x(), middle.y());
    }
    return 0;
}
