// Each kind of control becomes the Qt widget that draws it as designed: labels,
// push buttons, shapes, and picture boxes with the platform's sunken border.
// Widgets made later stand in front, so the design's front-to-back list is
// built from its back.
#include "from_design.h"

#include "bundled_fonts.h"
#include "command_button.h"
#include "shape.h"
#include "sharp_picture.h"

#include <QFrame>
#include <QLabel>

#include <ranges>

namespace {

void setColour(QWidget* widget, QPalette::ColorRole role, const std::optional<design::Colour>& colour)
{
    if (!colour)
        return;
    QPalette palette = widget->palette();
    palette.setColor(role, toQt(*colour));
    widget->setPalette(palette);
}

// A label's text; screen readers hear the label by its spoken name, if the
// design gives it one, and what it shows as its description.
QLabel* makeLabel(const design::Control& control, QWidget* parent)
{
    auto* label = new QLabel(toQt(control.text), parent);
    if (control.font)
        label->setFont(toQt(*control.font));
    setColour(label, QPalette::WindowText, control.colours.text);
    setColour(label, QPalette::Window, control.colours.background);
    label->setAutoFillBackground(control.colours.background.has_value());
    if (control.align == design::Align::centre)
        label->setAlignment(Qt::AlignCenter);
    if (control.frame == design::Frame::single) {
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setLineWidth(1);
    }
    if (!control.spokenName.empty()) {
        label->setAccessibleName(toQt(control.spokenName));
        label->setAccessibleDescription(label->text());
    }
    return label;
}

Shape* makeShape(const design::Control& control, Shape::Kind kind, QWidget* parent)
{
    auto* shape = new Shape(kind, toQt(control.rect), parent);
    if (control.colours.fill)
        shape->setFill(toQt(*control.colours.fill));
    return shape;
}

// The board frame and the tiles keep the platform's picture-box look: a
// sunken two-pixel border around the system's face colour.
void makePictureBox(QFrame* box)
{
    box->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    QPalette face = box->palette();
    face.setColor(QPalette::Window, face.color(QPalette::Button));
    box->setPalette(face);
    box->setAutoFillBackground(true);
    box->setFocusPolicy(Qt::StrongFocus);
}

// A fixed single border with a title bar, a minimize box and no maximize box.
constexpr Qt::WindowFlags framedWindow = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                         | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                                         | Qt::WindowCloseButtonHint;

QWidget* makeControl(const design::Control& control, QWidget* parent)
{
    switch (control.kind) {
    case design::Kind::label:
        return makeLabel(control, parent);
    case design::Kind::button: {
        auto* button = new CommandButton(toQt(control.text), parent);
        button->setToolTip(toQt(control.toolTip));
        return button;
    }
    case design::Kind::rectangleShape:
    case design::Kind::rowBar:
    case design::Kind::columnBar:
        return makeShape(control, Shape::Kind::rectangle, parent);
    case design::Kind::circleShape:
        return makeShape(control, Shape::Kind::circle, parent);
    case design::Kind::boardFrame: {
        auto* frame = new QFrame(parent);
        makePictureBox(frame);
        frame->setAccessibleName(toQt(control.spokenName));
        return frame;
    }
    case design::Kind::tile: {
        auto* tile = new QLabel(parent);
        makePictureBox(tile);
        tile->setAlignment(Qt::AlignCenter);
        tile->setMouseTracking(true);
        tile->setAccessibleName(QString::fromStdString(design::tileSpokenName(*control.index)));
        tile->setAccessibleDescription(toQt(design::board.emptyTile));
        return tile;
    }
    case design::Kind::pictureHolder: {
        auto* holder = new QLabel(parent);
        holder->setPixmap(sharpPicture(picturePath(control.picture), parent->devicePixelRatioF()));
        holder->setAccessibleName(toQt(control.spokenName));
        return holder;
    }
    }
    return nullptr;
}

}

QRect toQt(const design::Rect& rect)
{
    return {rect.x, rect.y, rect.width, rect.height};
}

QSize toQt(const design::Size& size)
{
    return {size.width, size.height};
}

QColor toQt(design::Colour colour)
{
    return QColor::fromRgb(colour);
}

QString toQt(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

QFont toQt(const design::Font& font)
{
    return liberationSans(font.pixelSize, font.bold);
}

QString objectNameOf(const design::Control& control)
{
    return QString::fromStdString(design::objectName(control));
}

QString picturePath(std::string_view picture)
{
    return ":/pictures/" + toQt(picture);
}

void buildWindow(const design::Window& design, QWidget* window)
{
    window->setObjectName(toQt(design.name));
    window->setWindowTitle(toQt(design.caption));
    // A window the task bar leaves out is a tool window.
    const Qt::WindowFlags frameless = (design.inTaskBar ? Qt::Window : Qt::Tool) | Qt::FramelessWindowHint;
    window->setWindowFlags(design.framed ? framedWindow : frameless);
    window->setFixedSize(toQt(design.clientSize));
    window->setFont(toQt(design.font));
    if (!design.spokenDescription.empty())
        window->setAccessibleDescription(toQt(design.spokenDescription));
    QWidget* board = nullptr;
    for (const design::Control& control : design.controls | std::views::reverse) {
        QWidget* parent = control.parent == design::Parent::board ? board : window;
        QWidget* widget = makeControl(control, parent);
        widget->setObjectName(objectNameOf(control));
        widget->setGeometry(toQt(control.rect));
        if (control.sizesToText)
            widget->resize(widget->sizeHint().expandedTo(widget->size()));
        if (!control.visible)
            widget->hide();
        // Children of the frame are placed and clipped within its inside, not over its border.
        if (control.kind == design::Kind::boardFrame) {
            board = new QWidget(widget);
            board->setGeometry(static_cast<QFrame*>(widget)->contentsRect());
            Q_ASSERT(board->x() == design::board.frameBorder && board->y() == design::board.frameBorder);
        }
    }
}
