// Where each window opens, for every front end: the main window in the middle
// of the screen, a picture window in the middle of the main window, kept on
// the screen.
#pragma once

#include "design.h"

// The top-left corner of the window as it opens, in the screen's pixels: the
// main window's frame and the part of the screen that windows may take are
// given in them too.
design::Point openingPlace(const design::Window& window, const design::Rect& mainWindow,
                           const design::Rect& screen);
