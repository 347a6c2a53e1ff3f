// The drawing functions of the game's pictures, one per picture. Each draws its
// picture in logical pixels at `scale` device pixels per logical pixel.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>

QImage drawBackground(int scale);
QImage drawHeartTile(int scale);
QImage drawSpadeTile(int scale);
QImage drawDiamondTile(int scale);
QImage drawWin(int scale);
QImage drawAbout(int scale);

// The icon is drawn anew for every size, so small sizes stay crisp rather than
// being shrunk from a big one.
QImage drawSunIcon(int size);

// The icon for a home screen that cuts it to a shape of its own: the sun, shrunk
// into the middle circle that every such shape keeps, on the windows' face colour.
QImage drawMaskableSunIcon(int size);

// The icon, reduced to at most 16 colours: an 8-bit indexed image whose palette
// has 16 entries, entry 0 being fully transparent.
QImage drawSixteenColourSunIcon(int size);

// A Windows icon file holding the given 16-colour icons (as drawn by
// drawSixteenColourSunIcon), one image per size.
QByteArray encodeIco(const QList<QImage>& sixteenColourIcons);

// The icon sizes a macOS icon file holds, and that file made of the icon drawn
// at each of them, in that order.
QList<int> icnsSizes();
QByteArray encodeIcns(const QList<QImage>& icons);

#ifdef PICTUREMAKER_WITH_SVG
// Writes the icon as a scalable drawing; returns false when it cannot.
bool writeSunSvg(const QString& path);
#endif
