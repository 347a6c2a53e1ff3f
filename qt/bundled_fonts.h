// The fonts the windows are designed for, bundled so the text fits its boxes on any system.
#pragma once

class QFont;

// Registers the bundled fonts; safe to call more than once.
void loadBundledFonts();

// The stand-in for the design's "MS Sans Serif", of the given height in
// pixels, so its size does not follow the screen's dots per inch.
QFont liberationSans(int pixelSize, bool bold);
