// Pictures and the icon at the resolution of the screen they are shown on.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

// The picture at `path` for a screen of the given device pixel ratio: on a
// high-density screen its double-resolution variant "name@2x.png", drawn at
// the same logical size, so it is never scaled up.
QPixmap sharpPicture(const QString& path, qreal devicePixelRatio);

// The program icon with every size drawn for the window system, so each use picks a sharp one.
QIcon sunIcon();
