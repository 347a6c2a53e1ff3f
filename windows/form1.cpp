// The main window's controls stand at the pixel positions of the game's design;
// shapes and labels are made first so that buttons and picture boxes stand in
// front of them, and inside the board frame the tiles stand in front of the bars.
#include "form1.h"

#include "bundled_fonts.h"
#include "command_button.h"
#include "design.h"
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

using namespace design::form1;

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
    background = sharpPicture(backgroundPicture, devicePixelRatioF());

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
    statuslbl = makeReadout("statuslbl", statusName, statusText, design::form1::statuslbl, this);
    statuslbl->setFont(msSansSerif(statusFontPixels, true));
    sizeToText(statuslbl, design::form1::statuslbl.size());

    auto* label1 = makeLabel("Label1", clockCaptionText, Label1, this);
    label1->setPalette(withColor(label1->palette(), QPalette::WindowText, clockCaption));
    sizeToText(label1, Label1.size());

    timelbl = makeReadout("timelbl", clockName, timeText, design::form1::timelbl, this);
    timelbl->setFont(msSansSerif(clockFontPixels, true));
    timelbl->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    timelbl->setLineWidth(1);
    timelbl->setAutoFillBackground(true);
    timelbl->setPalette(withColor(withColor(timelbl->palette(), QPalette::Window, clockFace),
                                  QPalette::WindowText, clockText));
    sizeToText(timelbl, design::form1::timelbl.size());

    auto* menuPanel = new Shape(Shape::Kind::rectangle, Shape1, this);
    menuPanel->setObjectName("Shape1");
    menuPanel->setFill(design::form1::menuPanel);
    auto* menuHeader = new Shape(Shape::Kind::rectangle, Shape2, this);
    menuHeader->setObjectName("Shape2");
    menuHeader->setFill(design::form1::menuHeader);
    auto* label2 = makeLabel("Label2", menuTitleText, Label2, this);
    label2->setFont(msSansSerif(menuFontPixels, true));
    label2->setAlignment(Qt::AlignCenter);
    label2->setPalette(withColor(label2->palette(), QPalette::WindowText, menuTitle));
    sizeToText(label2, Label2.size());

    for (std::size_t n = 0; n < std::size(Shape3); ++n) {
        auto* circle = new Shape(Shape::Kind::circle, Shape3[n], this);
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
    Picture1->setGeometry(design::form1::Picture1);
    Picture1->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    Picture1->setFocusPolicy(Qt::StrongFocus);
    Picture1->setAccessibleName(boardName);
    const QPalette face = withColor(palette(), QPalette::Window, palette().color(QPalette::Button));
    Picture1->setPalette(face);
    Picture1->setAutoFillBackground(true);
    Picture1->installEventFilter(this);

    // Children of the frame are placed and clipped within its inside, not over its border.
    auto* inside = new QWidget(Picture1);
    inside->setGeometry(Picture1->contentsRect());
    Q_ASSERT(inside->width() == boardInside);

    for (int r = 1; r <= Board::lines; ++r) {
        blokh[r] = new Shape(Shape::Kind::rectangle, QRect(0, (r - 1) * linePitch, barLength, barWidth), inside);
        blokh[r]->setObjectName(QString("blokh(%1)").arg(r));
    }
    for (int c = 1; c <= Board::lines; ++c) {
        blokv[c] = new Shape(Shape::Kind::rectangle, QRect((c - 1) * linePitch, 0, barWidth, barLength), inside);
        blokv[c]->setObjectName(QString("blokv(%1)").arg(c));
    }
    for (int i = 1; i <= Board::places; ++i) {
        const int row = lineOfCell(Mode::row, i, Board::lines);
        const int column = lineOfCell(Mode::column, i, Board::lines);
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
        for (int line = 1; line <= Board::lines; ++line)
            confineToMargins(bar(kind, line));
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

void Form1::buildMenu()
{
    QPushButton** buttons[] = {&Command1, &Command2, &Command3};
    for (std::size_t n = 0; n < std::size(buttons); ++n) {
        auto* button = new CommandButton(captions[n], this);
        button->setObjectName(QString("Command%1").arg(n + 1));
        button->setGeometry(Command[n]);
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
    for (int k = 1; k <= Board::pictures; ++k) {
        gambar[k] = makeLabel(QString("gambar(%1)").arg(k), QString(),
                              QRect(gambarOrigin + QPoint((k - 1) * gambarSpacing, 0), QSize(boxSize, boxSize)), this);
        gambar[k]->setPixmap(sharpPicture(QString(tilePicture).arg(k), devicePixelRatioF()));
        gambar[k]->setAccessibleName(tilePictureNames[k - 1]);
        gambar[k]->hide();
    }
}

void Form1::setFocusOrder()
{
    QWidget* previous = Picture1;
    for (int i = 1; i <= Board::places; ++i) {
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
    box[i]->setAccessibleDescription(emptyTileDescription);
}

// The game shows a bar as its selection changes: screen readers then hear the
// line the game holds selected.
void Form1::showBar(Mode kind, int line)
{
    bar(kind, line)->show();
    Picture1->setAccessibleDescription(QString("%1 %2 selected").arg(kind == Mode::row ? "Row" : "Column").arg(line));
}

void Form1::hideBar(Mode kind, int line)
{
    bar(kind, line)->hide();
}

void Form1::setBarStyle(Mode kind, int line)
{
    bar(kind, line)->setFill(selectionBar);
}

void Form1::setStatusText(const std::string& text)
{
    showReadout(statuslbl, text, design::form1::statuslbl.size());
}

void Form1::setTimeText(const std::string& text)
{
    showReadout(timelbl, text, design::form1::timelbl.size());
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
