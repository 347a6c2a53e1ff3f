// The program icon: a yellow sun with a spiked rim, drawn afresh at each size,
// its 16-colour variants and the Windows icon file that holds them.
#include "canvas.h"
#include "design.h"
#include "identity.h"
#include "pictures.h"

#include <QPainter>
#include <QRadialGradient>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <numbers>

#ifdef PICTUREMAKER_WITH_SVG
#include <QSvgGenerator>
#endif

namespace {

// The sun's colours, from the dark rim to the bright middle. The 16-colour
// palette is built from this ramp, so every colour the drawing uses is close
// to one in the palette.
constexpr std::array sunRamp{
    QColor(0x8a, 0x3c, 0x00), // outline
    QColor(0xd9, 0x5f, 0x00), // shaded spike
    QColor(0xff, 0x8c, 0x00), // spike
    QColor(0xff, 0xb3, 0x00), // lit spike, disc edge
    QColor(0xff, 0xd0, 0x1a), // disc
    QColor(0xff, 0xe8, 0x5c), // lit disc
    QColor(0xff, 0xf7, 0xb0), // highlight
    QColor(0xff, 0xff, 0xff), // glint
};
constexpr QColor outlineColour = sunRamp[0];
constexpr QColor spikeShade = sunRamp[1];
constexpr QColor spikeColour = sunRamp[2];
constexpr QColor spikeLit = sunRamp[3];
constexpr QColor discEdge = sunRamp[3];
constexpr QColor discColour = sunRamp[4];
constexpr QColor discLit = sunRamp[5];
constexpr QColor highlightColour = sunRamp[6];
constexpr QColor glintColour = sunRamp[7];

// Proportions of the icon's size. The valleys between spikes lie just outside
// the disc, so even at 16 pixels the spikes are long enough to read as spikes.
constexpr qreal spikeTip = 0.49;  // radius of the spikes' points
constexpr qreal spikeBase = 0.31; // radius between spikes
constexpr qreal discRadius = 0.29;
// The radius, as a proportion of the size, of the circle that a maskable
// icon's every mask leaves whole; the spikes are kept a little further in.
constexpr qreal maskableSafeRadius = 0.38;

constexpr int svgSize = 256;
// Pixels less opaque than this become the transparent palette entry.
constexpr int opaqueAlpha = 128;
constexpr int paletteSize = 16;
// The transparent entry, then the ramp with a midway colour between each pair.
static_assert(1 + 2 * sunRamp.size() - 1 == paletteSize);

// Small icons get fewer, broader spikes, which stay spiky when so few pixels
// draw them.
constexpr int tinySize = 16;
constexpr int smallSize = 32;

int spikeCount(int size)
{
    if (size <= tinySize)
        return 8;
    if (size <= smallSize)
        return 12;
    return 16;
}

QPainterPath spikedRim(int size)
{
    const int spikes = spikeCount(size);
    const QPointF centre(size / 2.0, size / 2.0);
    QPainterPath rim;
    for (int i = 0; i < 2 * spikes; ++i) {
        // Alternate between a spike's point and the valley after it; start at
        // the top so the sun is symmetric about its vertical axis.
        const qreal radius = size * (i % 2 == 0 ? spikeTip : spikeBase);
        const qreal angle = -std::numbers::pi / 2 + i * std::numbers::pi / spikes;
        const QPointF point = centre + QPointF(std::cos(angle), std::sin(angle)) * radius;
        if (i == 0)
            rim.moveTo(point);
        else
            rim.lineTo(point);
    }
    rim.closeSubpath();
    return rim;
}

void paintSun(QPainter& painter, int size)
{
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(size / 2.0, size / 2.0);
    // At least one pixel, so the outline survives at 16 pixels.
    const qreal outlineWidth = std::max(1.0, size / 36.0);
    const QPen outlinePen(outlineColour, outlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);

    QRadialGradient spikeFill(centre, size * spikeTip, centre - QPointF(size, size) * 0.15);
    spikeFill.setColorAt(0.0, spikeLit);
    spikeFill.setColorAt(0.7, spikeColour);
    spikeFill.setColorAt(1.0, spikeShade);
    // At the smallest size an outline would swallow the spikes whole.
    painter.setPen(size <= tinySize ? QPen(Qt::NoPen) : outlinePen);
    painter.setBrush(spikeFill);
    painter.drawPath(spikedRim(size));
    painter.setPen(outlinePen);

    // Lit from the upper left, like the rest of the game's pictures.
    const qreal discPixels = size * discRadius;
    QRadialGradient discFill(centre, discPixels, centre - QPointF(discPixels, discPixels) * 0.45);
    discFill.setColorAt(0.0, glintColour);
    discFill.setColorAt(0.12, highlightColour);
    discFill.setColorAt(0.4, discLit);
    discFill.setColorAt(0.75, discColour);
    discFill.setColorAt(1.0, discEdge);
    painter.setBrush(discFill);
    painter.drawEllipse(centre, discPixels, discPixels);
}

QList<QRgb> sixteenColourPalette()
{
    QList<QRgb> palette{qRgba(0, 0, 0, 0)};
    for (size_t i = 0; i < sunRamp.size(); ++i) {
        palette << sunRamp[i].rgb();
        if (i + 1 < sunRamp.size())
            palette << mixColours(sunRamp[i], sunRamp[i + 1], 0.5).rgb();
    }
    return palette;
}

int nearestOpaqueEntry(const QList<QRgb>& palette, QRgb colour)
{
    int nearest = 1;
    int nearestDistance = INT_MAX;
    for (int i = 1; i < palette.size(); ++i) {
        const int dr = qRed(palette[i]) - qRed(colour);
        const int dg = qGreen(palette[i]) - qGreen(colour);
        const int db = qBlue(palette[i]) - qBlue(colour);
        const int distance = dr * dr + dg * dg + db * db;
        if (distance < nearestDistance) {
            nearest = i;
            nearestDistance = distance;
        }
    }
    return nearest;
}

void appendLittleEndian16(QByteArray& bytes, quint16 value)
{
    const quint16 le = qToLittleEndian(value);
    bytes.append(reinterpret_cast<const char*>(&le), sizeof le);
}

void appendLittleEndian32(QByteArray& bytes, quint32 value)
{
    const quint32 le = qToLittleEndian(value);
    bytes.append(reinterpret_cast<const char*>(&le), sizeof le);
}

// One icon as the ICO format stores it: a 4-bit bitmap without its file header,
// whose stated height counts the colour rows and the transparency mask's rows,
// both stored bottom row first with each row padded to four bytes.
QByteArray encodeIcoBitmap(const QImage& icon)
{
    const int width = icon.width();
    const int height = icon.height();
    const int colourRowBytes = (width * 4 + 31) / 32 * 4;
    const int maskRowBytes = (width + 31) / 32 * 4;

    QByteArray bytes;
    appendLittleEndian32(bytes, 40); // size of this header
    appendLittleEndian32(bytes, quint32(width));
    appendLittleEndian32(bytes, quint32(2 * height));
    appendLittleEndian16(bytes, 1); // planes
    appendLittleEndian16(bytes, 4); // bits per pixel
    appendLittleEndian32(bytes, 0); // uncompressed
    appendLittleEndian32(bytes, quint32((colourRowBytes + maskRowBytes) * height));
    appendLittleEndian32(bytes, 0); // horizontal resolution, unused
    appendLittleEndian32(bytes, 0); // vertical resolution, unused
    appendLittleEndian32(bytes, paletteSize);
    appendLittleEndian32(bytes, 0); // all colours matter

    const QList<QRgb> palette = icon.colorTable();
    for (int i = 0; i < paletteSize; ++i) {
        const QRgb colour = i < palette.size() ? palette[i] : 0;
        bytes.append(char(qBlue(colour))).append(char(qGreen(colour))).append(char(qRed(colour)));
        bytes.append('\0');
    }

    for (int y = height - 1; y >= 0; --y) {
        QByteArray row(colourRowBytes, '\0');
        for (int x = 0; x < width; ++x)
            row[x / 2] = char(row[x / 2] | (icon.pixelIndex(x, y) << (x % 2 == 0 ? 4 : 0)));
        bytes += row;
    }
    // A set mask bit lets the screen show through the pixel.
    for (int y = height - 1; y >= 0; --y) {
        QByteArray row(maskRowBytes, '\0');
        for (int x = 0; x < width; ++x) {
            if (qAlpha(icon.color(icon.pixelIndex(x, y))) == 0)
                row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
        }
        bytes += row;
    }
    return bytes;
}

}

