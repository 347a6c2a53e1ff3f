// The main window's background: a stone slab with the title embossed on an oval,
// a raised panel behind the board and the motto THINK FAST.
#include "canvas.h"
#include "design.h"
#include "identity.h"
#include "pictures.h"

#include <QLinearGradient>
#include <QPainter>

#include <algorithm>

namespace {

constexpr QSize backgroundSize{350, 300};

constexpr QColor stoneGrey{0x9e, 0x9b, 0x95};
constexpr QColor stoneLight{0xf4, 0xf1, 0xea};
constexpr QColor stoneShadow{0x3a, 0x36, 0x30};
constexpr quint32 stoneSeed = 2002;
// How far the texture strays from stoneGrey, as a fraction of its brightness;
// kept low so what the window draws over the stone reads well. Sizes are of
// the texture's features, in logical pixels.
constexpr double stoneCloudContrast = 0.2;
constexpr double stoneCloudSize = 22.0;
constexpr int stoneCloudOctaves = 5;
constexpr double stoneGrainContrast = 0.05;
constexpr double stoneGrainSize = 1.3;
constexpr double stonePitSize = 1.6;
constexpr double stonePitThreshold = 0.84;
constexpr double stonePitDepth = 0.25;

constexpr QRectF titleOval{8, 4, 334, 86};
// The raised panel stands behind the main window's board frame, its channel
// one pixel past the frame's far edges.
constexpr design::Rect frame = design::form1::Picture1.rect;
constexpr QRectF boardFrame(frame.x, frame.y, frame.width + 1, frame.height + 1);
constexpr qreal panelMargin = 8;
constexpr qreal panelBevel = 3;

// The motto's letters stop above the status line the window draws (statuslbl).
constexpr qreal mottoTop = 112;
constexpr qreal mottoLetterPitch = 33;
constexpr int mottoLetterSize = 26;
constexpr qreal thinkColumnX = 110;
constexpr qreal fastColumnX = 149;

// Fills the canvas with a mottled grey stone, computed per device pixel from
// logical coordinates so the @2x picture has the same stone, only finer.
void paintStone(QImage& canvas)
{
    const double scale = canvas.devicePixelRatio();
    for (int y = 0; y < canvas.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(canvas.scanLine(y));
        for (int x = 0; x < canvas.width(); ++x) {
            const double lx = (x + 0.5) / scale;
            const double ly = (y + 0.5) / scale;
            const double cloud = fractalNoise(lx / stoneCloudSize, ly / stoneCloudSize, stoneSeed, stoneCloudOctaves);
            const double grain = valueNoise(lx / stoneGrainSize, ly / stoneGrainSize, stoneSeed + 1);
            // Only the highest peaks of a fine noise show, as scattered dark pits.
            const double pits =
                std::max(0.0, valueNoise(lx / stonePitSize, ly / stonePitSize, stoneSeed + 2) - stonePitThreshold)
                / (1.0 - stonePitThreshold);
            const double tone = 1.0 + stoneCloudContrast * (cloud - 0.5) * 2.0
                + stoneGrainContrast * (grain - 0.5) * 2.0 - stonePitDepth * pits;
            line[x] =
                qRgb(std::clamp(int(stoneGrey.red() * tone), 0, 255), std::clamp(int(stoneGrey.green() * tone), 0, 255),
                     std::clamp(int(stoneGrey.blue() * tone), 0, 255));
        }
    }
}

QColor withAlpha(QColor colour, int alpha)
{
    colour.setAlpha(alpha);
    return colour;
}

// A gradient from lit upper left to shaded lower right across `area`.
QLinearGradient lightToShadow(const QRectF& area, int lightAlpha, int shadowAlpha)
{
    QLinearGradient gradient(area.topLeft(), area.bottomRight());
    gradient.setColorAt(0.0, withAlpha(stoneLight, lightAlpha));
    gradient.setColorAt(1.0, withAlpha(stoneShadow, shadowAlpha));
    return gradient;
}

void drawTitleOval(QPainter& painter)
{
    QPainterPath oval;
    oval.addEllipse(titleOval.adjusted(2, 2, -2, -2));
    painter.fillPath(oval.translated(2, 2), withAlpha(stoneShadow, 90));
    painter.fillPath(oval, withAlpha(stoneLight, 40));
    painter.strokePath(oval, QPen(QBrush(lightToShadow(titleOval, 220, 200)), 3));
    // A groove just inside the rim, shaded the opposite way, so the rim stands out.
    QPainterPath groove;
    groove.addEllipse(titleOval.adjusted(9, 7, -9, -7));
    painter.strokePath(groove, QPen(QBrush(lightToShadow(titleOval, 60, 110)), 1.5));
    painter.strokePath(groove.translated(1, 1), QPen(withAlpha(stoneLight, 90), 1));

    const qreal centreX = titleOval.center().x();
    const QColor face = stoneGrey.lighter(112);
    drawEmbossed(painter, centredText(pictureFont(FontFace::SerifBold, 38), QString(programName), {centreX, 49}),
                 face, withAlpha(stoneLight, 230), withAlpha(stoneShadow, 220), 1.2);
    drawEmbossed(painter, centredText(pictureFont(FontFace::SansBold, 13), maker, {centreX, 66}),
                 face, withAlpha(stoneLight, 230), withAlpha(stoneShadow, 230), 0.8);
    drawEmbossed(painter, centredText(pictureFont(FontFace::SansBold, 12), makerYear, {centreX, 80}), face,
                 withAlpha(stoneLight, 230), withAlpha(stoneShadow, 230), 0.8);
}

// Draws a bevelled edge around `area`; raised when lit from the upper left,
// sunken when the light and shadow swap places.
void drawBevel(QPainter& painter, const QRectF& area, qreal width, QColor light, QColor dark)
{
    const QRectF inner = area.adjusted(width, width, -width, -width);
    const QPolygonF litEdge{area.bottomLeft(), area.topLeft(),  area.topRight(),
                            inner.topRight(),  inner.topLeft(), inner.bottomLeft()};
    const QPolygonF shadedEdge{area.topRight(),    area.bottomRight(),  area.bottomLeft(),
                               inner.bottomLeft(), inner.bottomRight(), inner.topRight()};
    painter.setPen(Qt::NoPen);
    painter.setBrush(light);
    painter.drawPolygon(litEdge);
    painter.setBrush(dark);
    painter.drawPolygon(shadedEdge);
}

void drawBoardPanel(QPainter& painter)
{
    const QRectF panel = boardFrame.adjusted(-panelMargin, -panelMargin, panelMargin, panelMargin);
    painter.fillRect(panel.translated(3, 3), withAlpha(stoneShadow, 80));
    painter.fillRect(panel, withAlpha(stoneLight, 35));
    drawBevel(painter, panel, panelBevel, withAlpha(stoneLight, 170), withAlpha(stoneShadow, 150));
    // A shallow channel around the board, as if it were set into the panel.
    const QRectF channel = boardFrame.adjusted(-3, -3, 3, 3);
    drawBevel(painter, channel, 2, withAlpha(stoneShadow, 110), withAlpha(stoneLight, 140));
}

void drawMottoColumn(QPainter& painter, const QString& word, qreal columnX, qreal top)
{
    const QFont font = pictureFont(FontFace::SansBold, mottoLetterSize);
    const QColor face = stoneGrey.darker(125);
    for (int i = 0; i < word.size(); ++i) {
        const qreal baseline = top + (i + 1) * mottoLetterPitch - 5;
        // Carved: the light falls on the lower right inside each cut.
        drawEmbossed(painter, centredText(font, word.mid(i, 1), {columnX, baseline}), face, withAlpha(stoneShadow, 200),
                     withAlpha(stoneLight, 200), 0.9);
    }
}

}

QImage drawBackground(int scale)
{
    QImage canvas = makeCanvas(backgroundSize, scale, stoneGrey);
    paintStone(canvas);
    QPainter painter;
    beginSmoothPainting(painter, canvas);
    drawTitleOval(painter);
    drawBoardPanel(painter);
    const QString think = QStringLiteral("THINK");
    const QString fast = QStringLiteral("FAST");
    drawMottoColumn(painter, think, thinkColumnX, mottoTop);
    // The shorter word sits half a letter lower, centred against the longer one.
    drawMottoColumn(painter, fast, fastColumnX, mottoTop + qreal(think.size() - fast.size()) * mottoLetterPitch / 2);
    painter.end();
    return canvas;
}
