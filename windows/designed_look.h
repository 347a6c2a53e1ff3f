// The look the windows were drawn for, kept the same on every desktop.
#pragma once

class QPalette;

// The light colours of Qt's own style, which the design's "platform default"
// faces, outlines and texts were drawn against.
QPalette designedPalette();

// Makes the application draw with the designed colours and with Qt's own
// Fusion style, whatever the system, the desktop's theme, colour scheme or
// style; every window calls it before it builds its controls.
void keepDesignedLook();
