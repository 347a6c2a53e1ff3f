// Helpers shared by every picture: canvases drawn in logical pixels at any scale,
// reproducible noise, the fonts the pictures use and a few text effects.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainterPath>
#include <QPointF>
#include <QSize>
#include <QString>

class QPainter;

// An image of logicalSize × scale device pixels filled with `fill`. Its device
// pixel ratio is `scale`, so a QPainter on it works in logical pixels and the
// same drawing code gives the 1x and the @2x picture, each at full resolution.
QImage makeCanvas(QSize logicalSize, int scale, QColor fill);

// A painter on `canvas` with antialiasing on, as every picture wants it.
void beginSmoothPainting(QPainter& painter, QImage& canvas);

// Saves `image` as a PNG with 8-bit RGB channels and no alpha.
bool saveRgbPng(const QImage& image, const QString& path);

// The image as a PNG file's bytes, in the image's own format.
QByteArray pngBytes(const QImage& image);

// Smooth noise in [0, 1] whose features are about one unit across. The same
// seed and point always give the same value, on every machine.
double valueNoise(double x, double y, quint32 seed);

// Sum of `octaves` layers of valueNoise, each half the size and half the weight
// of the one before, scaled back into [0, 1]: a natural, cloudy texture.
double fractalNoise(double x, double y, quint32 seed, int octaves);

QColor mixColours(QColor from, QColor to, double amount);

enum class FontFace { SansRegular, SansBold, SansItalic, SerifBold, SerifBoldItalic };

// Loads the font files the pictures use, which the tool carries, so the output
// does not depend on which fonts the system has or fontconfig would pick.
// Returns an empty string on success, else what went wrong.
QString loadPictureFonts();
QFont pictureFont(FontFace face, int pixelSize);

// The outline of `text` with its baseline at baselineCentre.y(), centred
// horizontally on baselineCentre.x(). Filling paths rather than drawing text
// keeps letters identical in shape at every scale.
QPainterPath centredText(const QFont& font, const QString& text, QPointF baselineCentre);

// Draws `shape` as if raised out of the surface: lit from the upper left, with
// a shadow to the lower right. Swapping light and dark makes it look carved.
void drawEmbossed(QPainter& painter, const QPainterPath& shape, const QBrush& face, QColor light, QColor dark,
                  qreal depth);

// Draws `shape` filled with `fill` inside an outline of `outline`, the way
// lettering stays readable over a busy background.
void drawOutlined(QPainter& painter, const QPainterPath& shape, const QBrush& fill, QColor outline, qreal outlineWidth);
