// Helpers shared by every picture: canvases, noise, fonts and text effects.
#include "canvas.h"

#include <QBuffer>
#include <QFontDatabase>
#include <QPainter>

#include <array>
#include <cmath>

// Supplies the picture code with scaled canvases, repeatable noise, bundled fonts and text turned
// into paths. A picture is made on a canvas from makeCanvas, painted through beginSmoothPainting
// in logical pixels, and the caller ends the painter before handing the image on. The noise is
// built in layers, from hashed lattice points through blended cells to summed octaves, and keeps
// no state. loadPictureFonts must succeed before pictureFont is used, or Qt may substitute another
// font.
QImage makeCanvas(QSize logicalSize, int scale, QColor fill)
{
    QImage canvas(logicalSize * scale, QImage::Format_RGB32);
    canvas.setDevicePixelRatio(scale);
    canvas.fill(fill);
    return canvas;
}

void beginSmoothPainting(QPainter& painter, QImage& canvas)
{
    painter.begin(&canvas);
    painter.setRenderHint(QPainter::Antialiasing);
}

bool saveRgbPng(const QImage& image, const QString& path)
{
    return image.convertToFormat(QImage::Format_RGB888).save(path, "PNG");
}

QByteArray pngBytes(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

namespace {

// A well-mixed 32-bit hash of a lattice point, so neighbouring points get
// unrelated values (the finaliser of MurmurHash3).
quint32 latticeHash(qint32 x, qint32 y, quint32 seed)
{
    quint32 h = seed ^ (quint32(x) * 0x27d4eb2dU) ^ (quint32(y) * 0x165667b1U);
    h ^= h >> 15;
    h *= 0x85ebca6bU;
    h ^= h >> 13;
    h *= 0xc2b2ae35U;
    h ^= h >> 16;
    return h;
}

double latticeValue(qint32 x, qint32 y, quint32 seed)
{
    // Dividing by the largest 32-bit value makes both 0 and 1 reachable.
    return latticeHash(x, y, seed) / 4294967295.0;
}

// Eases the blend between lattice points so the noise has no visible grid.
double smoothStep(double t)
{
    // The slope is zero at both ends, so neighbouring cells join without a crease; t = 0.25 gives
    // 0.15625.
    return t * t * (3.0 - 2.0 * t);
}

}

double valueNoise(double x, double y, quint32 seed)
{
    // Rounding down, not towards zero, keeps the fraction in [0, 1) for negative points too: -0.25
    // lies in cell -1 at 0.75.
    const double cellX = std::floor(x);
    const double cellY = std::floor(y);
    const auto ix = qint32(cellX);
    const auto iy = qint32(cellY);
    const double tx = smoothStep(x - cellX);
    const double ty = smoothStep(y - cellY);
    // Blends along x on the cell's upper and lower edges, then between those two results along y.
    const double top = std::lerp(latticeValue(ix, iy, seed), latticeValue(ix + 1, iy, seed), tx);
    const double bottom = std::lerp(latticeValue(ix, iy + 1, seed), latticeValue(ix + 1, iy + 1, seed), tx);
    return std::lerp(top, bottom, ty);
}

double fractalNoise(double x, double y, quint32 seed, int octaves)
{
    double sum = 0.0;
    double weight = 1.0;
    double totalWeight = 0.0;
    double frequency = 1.0;
    for (int octave = 0; octave < octaves; ++octave) {
        // A different seed per octave keeps the layers from lining up.
        sum += weight * valueNoise(x * frequency, y * frequency, seed + quint32(octave) * 101U);
        totalWeight += weight;
        weight *= 0.5;
        frequency *= 2.0;
    }
    // Dividing by the summed weights restores the [0, 1] range: three octaves weigh 1 + 0.5 + 0.25
    // = 1.75. This needs at least one octave.
    return sum / totalWeight;
}

QColor mixColours(QColor from, QColor to, double amount)
{
    // Alpha is blended like the colours; amount 0 gives `from` and 1 gives `to`.
    return QColor::fromRgbF(
        float(std::lerp(from.redF(), to.redF(), amount)), float(std::lerp(from.greenF(), to.greenF(), amount)),
        float(std::lerp(from.blueF(), to.blueF(), amount)), float(std::lerp(from.alphaF(), to.alphaF(), amount)));
}

namespace {

struct FontFile {
    FontFace face;
    const char* path;
    const char* family;
    bool bold;
    bool italic;
};

// Compiled into the tool from the repository's fonts folder.
constexpr std::array fontFiles{
    FontFile{FontFace::SansRegular, ":/fonts/LiberationSans-Regular.ttf", "Liberation Sans", false, false},
    FontFile{FontFace::SansBold, ":/fonts/LiberationSans-Bold.ttf", "Liberation Sans", true, false},
    FontFile{FontFace::SansItalic, ":/fonts/LiberationSans-Italic.ttf", "Liberation Sans", false, true},
    FontFile{FontFace::SerifBold, ":/fonts/LiberationSerif-Bold.ttf", "Liberation Serif", true, false},
    FontFile{FontFace::SerifBoldItalic, ":/fonts/LiberationSerif-BoldItalic.ttf", "Liberation Serif", true, true},
};

// Every FontFace needs a row in fontFiles, since falling out of the loop is undefined behaviour.
const FontFile& fontFile(FontFace face)
{
    for (const FontFile& file : fontFiles) {
        if (file.face == face)
            return file;
    }
    Q_UNREACHABLE();
}

}

QString loadPictureFonts()
{
    for (const FontFile& file : fontFiles) {
        const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(file.path));
        if (id < 0)
            return QStringLiteral("cannot load font %1").arg(QString::fromLatin1(file.path));
        // pictureFont asks for fonts by family name alone, so a file that registers under another
        // name must be refused here.
        if (!QFontDatabase::applicationFontFamilies(id).contains(QLatin1String(file.family)))
            return QStringLiteral("%1 is not %2").arg(QString::fromLatin1(file.path), QString::fromLatin1(file.family));
    }
    return {};
}

