// The main window as the player sees and handles it.
#include "window_fixture.h"

#include "identity.h"
#include "shape.h"

#include <QPushButton>
#include <QTimer>

// Drives the main window with synthetic pointer and key input and compares what its controls then
// show with written-out expectations. A test builds a WindowFixture, usually deals a known board
// with play, acts through click, moveOver or tick, and reads the result back with boardShown and
// visibleBars. A board string lists the rows from the top, one digit per tile for its picture and
// 0 for an empty tile. A slot ending in _data supplies the rows of the slot it is named after,
// which runs once per row with a new fixture.
class Form1Test : public QObject {
    Q_OBJECT

private slots:
    void windowHasItsCaptionSizeAndFixedFrame();
    void controlsStandAtTheirDesignedPlaces_data();
    void controlsStandAtTheirDesignedPlaces();
    void atStartTilesAreEmptyAndAllSixBarOutlinesShow();
    void playDealsTheBoardAndShowsRowOneInBlue();
    void tilesShowExactlyTheirPictureAndTheBarShowsInTheMargins();
    void pointerMovesSelectRowsAndColumns_data();
    void pointerMovesSelectRowsAndColumns();
    void pointerOverTheFrameOrBarsDoesNothing();
    void leftClickMovesThePicturesAndADoubleClickMovesTwice();
    void winningClickLocksTheBoard();
    void theClockShowsEachTick();
    void buttonsHaveCaptionsToolTipsAndAccessKeys_data();
    void buttonsHaveCaptionsToolTipsAndAccessKeys();
    void enterPressesOnlyTheFocusedButton_data();
    void enterPressesOnlyTheFocusedButton();
    void aHeldEnterPressesOnce();
    void labelsShowAllTheirTextAsItChanges();
    void focusStartsOnTheBoardAndTabsInDesignedOrder();
};

namespace {

// The labels that size themselves to their text, growing from their top-left corner.
const QStringList autoSizedLabels{"Label1", "Label2", "timelbl", "statuslbl"};

// Compares both dimensions with the size hint Qt computes for the label's present text, so a label
// that kept an old size after a longer text fails here. A label larger than its text passes.
bool showsAllItsText(const QLabel* label)
{
    const QSize needed = label->sizeHint();
    return label->width() >= needed.width() && label->height() >= needed.height();
}

}

