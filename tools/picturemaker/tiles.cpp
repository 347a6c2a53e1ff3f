// The three board tiles: a brown heart, a banded spade and a glossy blue
// diamond, each on white, different enough in shape and colour to tell apart
// at a glance.
#include "canvas.h"
#include "design.h"
#include "pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <functional>

namespace {

constexpr QSize tileSize{design::board.tilePictureSize, design::board.tilePictureSize};
constexpr qreal centreX = tileSize.width() / 2.0;
constexpr qreal outlineWidth = 1.0;

// Gives each tile a white canvas and a painter in tile coordinates.
QImage drawTile(int scale, const std::function<void(QPainter&)>& drawSymbol)
{
    QImage canvas = makeCanvas(tileSize, scale, Qt::white);
    QPainter painter;
    beginSmoothPainting(painter, canvas);
    drawSymbol(painter);
    painter.end();
    return canvas;
}

void outline(QPainter& painter, const QPainterPath& shape, QColor colour)
{
    painter.strokePath(shape, QPen(colour, outlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

// A soft white sheen near the upper left, so the symbols look rounded.
void addSheen(QPainter& painter, const QPainterPath& shape, QPointF centre, qreal radius, int alpha)
{
    QRadialGradient sheen(centre, radius);
    sheen.setColorAt(0.0, QColor(255, 255, 255, alpha));
    sheen.setColorAt(1.0, QColor(255, 255, 255, 0));
    painter.fillPath(shape, sheen);
}

QPainterPath heartShape()
{
    QPainterPath heart;
    heart.moveTo(centreX, 34.5);
    heart.cubicTo(8.0, 27.0, 2.5, 20.0, 2.5, 12.5);
    heart.cubicTo(2.5, 6.0, 6.5, 2.5, 11.0, 2.5);
    heart.cubicTo(14.5, 2.5, 17.2, 4.8, centreX, 8.5);
    heart.cubicTo(19.8, 4.8, 22.5, 2.5, 26.0, 2.5);
    heart.cubicTo(30.5, 2.5, 34.5, 6.0, 34.5, 12.5);
    heart.cubicTo(34.5, 20.0, 29.0, 27.0, centreX, 34.5);
    heart.closeSubpath();
    return heart;
}

QPainterPath spadeShape()
{
    QPainterPath spade;
    spade.moveTo(centreX, 2.0);
    spade.cubicTo(22.0, 8.0, 34.5, 12.5, 34.5, 21.0);
    spade.cubicTo(34.5, 26.0, 31.0, 29.0, 27.0, 29.0);
    spade.cubicTo(24.0, 29.0, 21.5, 27.5, 20.2, 25.5);
    // The stem flares out to a foot along the bottom.
    spade.cubicTo(20.8, 29.5, 23.0, 33.0, 27.0, 35.0);
    spade.lineTo(10.0, 35.0);
    spade.cubicTo(14.0, 33.0, 16.2, 29.5, 16.8, 25.5);
    spade.cubicTo(15.5, 27.5, 13.0, 29.0, 10.0, 29.0);
    spade.cubicTo(6.0, 29.0, 2.5, 26.0, 2.5, 21.0);
    spade.cubicTo(2.5, 12.5, 15.0, 8.0, centreX, 2.0);
    spade.closeSubpath();
    return spade;
}

QPolygonF diamondShape()
{
    return {{centreX, 1.5}, {33.0, 18.5}, {centreX, 35.5}, {4.0, 18.5}};
}

}

QImage drawHeartTile(int scale)
{
    return drawTile(scale, [](QPainter& painter) {
        const QPainterPath heart = heartShape();
        QRadialGradient body(QPointF(12.0, 11.0), 27.0, QPointF(11.0, 9.0));
        body.setColorAt(0.0, QColor(0xe6, 0xb0, 0x80));
        body.setColorAt(0.35, QColor(0xa8, 0x5e, 0x2c));
        body.setColorAt(0.8, QColor(0x6b, 0x34, 0x14));
        body.setColorAt(1.0, QColor(0x4a, 0x22, 0x0c));
        painter.fillPath(heart, body);
        addSheen(painter, heart, {10.5, 8.5}, 5.0, 200);
        outline(painter, heart, QColor(0x3a, 0x1a, 0x08));
    });
}

QImage drawSpadeTile(int scale)
{
    return drawTile(scale, [](QPainter& painter) {
        const QPainterPath spade = spadeShape();
        // Diagonal bands, each running from a light to a dark shade of its colour.
        struct Band {
            QColor light, dark;
        };
        const Band bands[]{
            {QColor(0xb0, 0x6c, 0xe0), QColor(0x5a, 0x1e, 0x8c)}, // purple
            {QColor(0x7c, 0xdc, 0x6a), QColor(0x23, 0x80, 0x2a)}, // green
            {QColor(0xff, 0xb8, 0x4c), QColor(0xd2, 0x62, 0x0a)}, // orange
            {QColor(0xff, 0xa6, 0xcc), QColor(0xd8, 0x4a, 0x8e)}, // pink
        };
        const qreal bandWidth = 1.0 / std::size(bands);
        QLinearGradient banded(QPointF(10.0, 10.0), QPointF(31.0, 31.0));
        qreal bandStart = 0.0;
        for (const Band& band : bands) {
            banded.setColorAt(bandStart, band.light);
            // A hair's breadth before the next band, for a crisp edge between them.
            banded.setColorAt(bandStart + bandWidth - 0.001, band.dark);
            bandStart += bandWidth;
        }
        painter.fillPath(spade, banded);
        addSheen(painter, spade, {11.0, 15.0}, 10.0, 150);
        outline(painter, spade, QColor(0x2a, 0x12, 0x3c));
    });
}

QImage drawDiamondTile(int scale)
{
    return drawTile(scale, [](QPainter& painter) {
        const QPolygonF corners = diamondShape();
        const QPointF centre(centreX, 18.5);
        // Four facets, lit from the upper left like a cut stone.
        const QColor facets[]{QColor(0x5c, 0xa8, 0xff), QColor(0x1e, 0x62, 0xd8), QColor(0x0c, 0x34, 0x9a),
                              QColor(0x2a, 0x7c, 0xf0)};
        painter.setPen(Qt::NoPen);
        for (int i = 0; i < corners.size(); ++i) {
            painter.setBrush(facets[i]);
            painter.drawPolygon(QPolygonF{corners[i], corners[(i + 1) % corners.size()], centre});
        }
        QPainterPath diamond;
        diamond.addPolygon(corners);
        diamond.closeSubpath();

        // The gloss: a bright curved reflection across the upper half.
        QPainterPath gloss;
        gloss.moveTo(centreX, 2.5);
        gloss.lineTo(5.5, 18.5);
        gloss.cubicTo(12.0, 14.0, 20.0, 11.0, 29.5, 14.0);
        gloss.closeSubpath();
        QLinearGradient glossFill(QPointF(10.0, 6.0), QPointF(20.0, 17.0));
        glossFill.setColorAt(0.0, QColor(255, 255, 255, 235));
        glossFill.setColorAt(1.0, QColor(255, 255, 255, 40));
        painter.fillPath(gloss.intersected(diamond), glossFill);
        addSheen(painter, diamond, {13.0, 9.0}, 3.0, 255);
        outline(painter, diamond, QColor(0x08, 0x1e, 0x5c));
    });
}
