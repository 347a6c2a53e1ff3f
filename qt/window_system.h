// Which window system the game asks Qt to open its windows on.
#pragma once

#include <QByteArray>

// The platforms to try, in order, as Qt's "-platform" option takes them: X
// first wherever there is an X display, so that the windows stand where the
// design puts them (Wayland lets no program place its windows), and Wayland
// where there is none; on Windows, Windows' own, with the texts drawn by
// FreeType. Empty where the user named a platform in QT_QPA_PLATFORM, which
// Qt then follows, and on systems with one window system and no choice to make.
QByteArray platformsToTry(const QByteArray& userPlatform, const QByteArray& xDisplay);
