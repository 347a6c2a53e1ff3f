// Where the program looks for the desktop's D-Bus session bus.
#pragma once

// With no session bus named in the environment, D-Bus's library falls back to
// starting a bus daemon of its own (dbus-launch), which outlives the program,
// the first time Qt asks for the bus: Qt 6.8 asks at start, for the desktop
// portal and for the screen readers' accessibility bridge. The program looks
// for the bus only where a desktop session puts it, the user's runtime
// directory, and never starts one; a bus named in the environment is used as it is.
// Nor does it ask the desktop portal anything, as it needs nothing from it.
void neverStartASessionBusNorAskThePortal();
