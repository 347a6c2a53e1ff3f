// The main window's controls are built from the design (from_design.cpp); the
// tiles report the pointer and the buttons that go down over them, the command
// buttons their clicks, and the timer its wake-ups, all to the controller.
#include "form1.h"

#include "from_design.h"
#include "shape.h"
#include "sharp_picture.h"
#include "window_place.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

#include <optional>

namespace {

bool isBar(const design::Control& control)
{
    return control.kind == design::Kind::rowBar || control.kind == design::Kind::columnBar;
}

std::optional<Button> buttonOf(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton:
        return Button::left;
    case Qt::RightButton:
        return Button::right;
    case Qt::MiddleButton:
        return Button::middle;
    default:
        return std::nullopt;
    }
}

}

Form1::Form1(RandomSource& random, SteadyTime& time)
    : controller(*this, random, time)
{
    buildWindow(design::Form1, this);
    setWindowIcon(sunIcon());
    setAttribute(Qt::WA_OpaquePaintEvent);
    background = sharpPicture(picturePath(design::Form1.background), devicePixelRatioF());

    findControls();
    deliverEvents();
    confineBarsToMargins();
    setFocusOrder();
    centreOnScreen();
    controller.start();
}

// A picture window still open when the main window goes, as in a test, goes with it.
Form1::~Form1()
{
    for (const QPointer<PictureWindow>& window : std::as_const(pictureWindows))
        delete window;
}

void Form1::findControls()
{
    for (const design::Control& control : design::Form1.controls) {
        auto* found = findChild<QWidget*>(objectNameOf(control));
        Q_ASSERT(found);
        widgets.insert(&control, found);
        designs.insert(found, &control);
    }
}

template <class Widget>
Widget* Form1::widget(const design::Control& control) const
{
    return static_cast<Widget*>(widgets.value(&control));
}

// The timer wakes once at the delay the controller asks for, and never early,
// so that a wake-up finds its tick due.
void Form1::deliverEvents()
{
    for (const design::Control& control : design::Form1.controls) {
        if (control.kind == design::Kind::tile || control.kind == design::Kind::boardFrame)
            widget(control)->installEventFilter(this);
        if (control.kind == design::Kind::button)
            connect(widget<QPushButton>(control), &QPushButton::clicked, this,
                    [this, &control] { controller.click(control); });
    }
    Timer1.setObjectName(toQt(design::tickTimer.name));
    Timer1.setSingleShot(true);
    Timer1.setTimerType(Qt::PreciseTimer);
    connect(&Timer1, &QTimer::timeout, this, [this] { controller.tick(); });
}

// The tiles always cover the bars behind them, so a bar is clipped to what shows
// around the tiles: showing or hiding it then repaints those margins, not the tiles.
void Form1::confineBarsToMargins()
{
    for (const design::Control& bar : design::Form1.controls) {
        if (!isBar(bar))
            continue;
        QWidget* barWidget = widget(bar);
        QRegion margins(barWidget->rect());
        for (const design::Control& tile : design::Form1.controls)
            if (tile.kind == design::Kind::tile)
                margins -= widget(tile)->geometry().translated(-barWidget->pos());
        barWidget->setMask(margins);
    }
}

void Form1::setFocusOrder()
{
    QWidget* previous = nullptr;
    for (const design::Control* control : design::inFocusOrder(design::Form1)) {
        QWidget* next = widget(*control);
        if (previous)
            setTabOrder(previous, next);
        else
            next->setFocus();
        previous = next;
    }
}

// Window managers on X11 place new windows where they like; the game opens where the design says.
void Form1::centreOnScreen()
{
    const design::Point place = openingPlace(design::Form1, {}, screenArea());
    move(place.x, place.y);
}

void Form1::paintEvent(QPaintEvent*)
{
    QPainter(this).drawPixmap(0, 0, background);
}

// Tiles report the pointer moving over them and every button that goes down,
// the second press of a double click included. The board frame and the tiles
// look the same with the focus as without, so the repaint that Qt makes of a
// widget gaining or losing the focus is left out for them.
bool Form1::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
        return true;
    const design::Control* control = designs.value(watched);
    if (!control || control->kind != design::Kind::tile)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseMove:
        controller.pointerOver(*control);
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (const std::optional<Button> button = buttonOf(static_cast<QMouseEvent*>(event)->button()))
            controller.press(*control, *button);
        return true;
    default:
        return QWidget::eventFilter(watched, event);
    }
}

void Form1::showPicture(const design::Control& tile, const design::Control& holder)
{
    widget<QLabel>(tile)->setPixmap(widget<QLabel>(holder)->pixmap());
}

void Form1::clearPicture(const design::Control& tile)
{
    widget<QLabel>(tile)->clear();
}

void Form1::setVisible(const design::Control& control, bool visible)
{
    widget(control)->setVisible(visible);
}

// A label that sizes itself grows to its new text from its designed size;
// Qt announces a live readout's text to screen readers as its description.
void Form1::setText(const design::Control& control, const std::string& text)
{
    auto* label = widget<QLabel>(control);
    label->setText(QString::fromStdString(text));
    if (control.sizesToText)
        label->resize(label->sizeHint().expandedTo(toQt(control.rect).size()));
    if (control.live)
        label->setAccessibleDescription(label->text());
}

void Form1::setSpokenDescription(const design::Control& control, const std::string& words)
{
    widget(control)->setAccessibleDescription(QString::fromStdString(words));
}

void Form1::fill(const design::Control& shape, design::Colour colour)
{
    widget<Shape>(shape)->setFill(toQt(colour));
}

design::Rect Form1::mainWindowFrame() const
{
    const QRect frame = frameGeometry();
    return {frame.x(), frame.y(), frame.width(), frame.height()};
}

design::Rect Form1::screenArea() const
{
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    return {available.x(), available.y(), available.width(), available.height()};
}

// A window closed by a click lives on, hidden, until the event loop comes round
// to delete it: an opening queued behind that click starts a fresh window, or
// it would show the closing one just before it goes.
void Form1::openWindow(const design::Window& design, design::Point place)
{
    QPointer<PictureWindow>& window = pictureWindows[&design];
    if (!window || window->isHidden()) {
        window = new PictureWindow(design);
        window->move(place.x, place.y);
        connect(window, &PictureWindow::clicked, this, [this, &design] { controller.click(design); });
    }
    window->show();
    window->raise();
    window->activateWindow();
}

void Form1::moveWindow(const design::Window& design, design::Point place)
{
    if (PictureWindow* window = pictureWindows.value(&design); window && !window->isHidden())
        window->move(place.x, place.y);
}

void Form1::closeWindow(const design::Window& design)
{
    if (PictureWindow* window = pictureWindows.value(&design))
        window->close();
}

void Form1::scheduleTick(std::chrono::milliseconds delay)
{
    Timer1.start(delay);
}

void Form1::stopTick()
{
    Timer1.stop();
}

void Form1::quit()
{
    close();
    QCoreApplication::quit();
}