QImage drawSunIcon(int size)
{
    QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    paintSun(painter, size);
    painter.end();
    return icon.convertToFormat(QImage::Format_ARGB32);
}

QImage drawMaskableSunIcon(int size)
{
    QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
    icon.fill(QColor::fromRgb(design::look.face));
    QPainter painter(&icon);
    // The spikes' points reach spikeTip of the size from the middle; shrunk so,
    // they stay inside the safe circle.
    const qreal shrink = maskableSafeRadius / spikeTip;
    painter.translate(size * (1 - shrink) / 2, size * (1 - shrink) / 2);
    painter.scale(shrink, shrink);
    paintSun(painter, size);
    painter.end();
    return icon.convertToFormat(QImage::Format_RGB32);
}

QImage drawSixteenColourSunIcon(int size)
{
    const QImage full = drawSunIcon(size);
    const QList<QRgb> palette = sixteenColourPalette();
    QImage reduced(full.size(), QImage::Format_Indexed8);
    reduced.setColorTable(palette);
    for (int y = 0; y < full.height(); ++y) {
        for (int x = 0; x < full.width(); ++x) {
            const QRgb colour = full.pixel(x, y);
            reduced.setPixel(x, y, qAlpha(colour) < opaqueAlpha ? 0 : nearestOpaqueEntry(palette, colour));
        }
    }
    return reduced;
}