// The designed sizes and places below are written out again on purpose: they
// check that the one home of the design, design.h, still holds the design.
void Form1Test::windowHasItsCaptionSizeAndFixedFrame()
{
    WindowFixture f;
    QCOMPARE(f.form.windowTitle(), programTitle);
    QCOMPARE(f.form.size(), QSize(348, 299));
    // Equal minimum and maximum sizes are what stop the player from resizing the window.
    QCOMPARE(f.form.minimumSize(), f.form.maximumSize());
    QVERIFY(f.form.windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(!(f.form.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(!f.form.windowIcon().isNull());
}

// Coordinates are relative to the window, except for tiles and bars, which are relative to the
// inside of the board frame. Tiles are 41 pixels wide and repeat every 48, so box(2) starts at 8 +
// 48 = 56 and box(9) at 8 + 2 * 48 = 104.
void Form1Test::controlsStandAtTheirDesignedPlaces_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::newRow("Command1") << "Command1" << QRect(16, 168, 57, 25);
    QTest::newRow("Command2") << "Command2" << QRect(16, 200, 57, 25);
    QTest::newRow("Command3") << "Command3" << QRect(16, 232, 57, 25);
    QTest::newRow("Picture1") << "Picture1" << QRect(176, 120, 153, 153);
    QTest::newRow("Shape3(1)") << "Shape3(1)" << QRect(304, 64, 33, 33);
    QTest::newRow("Shape3(0)") << "Shape3(0)" << QRect(280, 80, 17, 17);
    QTest::newRow("Label2") << "Label2" << QRect(17, 136, 53, 20);
    QTest::newRow("Shape2") << "Shape2" << QRect(8, 136, 73, 25);
    QTest::newRow("Shape1") << "Shape1" << QRect(8, 160, 73, 105);
    QTest::newRow("timelbl") << "timelbl" << QRect(8, 112, 55, 17);
    QTest::newRow("Label1") << "Label1" << QRect(8, 96, 54, 13);
    QTest::newRow("statuslbl") << "statuslbl" << QRect(0, 280, 185, 16);
    QTest::newRow("gambar(1)") << "gambar(1)" << QRect(160, 32, 41, 41);
    QTest::newRow("gambar(3)") << "gambar(3)" << QRect(240, 32, 41, 41);
    // Inside the board frame, measured from its inside, 2 pixels in from its border.
    QTest::newRow("box(1)") << "box(1)" << QRect(8, 8, 41, 41);
    QTest::newRow("box(2)") << "box(2)" << QRect(56, 8, 41, 41);
    QTest::newRow("box(6)") << "box(6)" << QRect(104, 56, 41, 41);
    QTest::newRow("box(7)") << "box(7)" << QRect(8, 104, 41, 41);
    QTest::newRow("box(9)") << "box(9)" << QRect(104, 104, 41, 41);
    // Bars are 57 pixels thick but also repeat every 48, so neighbours overlap by 9: blokv(2)
    // covers 48 to 104 and blokv(3) starts at 96.
    QTest::newRow("blokh(1)") << "blokh(1)" << QRect(0, 0, 153, 57);
    QTest::newRow("blokh(3)") << "blokh(3)" << QRect(0, 96, 153, 57);
    QTest::newRow("blokv(2)") << "blokv(2)" << QRect(48, 0, 57, 153);
    QTest::newRow("blokv(3)") << "blokv(3)" << QRect(96, 0, 57, 153);
}

void Form1Test::controlsStandAtTheirDesignedPlaces()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    WindowFixture f;
    QWidget* control = f.control(name);
    // Tiles and bars are recognised by having a parent other than the window. Their position is
    // mapped up to Picture1, whose origin is the outer corner of its 2-pixel border, so box(1)
    // maps to (10, 10) and gives (8, 8) once the border is taken off.
    const bool insideBoard = control->parentWidget() != &f.form;
    if (insideBoard)
        QCOMPARE(control->mapTo(f.control("Picture1"), QPoint(0, 0)) - QPoint(2, 2), geometry.topLeft());
    else
        QCOMPARE(control->pos(), geometry.topLeft());
    // A label that sizes itself to its text keeps at least its designed size.
    if (autoSizedLabels.contains(name)) {
        // The larger of the two sizes, taken in each dimension, equals the control's own size only
        // if the control is at least as wide and as high as designed. A label 60 by 17 passes
        // against 55 by 17, and one 54 by 17 fails.
        QCOMPARE(control->size().expandedTo(geometry.size()), control->size());
        // The cast is unchecked and relies on autoSizedLabels naming only QLabel controls.
        QVERIFY(showsAllItsText(static_cast<QLabel*>(control)));
    } else {
        QCOMPARE(control->size(), geometry.size());
    }
}

// Guards against load drawing anything the design does not show before Play.
void Form1Test::atStartTilesAreEmptyAndAllSixBarOutlinesShow()
{
    // The fixture is left without a play call, so what is checked here is the state straight after
    // loading. The name filter below skips the other shapes on the window, such as Shape1 and
    // Shape3(0).
    WindowFixture f;
    QCOMPARE(f.boardShown(), "000/000/000");
    QCOMPARE(f.visibleBars(), (QStringList{"blokh(1)", "blokh(2)", "blokh(3)", "blokv(1)", "blokv(2)", "blokv(3)"}));
    for (const Shape* bar : f.form.findChildren<Shape*>())
        if (bar->objectName().startsWith("blok"))
            QVERIFY(!bar->fill());
    QCOMPARE(f.control<QLabel>("timelbl")->text(), "00:00:00");
    QCOMPARE(f.control<QLabel>("statuslbl")->text(), "Welcome to Quandrel");
    QVERIFY(!f.control<QTimer>("Timer1")->isActive());
    QVERIFY(!f.control("gambar(1)")->isVisible());
}

void Form1Test::playDealsTheBoardAndShowsRowOneInBlue()
{
    WindowFixture f;
    // Play begins in row mode with row 1 selected, so of the six bars only blokh(1) stays visible,
    // now filled instead of outlined.
    f.play("213/132/321");
    QCOMPARE(f.boardShown(), "213/132/321");
    QCOMPARE(f.visibleBars(), QStringList{"blokh(1)"});
    QCOMPARE(f.control<Shape>("blokh(1)")->fill(), QColor(0, 0, 255));
    QCOMPARE(f.control<QLabel>("statuslbl")->text(), "Crack it !!!");
    QVERIFY(f.control<QTimer>("Timer1")->isActive());
    // The interval is in milliseconds, so the running timer fires once a second.
    QCOMPARE(f.control<QTimer>("Timer1")->interval(), 1000);
}

// Guards against tiles that scale or shift their picture, and bars drawn over
// the tiles instead of behind them.
void Form1Test::tilesShowExactlyTheirPictureAndTheBarShowsInTheMargins()
{
    WindowFixture f;
    f.play("213/132/321");
    // The grab includes the frame's border, so positions taken from the inside of the board need 2
    // added. The sums below also count on one image pixel per logical pixel, which holds at a
    // device pixel ratio of 1.
    const QImage board = f.control("Picture1")->grab().toImage();
    const QImage heart = f.control<QLabel>("gambar(1)")->pixmap().toImage();
    // A tile is 41 pixels wide with a 2-pixel border on both sides, which leaves 37 for the
    // picture; an equal size means that no scaling is needed.
    QCOMPARE(heart.size(), QSize(37, 37));
    // Tile 2 holds picture 1; its inside starts 2 pixels into the tile, 56 + 2 into the inside.
    QVERIFY(samePixels(board.copy(2 + 56 + 2, 2 + 8 + 2, 37, 37), heart));

    // The sample points follow from the tile places. Tile 1 covers 8 to 48 and tile 2 starts at
    // 56, so x = 4 is left of the tiles and x = 52 lies between two of them. The point at y = 80
    // is beyond the bar of row 1, which ends at 56.
    const QColor blue(0, 0, 255);
    QCOMPARE(board.pixelColor(2 + 4, 2 + 4), blue);     // row 1's left margin
    QCOMPARE(board.pixelColor(2 + 52, 2 + 30), blue);   // the gap between tiles 1 and 2
    QVERIFY(board.pixelColor(2 + 4, 2 + 80) != blue);   // row 2's margin
    QVERIFY(board.pixelColor(2 + 20, 2 + 20) != blue);  // under tile 1
}

// With tiles numbered along the rows from 1, the row is (tile - 1) / 3 + 1 and the column (tile -
// 1) % 3 + 1. Tile 6 is therefore in row 2 and column 3, and tile 8 in row 3 and column 2.
void Form1Test::pointerMovesSelectRowsAndColumns_data()
{
    QTest::addColumn<bool>("columns");
    QTest::addColumn<int>("tile");
    QTest::addColumn<QString>("bar");
    QTest::newRow("row mode, over tile 5") << false << 5 << "blokh(2)";
    QTest::newRow("row mode, over tile 9") << false << 9 << "blokh(3)";
    QTest::newRow("row mode, over tile 2") << false << 2 << "blokh(1)";
    QTest::newRow("column mode, over tile 6") << true << 6 << "blokv(3)";
    QTest::newRow("column mode, over tile 8") << true << 8 << "blokv(2)";
    QTest::newRow("column mode, over tile 7") << true << 7 << "blokv(1)";
}

void Form1Test::pointerMovesSelectRowsAndColumns()
{
    QFETCH(bool, columns);
    QFETCH(int, tile);
    QFETCH(QString, bar);
    WindowFixture f;
    f.play("213/132/321");
    // A right click switches from rows to columns. It must come after play, which starts in row
    // mode.
    if (columns)
        f.click(f.tile(1), Qt::RightButton);
    f.moveOver(f.tile(tile));
    QCOMPARE(f.visibleBars(), QStringList{bar});
    // Pointing only moves the selection; the pictures must stay where they were dealt.
    QCOMPARE(f.boardShown(), "213/132/321");
}

// Guards against the frame, the bars or the background passing the pointer on to the game.
void Form1Test::pointerOverTheFrameOrBarsDoesNothing()
{
    WindowFixture f;
    f.play("213/132/321");
    QWidget* frame = f.control("Picture1");
    // Points are in frame coordinates, border included: the margin left of row 2, the margin below
    // tile 8, and the border itself. A left click passed on would turn a row, and a right click
    // would swap the row bar for a column bar, so the two checks after the loop catch either.
    for (QPoint margin : {QPoint(4, 80), QPoint(80, 150), QPoint(1, 1)}) {
        f.click(frame, Qt::LeftButton, margin);
        f.click(frame, Qt::RightButton, margin);
    }
    // This point is on the bare background, left of the board, which starts at x = 176, and right
    // of the buttons' panel, which ends at x = 81.
    f.click(&f.form, Qt::LeftButton, QPoint(120, 200));
    QCOMPARE(f.visibleBars(), QStringList{"blokh(1)"});
    QCOMPARE(f.boardShown(), "213/132/321");
}

// Guards against losing the second press of a quick double click.
void Form1Test::leftClickMovesThePicturesAndADoubleClickMovesTwice()
{
    WindowFixture f;
    f.play("213/132/321");
    // A left click in row mode moves the row's pictures one place right and brings the last round
    // to the front: 132 becomes 213.
    f.click(f.tile(5), Qt::LeftButton);
    QCOMPARE(f.boardShown(), "213/213/321");

    f.click(f.tile(5), Qt::RightButton);
    // Sent to the native window so that Qt itself pairs the presses and delivers the second as a
    // double-click event, not as a plain press. Column 2 reads 1, 1, 2 from the top; one step down
    // gives 2, 1, 1 and the second gives 1, 2, 1. A lost second press would show 223/213/311.
    QTest::mouseDClick(f.form.windowHandle(), Qt::LeftButton, Qt::NoModifier, f.tile(5)->mapTo(&f.form, QPoint(20, 20)));
    QCOMPARE(f.boardShown(), "213/223/311");
}

void Form1Test::winningClickLocksTheBoard()
{
    WindowFixture f;
    // One step away from winning: row 1 turns from 231 to 123, which makes the three rows alike.
    f.play("231/123/123");
    f.click(f.tile(2), Qt::LeftButton);
    QCOMPARE(f.boardShown(), "123/123/123");
    QVERIFY(!f.control<QTimer>("Timer1")->isActive());

    // Neither click may have an effect once the game is won: the left one would turn row 2 into
    // 312, and the right one would replace the row bar with a column bar.
    f.click(f.tile(5), Qt::LeftButton);
    f.click(f.tile(5), Qt::RightButton);
    QCOMPARE(f.boardShown(), "123/123/123");
    QCOMPARE(f.visibleBars(), QStringList{"blokh(1)"});
}

void Form1Test::theClockShowsEachTick()
{
    WindowFixture f;
    f.play("213/132/321");
    f.tick();
    QCOMPARE(f.control<QLabel>("timelbl")->text(), "00:00:01");
    // Starts at 1 because one tick has already been counted, so the loop adds 59 and the total is
    // 60.
    for (int t = 1; t < 60; ++t)
        f.tick();
    QCOMPARE(f.control<QLabel>("timelbl")->text(), "00:01:00");
}

void Form1Test::buttonsHaveCaptionsToolTipsAndAccessKeys_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("toolTip");
    QTest::addColumn<int>("key");
    QTest::newRow("Play") << "Command1" << "&Play !!" << "Prepare your brain" << int(Qt::Key_P);
    QTest::newRow("About") << "Command2" << "&About" << "I want to wash my head" << int(Qt::Key_A);
    QTest::newRow("Get Out") << "Command3" << "&Get Out" << "Let me out from this hell !!" << int(Qt::Key_G);
}

