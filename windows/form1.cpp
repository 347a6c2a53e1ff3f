// The main window's controls stand at the pixel positions of the game's design;
// shapes and labels are made first so that buttons and picture boxes stand in
// front of them, and inside the board frame the tiles stand in front of the bars.
#include "form1.h"

#include "bundled_fonts.h"
#include "command_button.h"
#include "designed_look.h"
#include "identity.h"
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

namespace {

const QSize clientSize(348, 299);
constexpr int tickInterval = 1000;

const QRect statuslblGeometry(0, 280, 185, 16);
const QRect label1Geometry(8, 96, 54, 13);
const QRect timelblGeometry(8, 112, 55, 17);
const QRect shape1Geometry(8, 160, 73, 105);
const QRect shape2Geometry(8, 136, 73, 25);
const QRect label2Geometry(17, 136, 53, 20);
const QRect shape3Geometry[] = {{280, 80, 17, 17}, {304, 64, 33, 33}};
const QRect picture1Geometry(176, 120, 153, 153);
const QRect commandGeometry[] = {{16, 168, 57, 25}, {16, 200, 57, 25}, {16, 232, 57, 25}};
const QPoint gambarOrigin(160, 32);
constexpr int gambarSpacing = 40;
constexpr int boxSize = 41;

// The board is three tiles a side. Inside its frame: tiles every 48 pixels from
// 8, bars every 48 from 0.
constexpr int boardSide = 3;
constexpr int boardInside = 149;
constexpr int tileMargin = 8;
constexpr int linePitch = 48;
constexpr int barWidth = 57;
constexpr int barLength = 153;

const QColor blue(0, 0, 255);
const QColor yellow(255, 255, 0);
const QColor cyan(0, 255, 255);
const QColor darkCyan(0, 192, 192);

constexpr int defaultFontPixels = 11;
constexpr int clockFontPixels = 11;
constexpr int statusFontPixels = 13;
constexpr int menuFontPixels = 16;

// What screen readers say of the controls whose content follows the game.
const QString tilePictureNames[] = {"Heart", "Spade", "Diamond"};
const QString emptyTileDescription = "Empty";

QLabel* makeLabel(const QString& name, const QString& text, const QRect& geometry, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    return label;
}

// A label that sizes itself to its text grows from its top-left corner, and
// never below the size it was designed at.
void sizeToText(QLabel* label, const QSize& designed)
{
    label->resize(label->sizeHint().expandedTo(designed));
}

// A label whose text follows the game: screen readers hear what it is as its
// name and what it shows as its description.
QLabel* makeReadout(const QString& name, const QString& spokenName, const QString& text, const QRect& geometry,
                    QWidget* parent)
{
    auto* label = makeLabel(name, text, geometry, parent);
    label->setAccessibleName(spokenName);
    label->setAccessibleDescription(text);
    return label;
}

// Shows the label's new text; a new description is also announced to screen readers.
void showReadout(QLabel* label, const std::string& text, const QSize& designed)
{
    label->setText(QString::fromStdString(text));
    sizeToText(label, designed);
    label->setAccessibleDescription(label->text());
}

QPalette withColor(QPalette palette, QPalette::ColorRole role, const QColor& color)
{
    palette.setColor(role, color);
    return palette;
}

}

Form1::Form1(RandomSource& random)
    : game(*this, random)
{
    Q_INIT_RESOURCE(pictures);
    loadBundledFonts();
    keepDesignedLook();

    setObjectName("Form1");
    setWindowTitle(programTitle);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFixedSize(clientSize);
    setWindowIcon(sunIcon());
    setFont(msSansSerif(defaultFontPixels, false));
    setAttribute(Qt::WA_OpaquePaintEvent);
    background = sharpPicture(":/pictures/background.png", devicePixelRatioF());

    buildDecorations();
    buildBoard();
    buildMenu();
    buildTilePictures();
    setFocusOrder();
    centreOnScreen();

    Timer1.setObjectName("Timer1");
    Timer1.setInterval(tickInterval);
    connect(&Timer1, &QTimer::timeout, this, [this] { game.tick(); });

    game.load();
}

