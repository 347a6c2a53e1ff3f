// The main window builds its controls from the design (design.h) and adds the
// game's behaviour: the tiles report the pointer, the buttons and the timer
// call the game, and the element operations act on the controls the design names.
#include "form1.h"

#include "from_design.h"
#include "shape.h"
#include "sharp_picture.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

static_assert(design::board.side == Board::lines, "the designed board holds the game's board");

namespace {

// The readouts the game rewrites, each second for the clock: looked up in the
// design once, when the program is built.
constexpr const design::Control& statuslblDesign = design::control(design::Form1, "statuslbl");
constexpr const design::Control& timelblDesign = design::control(design::Form1, "timelbl");

// Shows the label's new text, sized to it from the label's designed size; a new
// description is also announced to screen readers.
void showReadout(QLabel* label, const std::string& text, const design::Control& designed)
{
    label->setText(QString::fromStdString(text));
    label->resize(label->sizeHint().expandedTo(toQt(designed.rect).size()));
    label->setAccessibleDescription(label->text());
}

}

Form1::Form1(RandomSource& random)
    : game(*this, random)
{
    buildWindow(design::Form1, this);
    setWindowIcon(sunIcon());
    setAttribute(Qt::WA_OpaquePaintEvent);
    background = sharpPicture(picturePath(design::Form1.background), devicePixelRatioF());

    findControls();
    for (int i = 1; i <= Board::places; ++i)
        box[i]->installEventFilter(this);
    Picture1->installEventFilter(this);
    for (Mode kind : {Mode::row, Mode::column})
        for (int line = 1; line <= Board::lines; ++line)
            confineToMargins(bar(kind, line));
    setFocusOrder();
    centreOnScreen();

    Timer1.setObjectName("Timer1");
    Timer1.setInterval(design::tickInterval);
    connect(&Timer1, &QTimer::timeout, this, [this] { game.tick(); });
    connect(Command1, &QPushButton::clicked, this, [this] { game.play(); });
    connect(Command2, &QPushButton::clicked, this, [this] { game.about(); });
    connect(Command3, &QPushButton::clicked, this, [this] { game.getOut(); });

    game.load();
}

Form1::~Form1()
{
    delete winWindow;
    delete aboutWindow;
}

template <class Control>
Control* Form1::built(std::string_view name, std::optional<int> index) const
{
    auto* found = findChild<Control*>(objectNameOf(design::control(design::Form1, name, index)));
    Q_ASSERT(found);
    return found;
}

void Form1::findControls()
{
    for (int i = 1; i <= Board::places; ++i)
        box[i] = built<QLabel>("box", i);
    for (int k = 1; k <= Board::pictures; ++k)
        gambar[k] = built<QLabel>("gambar", k);
    for (int line = 1; line <= Board::lines; ++line) {
        blokh[line] = built<Shape>("blokh", line);
        blokv[line] = built<Shape>("blokv", line);
    }
    Picture1 = built<QFrame>("Picture1");
    statuslbl = built<QLabel>("statuslbl");
    timelbl = built<QLabel>("timelbl");
    Command1 = built<QPushButton>("Command1");
    Command2 = built<QPushButton>("Command2");
    Command3 = built<QPushButton>("Command3");
}

// The tiles always cover the bars behind them, so a bar is clipped to what shows
// around the tiles: showing or hiding it then repaints those margins, not the tiles.
void Form1::confineToMargins(Shape* bar) const
{
    QRegion margins(bar->rect());
    for (int i = 1; i <= Board::places; ++i)
        margins -= box[i]->geometry().translated(-bar->pos());
    bar->setMask(margins);
}

void Form1::setFocusOrder()
{
    QWidget* previous = nullptr;
    for (const design::ControlRef& ref : design::form1FocusOrder) {
        QWidget* next = built<QWidget>(ref.name, ref.index);
        if (previous)
            setTabOrder(previous, next);
        else
            next->setFocus();
        previous = next;
    }
}

// Window managers on X11 place new windows where they like; the game opens in the middle.
void Form1::centreOnScreen()
{
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    move(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), available).topLeft());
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
    const int i = tileIndex(watched);
    if (i == 0)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseMove:
        game.pointerMove(i);
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        switch (static_cast<QMouseEvent*>(event)->button()) {
        case Qt::LeftButton:
            game.buttonPress(Button::left);
            break;
        case Qt::RightButton:
            game.buttonPress(Button::right);
            break;
        case Qt::MiddleButton:
            game.buttonPress(Button::middle);
            break;
        default:
            break;
        }
        return true;
    default:
        return QWidget::eventFilter(watched, event);
    }
}

int Form1::tileIndex(const QObject* object) const
{
    for (int i = 1; i <= Board::places; ++i)
        if (box[i] == object)
            return i;
    return 0;
}

Shape* Form1::bar(Mode kind, int line) const
{
    return kind == Mode::row ? blokh[line] : blokv[line];
}

void Form1::showTilePicture(int i, int k)
{
    box[i]->setPixmap(gambar[k]->pixmap());
    box[i]->setAccessibleDescription(gambar[k]->accessibleName());
}

void Form1::clearTile(int i)
{
    box[i]->clear();
    box[i]->setAccessibleDescription(toQt(design::board.emptyTile));
}

// The game shows a bar as its selection changes: screen readers then hear the
// line the game holds selected.
void Form1::showBar(Mode kind, int line)
{
    bar(kind, line)->show();
    Picture1->setAccessibleDescription(QString::fromStdString(design::selectedLineSpokenName(kind == Mode::row, line)));
}

void Form1::hideBar(Mode kind, int line)
{
    bar(kind, line)->hide();
}

void Form1::setBarStyle(Mode kind, int line)
{
    bar(kind, line)->setFill(toQt(design::selectionBar));
}

void Form1::setStatusText(const std::string& text)
{
    showReadout(statuslbl, text, statuslblDesign);
}

void Form1::setTimeText(const std::string& text)
{
    showReadout(timelbl, text, timelblDesign);
}

void Form1::startTick()
{
    Timer1.start();
}

void Form1::stopTick()
{
    Timer1.stop();
}

namespace {

// Opens the one window of its kind, centred on the main window, or brings it to the front.
// A window closed by a click lives on, hidden, until the event loop comes round to
// delete it: an opening queued behind that click starts a fresh window, or it
// would show the closing one just before it goes.
template <class Window>
void openOnce(QPointer<Window>& window, const QWidget* owner)
{
    if (!window || window->isHidden()) {
        window = new Window;
        window->move(owner->frameGeometry().center() - window->rect().center());
    }
    window->show();
    window->raise();
    window->activateWindow();
}

}

void Form1::openWinWindow()
{
    openOnce(winWindow, this);
}

void Form1::openAboutWindow()
{
    openOnce(aboutWindow, this);
}

void Form1::endProgram()
{
    delete winWindow;
    delete aboutWindow;
    close();
    QCoreApplication::quit();
}
