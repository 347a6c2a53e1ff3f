// The main window's background: a stone slab with the title embossed on an oval,
// a raised panel behind the board and the motto THINK FAST.
#include "canvas.h"
#include "pictures.h"

#include <QLinearGradient>
#include <QPainter>

#include <algorithm>

namespace {

constexpr QSize kBackgroundSize{350, 300};

constexpr QColor kStone{0x9e, 0x9b, 0x95};
constexpr QColor kStoneLight{0xf4, 0xf1, 0xea};
constexpr QColor kStoneShadow{0x3a, 0x36, 0x30};
constexpr quint32 kStoneSeed = 2002;
// How far the texture strays from kStone, as a fraction of its brightness;
// kept low so what the window draws over the stone reads well. Sizes are of
// the texture's features, in logical pixels.
constexpr double kStoneCloudContrast = 0.2;
constexpr double kStoneCloudSize = 22.0;
constexpr int kStoneCloudOctaves = 5;
constexpr double kStoneGrainContrast = 0.05;
constexpr double kStoneGrainSize = 1.3;
constexpr double kStonePitSize = 1.6;
constexpr double kStonePitThreshold = 0.84;
constexpr double kStonePitDepth = 0.25;

constexpr QRectF kTitleOval{8, 4, 334, 86};
constexpr QRectF kBoardFrame{176, 120, 154, 154};
constexpr qreal kPanelMargin = 8;
constexpr qreal kPanelBevel = 3;

// The motto's letters stop above the status line the window draws at y 280.
constexpr qreal kMottoTop = 112;
constexpr qreal kMottoLetterPitch = 33;
constexpr int kMottoLetterSize = 26;
constexpr qreal kThinkColumnX = 110;
constexpr qreal kFastColumnX = 149;

// Fills the canvas with a mottled grey stone, computed per device pixel from
// logical coordinates so the @2x picture has the same stone, only finer.
void paintStone(QImage &canvas)
{
    const double scale = canvas.devicePixelRatio();
    for (int y = 0; y < canvas.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(canvas.scanLine(y));
        for (int x = 0; x < canvas.width(); ++x) {
            const double lx = (x + 0.5) / scale;
            const double ly = (y + 0.5) / scale;
            const double cloud = fractalNoise(lx / kStoneCloudSize, ly / kStoneCloudSize,
                                              kStoneSeed, kStoneCloudOctaves);
            const double grain =
                valueNoise(lx / kStoneGrainSize, ly / kStoneGrainSize, kStoneSeed + 1);
            // Only the highest peaks of a fine noise show, as scattered dark pits.
            const double pits =
                std::max(0.0, valueNoise(lx / kStonePitSize, ly / kStonePitSize, kStoneSeed + 2)
                                  - kStonePitThreshold)
                / (1.0 - kStonePitThreshold);
            const double tone = 1.0 + kStoneCloudContrast * (cloud - 0.5) * 2.0
                                + kStoneGrainContrast * (grain - 0.5) * 2.0 - kStonePitDepth * pits;
            line[x] = qRgb(std::clamp(int(kStone.red() * tone), 0, 255),
                           std::clamp(int(kStone.green() * tone), 0, 255),
                           std::clamp(int(kStone.blue() * tone), 0, 255));
        }
    }
}

QColor withAlpha(QColor colour, int alpha)
{
    colour.setAlpha(alpha);
    return colour;
}

// A gradient from lit upper left to shaded lower right across `area`.
QLinearGradient lightToShadow(const QRectF &area, int lightAlpha, int shadowAlpha)
{
    QLinearGradient gradient(area.topLeft(), area.bottomRight());
    gradient.setColorAt(0.0, withAlpha(kStoneLight, lightAlpha));
    gradient.setColorAt(1.0, withAlpha(kStoneShadow, shadowAlpha));
    return gradient;
}

void drawTitleOval(QPainter &painter)
{
    QPainterPath oval;
    oval.addEllipse(kTitleOval.adjusted(2, 2, -2, -2));
    painter.fillPath(oval.translated(2, 2), withAlpha(kStoneShadow, 90));
    painter.fillPath(oval, withAlpha(kStoneLight, 40));
    painter.strokePath(oval, QPen(QBrush(lightToShadow(kTitleOval, 220, 200)), 3));
    // A groove just inside the rim, shaded the opposite way, so the rim stands out.
    QPainterPath groove;
    groove.addEllipse(kTitleOval.adjusted(9, 7, -9, -7));
    painter.strokePath(groove, QPen(QBrush(lightToShadow(kTitleOval, 60, 110)), 1.5));
    painter.strokePath(groove.translated(1, 1), QPen(withAlpha(kStoneLight, 90), 1));

    const qreal centreX = kTitleOval.center().x();
    const QColor face = kStone.lighter(112);
    drawEmbossed(painter,
                 centredText(pictureFont(FontFace::SerifBold, 38), QStringLiteral("Quandrel"),
                             {centreX, 49}),
                 face, withAlpha(kStoneLight, 230), withAlpha(kStoneShadow, 220), 1.2);
    drawEmbossed(painter,
                 centredText(pictureFont(FontFace::SansBold, 13), QStringLiteral("Torvane"),
                             {centreX, 66}),
                 face, withAlpha(kStoneLight, 230), withAlpha(kStoneShadow, 230), 0.8);
    drawEmbossed(painter,
                 centredText(pictureFont(FontFace::SansBold, 12), QStringLiteral("2002"),
                             {centreX, 80}),
                 face, withAlpha(kStoneLight, 230), withAlpha(kStoneShadow, 230), 0.8);
}

// Draws a bevelled edge around `area`; raised when lit from the upper left,
// sunken when the light and shadow swap places.
void drawBevel(QPainter &painter, const QRectF &area, qreal width, QColor light, QColor dark)
{
    const QRectF inner = area.adjusted(width, width, -width, -width);
    const QPolygonF litEdge{area.bottomLeft(), area.topLeft(),      area.topRight(),
                            inner.topRight(),  inner.topLeft(),     inner.bottomLeft()};
    const QPolygonF shadedEdge{area.topRight(),   area.bottomRight(), area.bottomLeft(),
                               inner.bottomLeft(), inner.bottomRight(), inner.topRight()};
    painter.setPen(Qt::NoPen);
    painter.setBrush(light);
    painter.drawPolygon(litEdge);
    painter.setBrush(dark);
    painter.drawPolygon(shadedEdge);
}

void drawBoardPanel(QPainter &painter)
{
    const QRectF panel =
        kBoardFrame.adjusted(-kPanelMargin, -kPanelMargin, kPanelMargin, kPanelMargin);
    painter.fillRect(panel.translated(3, 3), withAlpha(kStoneShadow, 80));
    painter.fillRect(panel, withAlpha(kStoneLight, 35));
    drawBevel(painter, panel, kPanelBevel, withAlpha(kStoneLight, 170),
              withAlpha(kStoneShadow, 150));
    // A shallow channel around the board, as if it were set into the panel.
    const QRectF channel = kBoardFrame.adjusted(-3, -3, 3, 3);
    drawBevel(painter, channel, 2, withAlpha(kStoneShadow, 110), withAlpha(kStoneLight, 140));
}

void drawMottoColumn(QPainter &painter, const QString &word, qreal columnX, qreal top)
{
    const QFont font = pictureFont(FontFace::SansBold, kMottoLetterSize);
    const QColor face = kStone.darker(125);
    for (int i = 0; i < word.size(); ++i) {
        const qreal baseline = top + (i + 1) * kMottoLetterPitch - 5;
        // Carved: the light falls on the lower right inside each cut.
        drawEmbossed(painter, centredText(font, word.mid(i, 1), {columnX, baseline}), face,
                     withAlpha(kStoneShadow, 200), withAlpha(kStoneLight, 200), 0.9);
    }
}

} // namespace

QImage drawBackground(int scale)
{
    QImage canvas = makeCanvas(kBackgroundSize, scale, kStone);
    paintStone(canvas);
    QPainter painter;
    beginSmoothPainting(painter, canvas);
    drawTitleOval(painter);
    drawBoardPanel(painter);
    const QString think = QStringLiteral("THINK");
    const QString fast = QStringLiteral("FAST");
    drawMottoColumn(painter, think, kThinkColumnX, kMottoTop);
    // The shorter word sits half a letter lower, centred against the longer one.
    drawMottoColumn(painter, fast, kFastColumnX,
                    kMottoTop + (think.size() - fast.size()) * kMottoLetterPitch / 2);
    painter.end();
    return canvas;
}