Form1::~Form1()
{
    delete winWindow;
    delete aboutWindow;
}

// Back to front: the status line, the time, the menu panel and header, the circles.
void Form1::buildDecorations()
{
    statuslbl = makeReadout("statuslbl", "Status", "Welcome to Quandrel", statuslblGeometry, this);
    statuslbl->setFont(msSansSerif(statusFontPixels, true));
    sizeToText(statuslbl, statuslblGeometry.size());

    auto* label1 = makeLabel("Label1", "Your Time :", label1Geometry, this);
    label1->setPalette(withColor(label1->palette(), QPalette::WindowText, blue));
    sizeToText(label1, label1Geometry.size());

    timelbl = makeReadout("timelbl", "Your time", "00:00:00", timelblGeometry, this);
    timelbl->setFont(msSansSerif(clockFontPixels, true));
    timelbl->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    timelbl->setLineWidth(1);
    timelbl->setAutoFillBackground(true);
    timelbl->setPalette(withColor(withColor(timelbl->palette(), QPalette::Window, Qt::black),
                                  QPalette::WindowText, Qt::white));
    sizeToText(timelbl, timelblGeometry.size());

    auto* menuPanel = new Shape(Shape::Kind::rectangle, shape1Geometry, this);
    menuPanel->setObjectName("Shape1");
    menuPanel->setFill(yellow);
    auto* menuHeader = new Shape(Shape::Kind::rectangle, shape2Geometry, this);
    menuHeader->setObjectName("Shape2");
    menuHeader->setFill(Qt::black);
    auto* label2 = makeLabel("Label2", "MENU", label2Geometry, this);
    label2->setFont(msSansSerif(menuFontPixels, true));
    label2->setAlignment(Qt::AlignCenter);
    label2->setPalette(withColor(label2->palette(), QPalette::WindowText, Qt::white));
    sizeToText(label2, label2Geometry.size());

    const QColor circleFill[] = {darkCyan, cyan};
    for (int n = 0; n < 2; ++n) {
        auto* circle = new Shape(Shape::Kind::circle, shape3Geometry[n], this);
        circle->setObjectName(QString("Shape3(%1)").arg(n));
        circle->setFill(circleFill[n]);
    }
}

// The board frame holds the bars behind the tiles: row bars, then column bars
// over them, a higher number over a lower one.
void Form1::buildBoard()
{
    Picture1 = new QFrame(this);
    Picture1->setObjectName("Picture1");
    Picture1->setGeometry(picture1Geometry);
    Picture1->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    Picture1->setFocusPolicy(Qt::StrongFocus);
    Picture1->setAccessibleName("Board");
    const QPalette face = withColor(palette(), QPalette::Window, palette().color(QPalette::Button));
    Picture1->setPalette(face);
    Picture1->setAutoFillBackground(true);
    Picture1->installEventFilter(this);

    // Children of the frame are placed and clipped within its inside, not over its border.
    auto* inside = new QWidget(Picture1);
    inside->setGeometry(Picture1->contentsRect());
    Q_ASSERT(inside->width() == boardInside);

    for (int r = 1; r <= 3; ++r) {
        blokh[r] = new Shape(Shape::Kind::rectangle, QRect(0, (r - 1) * linePitch, barLength, barWidth), inside);
        blokh[r]->setObjectName(QString("blokh(%1)").arg(r));
    }
    for (int c = 1; c <= 3; ++c) {
        blokv[c] = new Shape(Shape::Kind::rectangle, QRect((c - 1) * linePitch, 0, barWidth, barLength), inside);
        blokv[c]->setObjectName(QString("blokv(%1)").arg(c));
    }
    for (int i = 1; i <= 9; ++i) {
        const int row = lineOfCell(Mode::row, i, boardSide);
        const int column = lineOfCell(Mode::column, i, boardSide);
        const QPoint topLeft(tileMargin + (column - 1) * linePitch, tileMargin + (row - 1) * linePitch);
        box[i] = makeLabel(QString("box(%1)").arg(i), QString(), QRect(topLeft, QSize(boxSize, boxSize)), inside);
        box[i]->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
        box[i]->setAlignment(Qt::AlignCenter);
        box[i]->setAutoFillBackground(true);
        box[i]->setFocusPolicy(Qt::StrongFocus);
        box[i]->setMouseTracking(true);
        box[i]->installEventFilter(this);
        box[i]->setAccessibleName(QString("Row %1, column %2").arg(row).arg(column));
        box[i]->setAccessibleDescription(emptyTileDescription);
    }
    for (Mode kind : {Mode::row, Mode::column})
        for (int line = 1; line <= 3; ++line)
            confineToMargins(bar(kind, line));
}