QByteArray encodeIco(const QList<QImage>& sixteenColourIcons)
{
    constexpr int headerBytes = 6;
    constexpr int directoryEntryBytes = 16;
    QByteArray header;
    appendLittleEndian16(header, 0); // reserved
    appendLittleEndian16(header, 1); // an icon, not a cursor
    appendLittleEndian16(header, quint16(sixteenColourIcons.size()));

    QByteArray directory;
    QByteArray bitmaps;
    quint32 offset = quint32(headerBytes + directoryEntryBytes * sixteenColourIcons.size());
    for (const QImage& icon : sixteenColourIcons) {
        const QByteArray bitmap = encodeIcoBitmap(icon);
        // A size of 256 would be stored as 0; the icons here are far smaller.
        directory.append(char(icon.width())).append(char(icon.height()));
        directory.append(char(paletteSize)).append('\0');
        appendLittleEndian16(directory, 1); // planes
        appendLittleEndian16(directory, 4); // bits per pixel
        appendLittleEndian32(directory, quint32(bitmap.size()));
        appendLittleEndian32(directory, offset);
        offset += quint32(bitmap.size());
        bitmaps += bitmap;
    }
    return header + directory + bitmaps;
}

#ifdef PICTUREMAKER_WITH_SVG
bool writeSunSvg(const QString& path)
{
    QSvgGenerator svg;
    svg.setFileName(path);
    svg.setSize(QSize(svgSize, svgSize));
    svg.setViewBox(QRect(0, 0, svgSize, svgSize));
    svg.setTitle(QString(programName));
    QPainter painter;
    if (!painter.begin(&svg))
        return false;
    paintSun(painter, svgSize);
    return painter.end();
}
#endif
