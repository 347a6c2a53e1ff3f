// Shapes keep the platform's thin outline in the window-text colour, drawn
// just inside their bounds.
#include "shape.h"

#include <QPainter>

Shape::Shape(Kind kind, const QRect& geometry, QWidget* parent)
    : QWidget(parent), kind(kind)
{
    setGeometry(geometry);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Shape::setFill(std::optional<QColor> colour)
{
    fillColour = colour;
    // Only a filled rectangle paints its whole area; a circle leaves its corners to the parent, so
    // Qt must still draw what lies behind.
    setAttribute(Qt::WA_OpaquePaintEvent, colour && kind == Kind::rectangle);
    update();
}

void Shape::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.setBrush(fillColour ? QBrush(*fillColour) : QBrush(Qt::NoBrush));
    // A one-pixel pen makes drawRect cover one pixel more each way: for a width of 10, a 9-wide
    // rectangle paints columns 0 to 9.
    const QRect outline = rect().adjusted(0, 0, -1, -1);
    if (kind == Kind::circle) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.drawEllipse(QRectF(outline).adjusted(0.5, 0.5, -0.5, -0.5));
    } else {
        painter.drawRect(outline);
    }
}
