// The "About" picture: the title and the credits on a violet field inside a
// jagged white frame.
#include "canvas.h"
#include "identity.h"
#include "pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace {

constexpr QSize aboutSize{300, 250};

// The field's straight edges sit this far in; its teeth reach out from them.
constexpr qreal fieldInset = 15;
constexpr qreal toothDepth = 7;
constexpr qreal toothPitch = 12; // about; each side fits a whole number of teeth
// A thin rule near the picture's edge marks the outside of the white frame.
constexpr qreal frameRuleInset = 3.5;

constexpr QColor violetLight{0x8e, 0x52, 0xd6};
constexpr QColor violetDark{0x44, 0x16, 0x7e};
constexpr QColor frameShadow{0x2a, 0x0c, 0x50, 70};
constexpr QColor titleTop{0xff, 0xf4, 0xb8};
constexpr QColor titleBottom{0xf0, 0xa8, 0x28};
constexpr QColor titleOutline{0x2a, 0x08, 0x4c};
constexpr QColor credit{0xff, 0xff, 0xff};
constexpr QColor address{0xff, 0xe8, 0x8a};

constexpr qreal centreX = aboutSize.width() / 2.0;

// Appends the points of one side of the field, from `from` towards `to`
// (excluding `to`, which starts the next side), every other point pushed out
// by toothDepth along `outward`.
void appendTeeth(QPolygonF& outline, QPointF from, QPointF to, QPointF outward)
{
    const QPointF along = to - from;
    const qreal length = std::max(std::abs(along.x()), std::abs(along.y()));
    const int teeth = std::max(1, qRound(length / toothPitch));
    for (int i = 0; i < 2 * teeth; ++i) {
        const QPointF onEdge = from + along * (i / (2.0 * teeth));
        outline << (i % 2 == 0 ? onEdge : onEdge + outward * toothDepth);
    }
}

QPolygonF jaggedField()
{
    const QRectF field = QRectF(QPointF(0, 0), aboutSize).adjusted(fieldInset, fieldInset, -fieldInset, -fieldInset);
    QPolygonF outline;
    appendTeeth(outline, field.topLeft(), field.topRight(), {0, -1});
    appendTeeth(outline, field.topRight(), field.bottomRight(), {1, 0});
    appendTeeth(outline, field.bottomRight(), field.bottomLeft(), {0, 1});
    appendTeeth(outline, field.bottomLeft(), field.topLeft(), {-1, 0});
    return outline;
}

void drawField(QPainter& painter)
{
    QPainterPath field;
    field.addPolygon(jaggedField());
    field.closeSubpath();
    painter.setPen(QPen(violetDark, 1.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(
        QRectF(QPointF(0, 0), aboutSize).adjusted(frameRuleInset, frameRuleInset, -frameRuleInset, -frameRuleInset));
    // A soft shadow on the white frame makes the field look set into it.
    painter.fillPath(field.translated(1.5, 2), frameShadow);
    QRadialGradient violet(QPointF(centreX, 90), aboutSize.width() * 0.75);
    violet.setColorAt(0.0, violetLight);
    violet.setColorAt(1.0, violetDark);
    painter.fillPath(field, violet);
}

void drawTitle(QPainter& painter)
{
    const QPainterPath title =
        centredText(pictureFont(FontFace::SerifBold, 48), QString(programName), {centreX, 70});
    painter.fillPath(title.translated(2, 3), QColor(0x1a, 0x04, 0x30, 140));
    QLinearGradient gold(QPointF(0, 36), QPointF(0, 70));
    gold.setColorAt(0.0, titleTop);
    gold.setColorAt(1.0, titleBottom);
    drawOutlined(painter, title, gold, titleOutline, 1.5);
}

// A thin rule with a small diamond in its middle, between title and credits.
void drawDivider(QPainter& painter, qreal y)
{
    painter.setPen(QPen(address, 1.0));
    painter.drawLine(QPointF(centreX - 70, y), QPointF(centreX - 8, y));
    painter.drawLine(QPointF(centreX + 8, y), QPointF(centreX + 70, y));
    painter.setBrush(address);
    painter.drawPolygon(QPolygonF{{centreX, y - 4}, {centreX + 4, y}, {centreX, y + 4}, {centreX - 4, y}});
}

void drawCredits(QPainter& painter)
{
    struct Line {
        FontFace face;
        int size;
        QColor colour;
        qreal baseline;
        QString text;
    };
    const Line lines[]{
        {FontFace::SansBold, 18, credit, 110, maker},
        {FontFace::SansRegular, 14, credit, 132, QStringLiteral("Written by %1").arg(maker)},
        {FontFace::SansRegular, 14, credit, 153, QStringLiteral("Thanks to everyone who played")},
        {FontFace::SansItalic, 14, credit, 174, QStringLiteral("God bless you all")},
        {FontFace::SansBold, 13, address, 202, makerWeb},
        {FontFace::SansBold, 13, address, 220, makerMail},
    };
    for (const Line& line : lines) {
        const QPainterPath text = centredText(pictureFont(line.face, line.size), line.text, {centreX, line.baseline});
        painter.fillPath(text.translated(1, 1), violetDark.darker(150));
        painter.fillPath(text, line.colour);
    }
}

}

QImage drawAbout(int scale)
{
    QImage canvas = makeCanvas(aboutSize, scale, Qt::white);
    QPainter painter;
    beginSmoothPainting(painter, canvas);
    drawField(painter);
    drawTitle(painter);
    drawDivider(painter, 84);
    drawCredits(painter);
    painter.end();
    return canvas;
}