QFont pictureFont(FontFace face, int pixelSize)
{
    const FontFile& file = fontFile(face);
    QFont font(QString::fromLatin1(file.family));
    // Pixels, not points, keep the lettering independent of the screen's DPI setting.
    font.setPixelSize(pixelSize);
    font.setBold(file.bold);
    font.setItalic(file.italic);
    return font;
}

QPainterPath centredText(const QFont& font, const QString& text, QPointF baselineCentre)
{
    QPainterPath path;
    path.addText(0, 0, font, text);
    // Centres the drawn outline, not the advance width, so side bearings do not shift it. Bounds
    // from 2 to 42 have their centre at 22, so a target x of 150 moves the path by 128. The
    // vertical position ignores the bounds, which keeps different words on one baseline.
    const QRectF bounds = path.boundingRect();
    return path.translated(baselineCentre.x() - bounds.center().x(), baselineCentre.y());
}

void drawEmbossed(QPainter& painter, const QPainterPath& shape, const QBrush& face, QColor light, QColor dark,
                  qreal depth)
{
    // The face goes on last and covers the middle of both offset copies, leaving only thin light
    // and dark edges.
    painter.fillPath(shape.translated(-depth, -depth), light);
    painter.fillPath(shape.translated(depth, depth), dark);
    painter.fillPath(shape, face);
}

void drawOutlined(QPainter& painter, const QPainterPath& shape, const QBrush& fill, QColor outline, qreal outlineWidth)
{
    // Twice the width, because half of a stroke falls under the fill.
    painter.strokePath(shape, QPen(outline, 2 * outlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // Must follow the stroke to hide its inner half: an outlineWidth of 1.5 uses a pen 3 wide and
    // leaves 1.5 showing.
    painter.fillPath(shape, fill);
}
