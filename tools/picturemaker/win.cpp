// The "You Win" picture: a drawn portrait of a smiling young woman over blue
// waves, with a word of praise, a dare to play again and congratulations.
#include "canvas.h"
#include "pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

namespace {

constexpr QSize winSize{400, 261};

// The portrait stands right of centre, leaving the lower left for the
// congratulations; it is drawn in coordinates whose origin is between the eyes.
constexpr QPointF eyesCentre{288, 116};

constexpr QColor skinColour{0xf8, 0xd5, 0xbb};
constexpr QColor skinShade{0xe2, 0xa8, 0x88};
constexpr QColor hairColour{0x8a, 0x44, 0x1c};
constexpr QColor hairDark{0x4a, 0x20, 0x0c};
constexpr QColor hairShine{0xc8, 0x7a, 0x3e};
constexpr QColor dressColour{0xf2, 0x5c, 0x78};
constexpr QColor dressShade{0xb8, 0x2e, 0x52};
constexpr QColor ink{0x3a, 0x1c, 0x10}; // lines of the eyes and brows
constexpr QColor irisColour{0x3e, 0x8a, 0x5a};
constexpr QColor lipColour{0xd8, 0x40, 0x58};
constexpr QColor mouthColour{0x7a, 0x16, 0x26};

constexpr qreal eyeSize = 1.15; // larger than life, as drawn faces are
constexpr QColor gold{0xf0, 0xc0, 0x40};
constexpr QColor flower{0xff, 0xf0, 0x80};
constexpr QColor flowerHeart{0xf0, 0x8a, 0x20};
constexpr QColor pendantColour{0x2a, 0x7c, 0xf0};

constexpr QColor waveLight{0x7c, 0xc4, 0xff};
constexpr QColor waveDark{0x12, 0x3c, 0x9c};
constexpr int waveRows = 13;
constexpr qreal waveSpacing = 22;
constexpr qreal waveAmplitude = 6;
constexpr qreal waveLength = 90;

constexpr QPointF congratulationsBaseline{10, 246};
constexpr QColor lettering{0xff, 0xe8, 0x6a};
constexpr QColor letteringOutline{0x0e, 0x22, 0x5a};

// A path symmetric about x = 0: `rightHalf` runs from the top of the axis down
// the right side back to the axis; its mirror image closes the shape.
QPainterPath mirrored(const QPainterPath& rightHalf)
{
    QPainterPath leftHalf = QTransform::fromScale(-1, 1).map(rightHalf).toReversed();
    QPainterPath whole = rightHalf;
    whole.connectPath(leftHalf);
    whole.closeSubpath();
    return whole;
}

void drawWaves(QPainter& painter)
{
    const qreal width = winSize.width();
    for (int row = -1; row < waveRows; ++row) {
        const qreal baseY = row * waveSpacing;
        // Each row shifts its wave a little, so the crests drift diagonally.
        const qreal phase = row * 0.9;
        QPainterPath crest;
        for (qreal x = 0; x <= width; x += 2) {
            const qreal angle = 2 * std::numbers::pi * x / waveLength + phase;
            const QPointF point(x, baseY + waveAmplitude * std::sin(angle));
            if (x == 0)
                crest.moveTo(point);
            else
                crest.lineTo(point);
        }
        QPainterPath band = crest;
        band.lineTo(width, winSize.height());
        band.lineTo(0, winSize.height());
        band.closeSubpath();
        const double depth = double(row + 1) / waveRows;
        // Alternate rows are a shade apart so the bands read as separate waves.
        const QColor colour = mixColours(waveLight, waveDark, depth * 0.8 + (row % 2 == 0 ? 0.0 : 0.12));
        painter.fillPath(band, colour);
        painter.strokePath(crest, QPen(QColor(255, 255, 255, 90), 1.5));
    }
}

QPainterPath bodyShape()
{
    QPainterPath right;
    right.moveTo(0, 72);
    right.lineTo(15, 72);
    right.cubicTo(40, 84, 84, 82, 104, 100);
    right.cubicTo(118, 112, 124, 130, 126, 146);
    right.lineTo(0, 146);
    return mirrored(right);
}

// The dress: the body below a scooped neckline.
QPainterPath dressShape()
{
    QPainterPath right;
    right.moveTo(0, 114);
    right.cubicTo(30, 112, 50, 96, 58, 80);
    right.lineTo(140, 80);
    right.lineTo(140, 150);
    right.lineTo(0, 150);
    return mirrored(right).intersected(bodyShape());
}

QPainterPath neckShape()
{
    QPainterPath right;
    right.moveTo(0, 30);
    right.lineTo(14, 30);
    right.cubicTo(14, 55, 15, 70, 19, 80);
    right.lineTo(0, 84);
    return mirrored(right);
}

QPainterPath faceShape()
{
    QPainterPath right;
    right.moveTo(0, -40);
    right.cubicTo(24, -40, 38, -24, 38, -2);
    right.cubicTo(38, 24, 24, 50, 0, 58);
    return mirrored(right);
}

QPainterPath backHairShape()
{
    QPainterPath right;
    right.moveTo(0, -64);
    right.cubicTo(40, -64, 62, -34, 58, 4);
    right.cubicTo(56, 40, 66, 70, 58, 100);
    right.lineTo(0, 100);
    return mirrored(right);
}

// The fringe, swept to one side in pointed locks, and a lock falling to each
// shoulder.
QPainterPath frontHairShape()
{
    QPainterPath hair;
    hair.moveTo(-44, 12);
    hair.cubicTo(-50, -30, -30, -62, 2, -62);
    hair.cubicTo(34, -62, 52, -36, 46, 8);
    // The fringe's lower edge, from the right temple to the left.
    hair.cubicTo(44, -6, 40, -12, 30, -16);
    hair.cubicTo(30, -20, 26, -24, 20, -26);
    hair.cubicTo(16, -18, 8, -16, -2, -18);
    hair.cubicTo(-4, -22, -8, -26, -14, -28);
    hair.cubicTo(-18, -22, -24, -20, -30, -18);
    hair.cubicTo(-36, -10, -40, 0, -44, 12);
    hair.closeSubpath();

    QPainterPath rightLock;
    rightLock.moveTo(34, -28);
    rightLock.cubicTo(50, -20, 52, 10, 48, 30);
    rightLock.cubicTo(44, 52, 58, 72, 52, 96);
    rightLock.cubicTo(44, 80, 36, 62, 36, 40);
    rightLock.cubicTo(36, 20, 40, 0, 34, -28);
    rightLock.closeSubpath();
    const QPainterPath leftLock = QTransform::fromScale(-1, 1).map(rightLock);
    return hair.united(rightLock).united(leftLock);
}

QBrush hairBrush()
{
    QLinearGradient gradient(QPointF(-40, -64), QPointF(40, 100));
    gradient.setColorAt(0.0, hairColour);
    gradient.setColorAt(1.0, hairDark);
    return gradient;
}

// A few lighter strands give the hair some flow.
void drawHairStrands(QPainter& painter)
{
    const QPen strand(QColor(hairShine.red(), hairShine.green(), hairShine.blue(), 150), 1.6, Qt::SolidLine,
                      Qt::RoundCap);
    painter.setPen(strand);
    painter.setBrush(Qt::NoBrush);
    QPainterPath strands;
    // Down the fringe towards its points, then down the locks.
    strands.moveTo(6, -58);
    strands.cubicTo(2, -46, -6, -36, -13, -30);
    strands.moveTo(18, -57);
    strands.cubicTo(16, -44, 10, -30, 0, -21);
    strands.moveTo(30, -52);
    strands.cubicTo(34, -40, 32, -28, 24, -24);
    strands.moveTo(42, 0);
    strands.cubicTo(44, 30, 46, 60, 50, 84);
    strands.moveTo(-42, 0);
    strands.cubicTo(-44, 30, -46, 60, -50, 84);
    painter.drawPath(strands);
}

void drawEye(QPainter& painter, qreal centreX)
{
    // Drawn for the right eye; the left one is its mirror image.
    const qreal side = centreX < 0 ? -1 : 1;
    painter.save();
    painter.translate(centreX, 0);
    painter.scale(side * eyeSize, eyeSize);

    QPainterPath eye;
    eye.moveTo(-9, 1);
    eye.cubicTo(-5, -6, 5, -7, 10, -1);
    eye.cubicTo(6, 4, -4, 5, -9, 1);
    painter.fillPath(eye, Qt::white);
    painter.save();
    painter.setClipPath(eye);
    QRadialGradient iris(QPointF(0, 0), 5.5);
    iris.setColorAt(0.0, irisColour.lighter(140));
    iris.setColorAt(0.8, irisColour);
    iris.setColorAt(1.0, irisColour.darker(180));
    painter.setPen(Qt::NoPen);
    painter.setBrush(iris);
    painter.drawEllipse(QPointF(0, -0.5), 5.5, 5.5);
    painter.setBrush(ink);
    painter.drawEllipse(QPointF(0, -0.5), 2.5, 2.5);
    painter.restore();
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    // Undoes the mirroring, so both eyes catch the light on the same side.
    painter.drawEllipse(QPointF(-1.8 * side, -2.4), 1.4, 1.4);

    // The upper lid, thickest at the outer corner where it flicks into a lash.
    QPainterPath lid;
    lid.moveTo(-9, 1);
    lid.cubicTo(-5, -6, 5, -7, 10, -1);
    lid.lineTo(13, -4);
    painter.strokePath(lid, QPen(ink, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath brow;
    brow.moveTo(-9, -11);
    brow.quadTo(2, -17, 12, -11);
    painter.strokePath(brow, QPen(hairDark, 2.2, Qt::SolidLine, Qt::RoundCap));
    painter.restore();
}

void drawMouth(QPainter& painter)
{
    QPainterPath mouth;
    mouth.moveTo(-14, 31);
    mouth.cubicTo(-6, 34, 6, 34, 14, 31);
    mouth.cubicTo(9, 44, -9, 44, -14, 31);
    painter.fillPath(mouth, mouthColour);
    painter.save();
    painter.setClipPath(mouth);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(QRectF(-11, 30, 22, 6), 2, 2);
    painter.setBrush(QColor(0xe8, 0x70, 0x80));
    painter.drawEllipse(QPointF(0, 44), 8, 5);
    painter.restore();
    painter.strokePath(mouth, QPen(lipColour, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

void drawFace(QPainter& painter)
{
    const QPainterPath face = faceShape();
    QRadialGradient skin(QPointF(-8, -6), 60);
    skin.setColorAt(0.0, skinColour.lighter(104));
    skin.setColorAt(0.7, skinColour);
    skin.setColorAt(1.0, skinShade);
    painter.fillPath(face, skin);

    for (const qreal cheekX : {-24.0, 24.0}) {
        QRadialGradient blush(QPointF(cheekX, 20), 10);
        blush.setColorAt(0.0, QColor(0xf2, 0x7a, 0x8a, 110));
        blush.setColorAt(1.0, QColor(0xf2, 0x7a, 0x8a, 0));
        painter.fillPath(face, blush);
    }
    drawEye(painter, -16);
    drawEye(painter, 16);

    QPainterPath nose;
    nose.moveTo(1, 8);
    nose.quadTo(6, 19, 1, 21);
    painter.strokePath(nose, QPen(skinShade.darker(115), 1.4, Qt::SolidLine, Qt::RoundCap));
    drawMouth(painter);
}

// A thin chain with a blue diamond, like the game's third tile.
void drawNecklace(QPainter& painter)
{
    QPainterPath chain;
    chain.moveTo(-17, 74);
    chain.cubicTo(-12, 90, 12, 90, 17, 74);
    painter.strokePath(chain, QPen(gold, 1.0));
    const QPolygonF pendant{{0, 86}, {4, 91}, {0, 97}, {-4, 91}};
    painter.setPen(QPen(gold.darker(140), 0.8));
    painter.setBrush(pendantColour);
    painter.drawPolygon(pendant);
}

void drawHairFlower(QPainter& painter, QPointF centre)
{
    constexpr int petals = 5;
    painter.save();
    painter.translate(centre);
    painter.setPen(QPen(flowerHeart.darker(130), 0.8));
    painter.setBrush(flower);
    for (int petal = 0; petal < petals; ++petal) {
        painter.drawEllipse(QPointF(0, -5), 3.6, 5.0);
        painter.rotate(360.0 / petals);
    }
    painter.setBrush(flowerHeart);
    painter.drawEllipse(QPointF(0, 0), 2.6, 2.6);
    painter.restore();
}

void drawPortrait(QPainter& painter)
{
    painter.save();
    painter.translate(eyesCentre);
    painter.fillPath(backHairShape(), hairBrush());

    QLinearGradient skinDown(QPointF(0, 30), QPointF(0, 146));
    skinDown.setColorAt(0.0, skinShade);
    skinDown.setColorAt(0.4, skinColour);
    painter.fillPath(bodyShape(), skinDown);
    painter.fillPath(neckShape(), skinDown);

    QLinearGradient dress(QPointF(-100, 80), QPointF(100, 146));
    dress.setColorAt(0.0, dressColour);
    dress.setColorAt(1.0, dressShade);
    painter.fillPath(dressShape(), dress);

    drawNecklace(painter);

    drawFace(painter);
    painter.fillPath(frontHairShape(), hairBrush());
    drawHairStrands(painter);
    drawHairFlower(painter, {-36, -40});
    painter.restore();
}

// Four-pointed twinkles that make the empty sea festive.
void drawSparkles(QPainter& painter)
{
    struct Sparkle {
        QPointF centre;
        qreal radius;
    };
    constexpr Sparkle sparkles[]{{{34, 96}, 7},   {{150, 84}, 5}, {{96, 128}, 9},
                                 {{182, 160}, 6}, {{40, 176}, 5}, {{214, 64}, 4}};
    for (const Sparkle& sparkle : sparkles) {
        const QPointF c = sparkle.centre;
        const qreal r = sparkle.radius;
        // The waist is narrow so the points look sharp.
        const qreal waist = r * 0.18;
        QPainterPath star;
        star.moveTo(c.x(), c.y() - r);
        star.quadTo(c.x() + waist, c.y() - waist, c.x() + r, c.y());
        star.quadTo(c.x() + waist, c.y() + waist, c.x(), c.y() + r);
        star.quadTo(c.x() - waist, c.y() + waist, c.x() - r, c.y());
        star.quadTo(c.x() - waist, c.y() - waist, c.x(), c.y() - r);
        painter.fillPath(star, QColor(255, 252, 220, 230));
    }
}

void drawLettering(QPainter& painter, const QFont& font, const QString& text, QPointF baselineCentre)
{
    drawOutlined(painter, centredText(font, text, baselineCentre), lettering, letteringOutline, 2.0);
}

}

QImage drawWin(int scale)
{
    QImage canvas = makeCanvas(winSize, scale, waveLight);
    QPainter painter;
    beginSmoothPainting(painter, canvas);
    drawWaves(painter);
    drawSparkles(painter);
    drawPortrait(painter);

    const QFont saying = pictureFont(FontFace::SerifBoldItalic, 19);
    drawLettering(painter, saying, QStringLiteral("What a logic"), {90, 28});
    drawLettering(painter, saying, QStringLiteral("you have!"), {90, 50});
    const QFont dare = pictureFont(FontFace::SerifBoldItalic, 16);
    drawLettering(painter, dare, QStringLiteral("Try again..."), {300, 22});
    drawLettering(painter, dare, QStringLiteral("bet your luck won't last!"), {300, 41});
    QPainterPath congratulations;
    congratulations.addText(congratulationsBaseline, pictureFont(FontFace::SerifBoldItalic, 27),
                            QStringLiteral("Congratulations!"));
    drawOutlined(painter, congratulations, lettering, letteringOutline, 2.5);
    painter.end();
    return canvas;
}
