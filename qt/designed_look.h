// The look the windows were drawn for, kept the same on every desktop.
#pragma once

class QPalette;

// The light colours of Qt's own style, which the design's "platform default"
// faces, outlines and texts were drawn against.
QPalette designedPalette();

// Sets the application up to draw as designed, once at its start and before
// any window is built: the bundled fonts and pictures, the designed colours
// and Qt's own Fusion style, whatever the system, the desktop's theme, colour
// scheme or style. Safe to call again.
void keepDesignedLook();