void Form1Test::buttonsHaveCaptionsToolTipsAndAccessKeys()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QString, toolTip);
    QFETCH(int, key);
    WindowFixture f;
    auto* button = f.control<QPushButton>(name);
    QCOMPARE(button->text(), caption);
    QCOMPARE(button->toolTip(), toolTip);
    // Qt lets a default or auto-default button take Enter on its own terms, so both properties
    // must be off for focus alone to decide.
    QVERIFY(!button->isDefault());
    QVERIFY(!button->autoDefault());

    // Loaded before the key press because the Play row deals a game as soon as its button is
    // clicked.
    f.random.draws = drawsToDeal(boardFrom("213/132/321"));
    QSignalSpy clicked(button, &QPushButton::clicked);
    // The key goes to the window, not the button, so it has to reach the button through the
    // shortcut that Qt makes from the letter after the ampersand. Qt animates such a click and
    // emits clicked a moment later.
    QTest::keyClick(&f.form, Qt::Key(key), Qt::AltModifier);
    // A wait, not Qt's QTRY_COMPARE: Qt 6.8's macro narrows its timeout and warns under -Wconversion.
    QVERIFY(QTest::qWaitFor([&] { return !clicked.isEmpty(); }));
    QCOMPARE(clicked.count(), 1);
}

