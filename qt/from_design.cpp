// Each kind of control becomes the Qt widget that draws it as designed: labels,
// push buttons, shapes, and picture boxes with the platform's sunken border.
// Widgets made later stand in front, so the design's front-to-back list is
// built from its back.
#include "from_design.h"

#include "bundled_fonts.h"
#include "command_button.h"
#include "shape.h"
#include "sharp_picture.h"

#include <QAccessible>
#include <QAccessibleWidget>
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

// Qt's role for each of the design's, where the design gives one.
QAccessible::Role qtRole(design::Role role)
{
    switch (role) {
    case design::Role::group:
        return QAccessible::Grouping;
    case design::Role::image:
        return QAccessible::Graphic;
    case design::Role::status:
        return QAccessible::StatusBar;
    case design::Role::timer:
        return QAccessible::Clock;
    case design::Role::dialog:
        return QAccessible::Dialog;
    case design::Role::none:
        break;
    }
    return QAccessible::NoRole;
}

// The widget's role for screen readers, which the factory below reports.
constexpr char spokenRole[] = "spokenRole";

// The role comes first: giving a name or a caption already has Qt make the
// widget's interface for screen readers, which keeps the role it was made with.
void giveRole(QWidget* widget, design::Role role)
{
    if (role != design::Role::none)
        widget->setProperty(spokenRole, int(qtRole(role)));
}

// A label's text, font, colours and frame.
QLabel* makeLabel(const design::Control& control, QWidget* parent)
{
    auto* label = new QLabel(parent);
    // Setting the text already makes the label's interface.
    giveRole(label, control.role);
    label->setText(toQt(control.text));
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

// A tile is called by its place and says its picture; a readout says its text,
// by its spoken name, if the design gives it one.
void giveSpokenWords(QWidget* widget, const design::Control& control)
{
    giveRole(widget, control.role);
    if (control.kind == design::Kind::tile) {
        widget->setAccessibleName(QString::fromStdString(design::tileSpokenName(*control.index)));
        widget->setAccessibleDescription(toQt(design::board.emptyTile));
    } else if (!control.spokenName.empty()) {
        widget->setAccessibleName(toQt(control.spokenName));
        if (control.kind == design::Kind::label)
            widget->setAccessibleDescription(toQt(control.text));
    }
}

// A widget given a role by the design reports it; names and descriptions stay the widget's.
QAccessibleInterface* designedRole(const QString&, QObject* object)
{
    const QVariant role = object->property(spokenRole);
    if (!object->isWidgetType() || !role.isValid())
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Role(role.toInt()));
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
        return frame;
    }
    case design::Kind::tile: {
        auto* tile = new QLabel(parent);
        makePictureBox(tile);
        tile->setAlignment(Qt::AlignCenter);
        tile->setMouseTracking(true);
        return tile;
    }
    case design::Kind::pictureHolder: {
        auto* holder = new QLabel(parent);
        holder->setPixmap(sharpPicture(picturePath(control.pictureFile), parent->devicePixelRatioF()));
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
    static const bool rolesReported = (QAccessible::installFactory(designedRole), true);
    Q_UNUSED(rolesReported);
    giveRole(window, design.role);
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
        giveSpokenWords(widget, control);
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
