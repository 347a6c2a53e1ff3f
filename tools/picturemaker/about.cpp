// The "About" picture: the title and the credits on a violet field inside a
// jagged white frame.
#include "canvas.h"
#include "pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace {

constexpr QSize kAboutSize{300, 250};

// The field's straight edges sit this far in; its teeth reach out from them.
constexpr qreal kFieldInset = 15;
constexpr qreal kToothDepth = 7;
constexpr qreal kToothPitch = 12; // about; each side fits a whole number of teeth
// A thin rule near the picture's edge marks the outside of the white frame.
constexpr qreal kFrameRuleInset = 3.5;

constexpr QColor kVioletLight{0x8e, 0x52, 0xd6};
constexpr QColor kVioletDark{0x44, 0x16, 0x7e};
constexpr QColor kFrameShadow{0x2a, 0x0c, 0x50, 70};
constexpr QColor kTitleTop{0xff, 0xf4, 0xb8};
constexpr QColor kTitleBottom{0xf0, 0xa8, 0x28};
constexpr QColor kTitleOutline{0x2a, 0x08, 0x4c};
constexpr QColor kCredit{0xff, 0xff, 0xff};
constexpr QColor kAddress{0xff, 0xe8, 0x8a};

constexpr qreal kCentreX = kAboutSize.width() / 2.0;

// Appends the points of one side of the field, from `from` towards `to`
// (excluding `to`, which starts the next side), every other point pushed out
// by kToothDepth along `outward`.
void appendTeeth(QPolygonF &outline, QPointF from, QPointF to, QPointF outward)
{
    const QPointF along = to - from;
    const qreal length = std::max(std::abs(along.x()), std::abs(along.y()));
    const int teeth = std::max(1, qRound(length / kToothPitch));
    for (int i = 0; i < 2 * teeth; ++i) {
        const QPointF onEdge = from + along * (i / (2.0 * teeth));
        outline << (i % 2 == 0 ? onEdge : onEdge + outward * kToothDepth);
    }
}

QPolygonF jaggedField()
{
    const QRectF field = QRectF(QPointF(0, 0), kAboutSize)
                             .adjusted(kFieldInset, kFieldInset, -kFieldInset, -kFieldInset);
    QPolygonF outline;
    appendTeeth(outline, field.topLeft(), field.topRight(), {0, -1});
    appendTeeth(outline, field.topRight(), field.bottomRight(), {1, 0});
    appendTeeth(outline, field.bottomRight(), field.bottomLeft(), {0, 1});
    appendTeeth(outline, field.bottomLeft(), field.topLeft(), {-1, 0});
    return outline;
}

void drawField(QPainter &painter)
{
    QPainterPath field;
    field.addPolygon(jaggedField());
    field.closeSubpath();
    painter.setPen(QPen(kVioletDark, 1.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(QPointF(0, 0), kAboutSize)
                         .adjusted(kFrameRuleInset, kFrameRuleInset, -kFrameRuleInset,
                                   -kFrameRuleInset));
    // A soft shadow on the white frame makes the field look set into it.
    painter.fillPath(field.translated(1.5, 2), kFrameShadow);
    QRadialGradient violet(QPointF(kCentreX, 90), kAboutSize.width() * 0.75);
    violet.setColorAt(0.0, kVioletLight);
    violet.setColorAt(1.0, kVioletDark);
    painter.fillPath(field, violet);
}

void drawTitle(QPainter &painter)
{
    const QPainterPath title =
        centredText(pictureFont(FontFace::SerifBold, 48), QStringLiteral("Quandrel"),
                    {kCentreX, 70});
    painter.fillPath(title.translated(2, 3), QColor(0x1a, 0x04, 0x30, 140));
    QLinearGradient gold(QPointF(0, 36), QPointF(0, 70));
    gold.setColorAt(0.0, kTitleTop);
    gold.setColorAt(1.0, kTitleBottom);
    drawOutlined(painter, title, gold, kTitleOutline, 1.5);
}

// A thin rule with a small diamond in its middle, between title and credits.
void drawDivider(QPainter &painter, qreal y)
{
    painter.setPen(QPen(kAddress, 1.0));
    painter.drawLine(QPointF(kCentreX - 70, y), QPointF(kCentreX - 8, y));
    painter.drawLine(QPointF(kCentreX + 8, y), QPointF(kCentreX + 70, y));
    painter.setBrush(kAddress);
    painter.drawPolygon(QPolygonF{{kCentreX, y - 4}, {kCentreX + 4, y}, {kCentreX, y + 4},
                                  {kCentreX - 4, y}});
}

void drawCredits(QPainter &painter)
{
    struct Line
    {
        FontFace face;
        int size;
        QColor colour;
        qreal baseline;
        const char *text;
    };
    constexpr Line kLines[]{
        {FontFace::SansBold, 18, kCredit, 110, "Torvane"},
        {FontFace::SansRegular, 14, kCredit, 132, "Written by Torvane"},
        {FontFace::SansRegular, 14, kCredit, 153, "Thanks to everyone who played"},
        {FontFace::SansItalic, 14, kCredit, 174, "God bless you all"},
        {FontFace::SansBold, 13, kAddress, 202, "www.torvane.example"},
        {FontFace::SansBold, 13, kAddress, 220, "torvane@example.com"},
    };
    for (const Line &line : kLines) {
        const QPainterPath text = centredText(pictureFont(line.face, line.size),
                                              QString::fromLatin1(line.text),
                                              {kCentreX, line.baseline});
        painter.fillPath(text.translated(1, 1), kVioletDark.darker(150));
        painter.fillPath(text, line.colour);
    }
}

} // namespace

QImage drawAbout(int scale)
{
    QImage canvas = makeCanvas(kAboutSize, scale, Qt::white);
    QPainter painter;
    beginSmoothPainting(painter, canvas);
    drawField(painter);
    drawTitle(painter);
    drawDivider(painter, 84);
    drawCredits(painter);
    painter.end();
    return canvas;
}