// The expected board tells whether Play was pressed: 213/132/321 if it was, empty if not. Return
// and keypad Enter are different key codes in Qt, hence a row for both.
void Form1Test::enterPressesOnlyTheFocusedButton_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("board");
    QTest::addColumn<bool>("aboutOpens");
    QTest::newRow("Return on Play") << "Command1" << int(Qt::Key_Return) << "213/132/321" << false;
    QTest::newRow("keypad Enter on Play") << "Command1" << int(Qt::Key_Enter) << "213/132/321" << false;
    QTest::newRow("Return on About") << "Command2" << int(Qt::Key_Return) << "000/000/000" << true;
    QTest::newRow("Return on a tile") << "box(5)" << int(Qt::Key_Return) << "000/000/000" << false;
    QTest::newRow("Return on the board") << "Picture1" << int(Qt::Key_Return) << "000/000/000" << false;
}

// Guards against Enter doing nothing on a focused button, and against a default
// button that Enter would press from anywhere.
void Form1Test::enterPressesOnlyTheFocusedButton()
{
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(QString, board);
    QFETCH(bool, aboutOpens);
    RaiseNoticesDropped quiet;
    WindowFixture f;
    f.random.draws = drawsToDeal(boardFrom("213/132/321"));
    // Qt reports a focus widget only while one of the program's windows is active, and the key
    // below is sent to that widget.
    f.form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.form));
    f.control(focus)->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    QCOMPARE(f.boardShown(), board);
    QCOMPARE(openWindow("frmAbout") != nullptr, aboutOpens);
    // The About window has no parent that would delete it. In rows where it did not open the
    // pointer is null, and deleting null does nothing.
    delete openWindow("frmAbout");
}