// The tiles always cover the bars behind them, so a bar is clipped to what shows
// around the tiles: showing or hiding it then repaints those margins, not the tiles.
void Form1::confineToMargins(Shape* bar) const
{
    QRegion margins(bar->rect());
    for (int i = 1; i <= 9; ++i)
        margins -= box[i]->geometry().translated(-bar->pos());
    bar->setMask(margins);
}

void Form1::buildMenu()
{
    const QString captions[] = {"&Play !!", "&About", "&Get Out"};
    const QString toolTips[] = {"Prepare your brain", "I want to wash my head", "Let me out from this hell !!"};
    QPushButton** buttons[] = {&Command1, &Command2, &Command3};
    for (int n = 0; n < 3; ++n) {
        auto* button = new CommandButton(captions[n], this);
        button->setObjectName(QString("Command%1").arg(n + 1));
        button->setGeometry(commandGeometry[n]);
        button->setToolTip(toolTips[n]);
        *buttons[n] = button;
    }
    connect(Command1, &QPushButton::clicked, this, [this] { game.play(); });
    connect(Command2, &QPushButton::clicked, this, [this] { game.about(); });
    connect(Command3, &QPushButton::clicked, this, [this] { game.getOut(); });
}

// The three tile pictures live in hidden picture boxes that the tiles copy from.
void Form1::buildTilePictures()
{
    for (int k = 1; k <= 3; ++k) {
        gambar[k] = makeLabel(QString("gambar(%1)").arg(k), QString(),
                              QRect(gambarOrigin + QPoint((k - 1) * gambarSpacing, 0), QSize(boxSize, boxSize)), this);
        gambar[k]->setPixmap(sharpPicture(QString(":/pictures/tile%1.png").arg(k), devicePixelRatioF()));
        gambar[k]->setAccessibleName(tilePictureNames[k - 1]);
        gambar[k]->hide();
    }
}

void Form1::setFocusOrder()
{
    QWidget* previous = Picture1;
    for (int i = 1; i <= 9; ++i) {
        setTabOrder(previous, box[i]);
        previous = box[i];
    }
    setTabOrder(previous, Command1);
    setTabOrder(Command1, Command2);
    setTabOrder(Command2, Command3);
    Picture1->setFocus();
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
    for (int i = 1; i <= 9; ++i)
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
    box[i]->setAccessibleDescription(emptyTileDescription);
}

// The game shows a bar as its selection changes: screen readers then hear the
// line the game holds selected.
void Form1::showBar(Mode kind, int line)
{
    bar(kind, line)->show();
    const GameState& state = game.state();
    Picture1->setAccessibleDescription(
        QString("%1 %2 selected").arg(state.mode == Mode::row ? "Row" : "Column").arg(state.curline));
}

void Form1::hideBar(Mode kind, int line)
{
    bar(kind, line)->hide();
}

void Form1::setBarStyle(Mode kind, int line)
{
    bar(kind, line)->setFill(blue);
}

void Form1::setStatusText(const std::string& text)
{
    showReadout(statuslbl, text, statuslblGeometry.size());
}

void Form1::setTimeText(const std::string& text)
{
    showReadout(timelbl, text, timelblGeometry.size());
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