// Guards against a held Enter dealing game after game.
void Form1Test::aHeldEnterPressesOnce()
{
    WindowFixture f;
    auto* play = f.control<QPushButton>("Command1");
    QSignalSpy clicked(play, &QPushButton::clicked);
    f.random.draws = drawsToDeal(boardFrom("213/132/321"));
    QKeyEvent first(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // The last argument marks the event as an auto-repeat, as the keyboard sends while a key is
    // held. That flag is all that sets it apart from the first press.
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
    // sendEvent delivers before it returns, so the count can be read straight after, and the
    // button needs no focus.
    QCoreApplication::sendEvent(play, &first);
    QCoreApplication::sendEvent(play, &repeat);
    QCoreApplication::sendEvent(play, &repeat);
    QCOMPARE(clicked.count(), 1);
}

// Guards against clipped text: every label that sizes itself follows its text,
// growing with a three-digit hour and shrinking back when a new game's clock
// reads two digits again.
void Form1Test::labelsShowAllTheirTextAsItChanges()
{
    WindowFixture f;
    auto* clock = f.control<QLabel>("timelbl");
    const QSize designed = clock->size();
    f.play("213/132/321");
    // Set after play, since dealing takes its numbers from the same source. The loop runs 360000
    // seconds, or 100 hours, so 100 draws are enough.
    f.random.draws.assign(100, 0.0f);  // one taunt an hour
    for (int second = 0; second < 100 * 3600; ++second)
        f.tick();
    QCOMPARE(clock->text(), "100:00:00");
    QVERIFY(clock->width() > designed.width());
    for (const QString& name : autoSizedLabels)
        QVERIFY2(showsAllItsText(f.control<QLabel>(name)), qPrintable(name));

    // The second game restarts the clock from zero, so one tick must give 00:00:01 and the label
    // must shrink back to the size it had at the start.
    f.play("213/132/321");
    f.tick();
    QCOMPARE(clock->text(), "00:00:01");
    QCOMPARE(clock->size(), designed);
}

void Form1Test::focusStartsOnTheBoardAndTabsInDesignedOrder()
{
    WindowFixture f;
    f.form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.form));
    QCOMPARE(QApplication::focusWidget(), f.control("Picture1"));

    QStringList order;
    // Thirteen steps make one full round: nine tiles, three buttons, and back to the board where
    // the focus began. The key goes to whichever control has the focus at that moment.
    for (int step = 0; step < 13; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        order << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(order, (QStringList{"box(1)", "box(2)", "box(3)", "box(4)", "box(5)", "box(6)", "box(7)", "box(8)",
                                 "box(9)", "Command1", "Command2", "Command3", "Picture1"}));
}

// Supplies main with a QApplication and runs the slots. The moc include has to follow, because the
// class is defined in this source file and not in a header.
QTEST_MAIN(Form1Test)
#include "tst_form1.moc"
