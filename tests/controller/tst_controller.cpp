// What the main window does with the game on every front end: which control
// does what, which bar is a row's and which a column's, what screen readers
// hear, how the picture windows open and close, and how the clock ticks.
#include "controller.h"
#include "game_fixture.h"
#include "window_place.h"

#include <QtTest>

namespace {

QString nameOf(const design::Control& control)
{
    return QString::fromStdString(design::objectName(control));
}

namespace form1 = design::form1;

// A screen of 800 by 600 with the main window's frame in its middle.
constexpr design::Rect screen{0, 0, 800, 600};
constexpr design::Rect mainFrame{226, 150, 348, 299};

// Writes every plain operation, in order, into the log.
class RecordingControls final : public Controls {
public:
    explicit RecordingControls(QStringList& log) : log(log) {}

    void showPicture(const design::Control& tile, const design::Control& holder) override
    {
        log << "picture " + nameOf(tile) + " from " + nameOf(holder);
    }
    void clearPicture(const design::Control& tile) override { log << "clear " + nameOf(tile); }
    void setVisible(const design::Control& control, bool visible) override
    {
        log << (visible ? "show " : "hide ") + nameOf(control);
    }
    void setText(const design::Control& control, const std::string& text) override
    {
        log << "text " + nameOf(control) + ": " + QString::fromStdString(text);
    }
    void setSpokenDescription(const design::Control& control, const std::string& words) override
    {
        log << "spoken " + nameOf(control) + ": " + QString::fromStdString(words);
    }
    void fill(const design::Control& shape, design::Colour colour) override
    {
        log << QString("fill %1 #%2").arg(nameOf(shape)).arg(colour, 6, 16, QChar('0'));
    }
    design::Rect mainWindowFrame() const override { return mainFrame; }
    design::Rect screenArea() const override { return screenNow; }
    void openWindow(const design::Window& window, design::Point place) override
    {
        log << QString("open %1 at %2,%3").arg(window.name.data()).arg(place.x).arg(place.y);
    }
    void moveWindow(const design::Window& window, design::Point place) override
    {
        log << QString("move %1 to %2,%3").arg(window.name.data()).arg(place.x).arg(place.y);
    }
    void closeWindow(const design::Window& window) override { log << "close " + QString(window.name.data()); }
    void scheduleTick(std::chrono::milliseconds delay) override
    {
        log << QString("tick in %1 ms").arg(delay.count());
    }
    void stopTick() override { log << "stop tick"; }
    void quit() override { log << "quit"; }

    // The screen as the front end reports it now.
    design::Rect screenNow = screen;

private:
    QStringList& log;
};

struct ControllerFixture {
    QStringList log;
    RecordingControls controls{log};
    ScriptedRandom random{log};
    FakeTime time;
    Controller controller{controls, random, time};

    ControllerFixture() { controller.start(); }

    // Clicks Play with a deal of the given board, then clears the log.
    void play(std::string_view board)
    {
        random.draws = drawsToDeal(boardFrom(board));
        controller.click(form1::Command1);
        log.clear();
    }

    void wakeAfter(std::chrono::milliseconds passed)
    {
        time.advance(passed);
        controller.tick();
    }
};

using std::chrono::milliseconds;

}

class ControllerTest : public QObject {
    Q_OBJECT

private slots:
    void playClearsFillsDealsAndSelectsRowOneOnTheControls();
    void commandsAboutAndGetOut_data();
    void commandsAboutAndGetOut();
    void onlyTilesTakeThePointerAndTheButtons();
    void theSelectedLineIsHeardAsTheBoardsDescription();
    void aWinOpensTheWinWindowAndStopsTheClock();
    void aClickOnAPictureWindowClosesIt_data();
    void aClickOnAPictureWindowClosesIt();
    void everyTickThatFellDueIsDeliveredAtTheNextWake_data();
    void everyTickThatFellDueIsDeliveredAtTheNextWake();
    void wakesOfAStoppedClockDoNothing();
    void playRestartsTheTickFromTheClick();
    void windowsOpenCentredAndOnTheScreen_data();
    void windowsOpenCentredAndOnTheScreen();
    void aChangedScreenPlacesThePictureWindowsAgain();
};

// Guards against a bar of the wrong kind (blokh is a row's, blokv a column's),
// a tile left speaking of its last picture, or the tick asked for at the wrong delay.
void ControllerTest::playClearsFillsDealsAndSelectsRowOneOnTheControls()
{
    ControllerFixture f;
    QCOMPARE(f.log, QStringList{"reseed"});
    f.log.clear();
    f.random.draws = drawsToDeal(boardFrom("231/312/123"));
    f.controller.click(form1::Command1);

    QStringList expected;
    for (int i = 1; i <= 9; ++i)
        expected << QString("clear box(%1)").arg(i) << QString("spoken box(%1): Empty").arg(i);
    for (int i = 1; i <= 3; ++i)
        expected << QString("fill blokh(%1) #0000ff").arg(i) << QString("fill blokv(%1) #0000ff").arg(i)
                 << QString("hide blokv(%1)").arg(i) << QString("hide blokh(%1)").arg(i);
    expected << "reseed";
    const int dealt[] = {2, 3, 1, 3, 1, 2, 1, 2, 3};
    const char* spoken[] = {"", "Heart", "Spade", "Diamond"};
    for (int i = 1; i <= 9; ++i)
        expected << QString("picture box(%1) from gambar(%2)").arg(i).arg(dealt[i - 1])
                 << QString("spoken box(%1): %2").arg(i).arg(spoken[dealt[i - 1]]);
    expected << "show blokh(1)" << "spoken Picture1: Row 1 selected" << "text statuslbl: Crack it !!!"
             << "tick in 1000 ms";
    QCOMPARE(f.log, expected);
}

void ControllerTest::commandsAboutAndGetOut_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("About") << "Command2" << QStringList{"open frmAbout at 249,173"};
    QTest::newRow("Get Out") << "Command3"
                             << QStringList{"stop tick", "close Form2", "close frmAbout", "quit"};
}

// Guards against commands swapped between the buttons, and a Get Out that
// leaves a picture window or the tick behind.
void ControllerTest::commandsAboutAndGetOut()
{
    QFETCH(QString, command);
    QFETCH(QStringList, expected);
    ControllerFixture f;
    f.play("123/231/312");
    f.controller.click(command == "Command2" ? form1::Command2 : form1::Command3);
    QCOMPARE(f.log, expected);
}

// Guards against the board frame, a bar or a button passing the pointer or a
// press on to the game as if it were a tile.
void ControllerTest::onlyTilesTakeThePointerAndTheButtons()
{
    ControllerFixture f;
    f.play("123/231/312");
    for (const design::Control& other : design::Form1.controls) {
        if (other.kind == design::Kind::tile)
            continue;
        f.controller.pointerOver(other);
        f.controller.press(other, Button::left);
        f.controller.press(other, Button::right);
    }
    QCOMPARE(f.log, QStringList{});

    f.controller.pointerOver(form1::box(8));
    f.controller.press(form1::box(8), Button::left);
    QCOMPARE(f.log, (QStringList{"hide blokh(1)", "show blokh(3)", "spoken Picture1: Row 3 selected",
                                 "picture box(9) from gambar(1)", "spoken box(9): Heart",
                                 "picture box(8) from gambar(3)", "spoken box(8): Diamond",
                                 "picture box(7) from gambar(2)", "spoken box(7): Spade"}));
}

// Guards against a reader told of the row when the column is selected, or told nothing.
void ControllerTest::theSelectedLineIsHeardAsTheBoardsDescription()
{
    ControllerFixture f;
    f.play("123/231/312");
    f.controller.pointerOver(form1::box(6));
    f.controller.press(form1::box(6), Button::right);
    f.controller.press(form1::box(6), Button::middle);
    QCOMPARE(f.log, (QStringList{"hide blokh(1)", "show blokh(2)", "spoken Picture1: Row 2 selected",
                                 "hide blokh(2)", "show blokv(2)", "spoken Picture1: Column 2 selected"}));
}

// Guards against a won game whose clock runs on behind the win window.
void ControllerTest::aWinOpensTheWinWindowAndStopsTheClock()
{
    ControllerFixture f;
    f.play("231/123/123");
    f.controller.press(form1::box(1), Button::left);
    QCOMPARE(f.log.mid(f.log.size() - 2), (QStringList{"stop tick", "open Form2 at 198,169"}));
}

void ControllerTest::aClickOnAPictureWindowClosesIt_data()
{
    QTest::addColumn<QString>("window");
    QTest::newRow("win") << "Form2";
    QTest::newRow("About") << "frmAbout";
}

// Guards against a picture window that stays, or closes the other one.
void ControllerTest::aClickOnAPictureWindowClosesIt()
{
    QFETCH(QString, window);
    ControllerFixture f;
    f.log.clear();
    f.controller.click(window == "Form2" ? design::Form2 : design::frmAbout);
    QCOMPARE(f.log, QStringList{"close " + window});
}

void ControllerTest::everyTickThatFellDueIsDeliveredAtTheNextWake_data()
{
    QTest::addColumn<QList<int>>("wakes");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("on time") << QList<int>{1000, 1000}
                             << QStringList{"text timelbl: 00:00:01", "tick in 1000 ms", "text timelbl: 00:00:02",
                                            "tick in 1000 ms"};
    QTest::newRow("early, then on time") << QList<int>{999, 1}
                                         << QStringList{"tick in 1 ms", "text timelbl: 00:00:01", "tick in 1000 ms"};
    QTest::newRow("late, without drift") << QList<int>{1300, 700}
                                         << QStringList{"text timelbl: 00:00:01", "tick in 700 ms",
                                                        "text timelbl: 00:00:02", "tick in 1000 ms"};
    QTest::newRow("after a hidden tab or a stopped program")
        << QList<int>{3500} << QStringList{"text timelbl: 00:00:01", "text timelbl: 00:00:02",
                                            "text timelbl: 00:00:03", "tick in 500 ms"};
}

// Guards against a clock that counts wake-ups instead of seconds: slow or
// missed timers must leave it late at worst, never behind.
void ControllerTest::everyTickThatFellDueIsDeliveredAtTheNextWake()
{
    QFETCH(QList<int>, wakes);
    QFETCH(QStringList, expected);
    ControllerFixture f;
    f.play("123/231/312");
    for (const int passed : wakes)
        f.wakeAfter(milliseconds(passed));
    QCOMPARE(f.log, expected);
}

// Guards against ticks after a win or Get Out, from a wake that was already on its way.
void ControllerTest::wakesOfAStoppedClockDoNothing()
{
    ControllerFixture f;
    f.play("231/123/123");
    f.controller.press(form1::box(1), Button::left);
    f.log.clear();
    f.wakeAfter(milliseconds(5000));
    QCOMPARE(f.log, QStringList{});

    f.play("123/231/312");
    f.controller.click(form1::Command3);
    f.log.clear();
    f.wakeAfter(milliseconds(5000));
    QCOMPARE(f.log, QStringList{});
}

// Guards against a new game's first second cut short by the last game's schedule.
void ControllerTest::playRestartsTheTickFromTheClick()
{
    ControllerFixture f;
    f.play("123/231/312");
    f.time.advance(milliseconds(2500));
    f.random.draws = drawsToDeal(boardFrom("123/231/312"));
    f.controller.click(form1::Command1);
    QCOMPARE(f.log.last(), "tick in 1000 ms");
    f.wakeAfter(milliseconds(1000));
    QCOMPARE(f.log.mid(f.log.size() - 2), (QStringList{"text timelbl: 00:00:01", "tick in 1000 ms"}));
}

void ControllerTest::windowsOpenCentredAndOnTheScreen_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QRect>("screenArea");
    QTest::addColumn<QRect>("mainWindow");
    QTest::addColumn<QPoint>("expected");
    // The win window is 403 by 262, the About window 301 by 253, the main window 348 by 299.
    const QRect desktop(screen.x, screen.y, screen.width, screen.height);
    QTest::newRow("main window, in the screen's middle") << "Form1" << desktop << QRect() << QPoint(226, 150);
    QTest::newRow("win, middle pixels meet") << "Form2" << desktop << QRect(226, 150, 348, 299) << QPoint(198, 169);
    QTest::newRow("About, middle pixels meet")
        << "frmAbout" << desktop << QRect(226, 150, 348, 299) << QPoint(249, 173);
    QTest::newRow("win, moved in from the left") << "Form2" << desktop << QRect(0, 0, 348, 299) << QPoint(0, 19);
    QTest::newRow("win, moved in from the right")
        << "Form2" << desktop << QRect(452, 301, 348, 299) << QPoint(800 - 403, 320);
    QTest::newRow("win, moved down from above")
        << "Form2" << desktop << QRect(226, -40, 348, 299) << QPoint(198, 0);
    QTest::newRow("About, moved up from below")
        << "frmAbout" << desktop << QRect(226, 500, 348, 299) << QPoint(249, 600 - 253);
    QTest::newRow("About, past the right edge only")
        << "frmAbout" << desktop << QRect(600, 150, 348, 299) << QPoint(800 - 301, 173);
    // The page zooms the main window to a phone's width and reports the
    // screen in the window's own pixels, counted from its corner: 360 by 640
    // at a zoom of 1.034 is 348 by 619 of them, less the page's lines above.
    const QRect page(0, 0, 348, 299);
    const QRect phone(0, -20, 348, 619);
    QTest::newRow("win, wider than a phone: at its left edge") << "Form2" << phone << page << QPoint(0, 19);
    QTest::newRow("About, on a phone: centred") << "frmAbout" << phone << page << QPoint(23, 23);
    QTest::newRow("win, on a phone scrolled past the window's top: moved down")
        << "Form2" << QRect(0, 120, 348, 619) << page << QPoint(0, 120);
    // On its side, 844 by 390 at a zoom of 1.2, the window in the middle of the width.
    const QRect onItsSide(-177, -13, 703, 325);
    QTest::newRow("win, on a phone on its side: centred") << "Form2" << onItsSide << page << QPoint(-28, 19);
    QTest::newRow("About, on a phone on its side scrolled sideways: moved in from the right")
        << "frmAbout" << onItsSide.translated(-300, 0) << page << QPoint(-477 + 703 - 301, 23);
}

// Guards against a picture window that opens off the screen, where no click
// can close it, or off the main window's middle, and a main window off the screen's.
void ControllerTest::windowsOpenCentredAndOnTheScreen()
{
    QFETCH(QString, window);
    QFETCH(QRect, screenArea);
    QFETCH(QRect, mainWindow);
    QFETCH(QPoint, expected);
    const design::Window& design = window == "Form1"  ? design::Form1
                                   : window == "Form2" ? design::Form2
                                                       : design::frmAbout;
    const design::Rect main{mainWindow.x(), mainWindow.y(), mainWindow.width(), mainWindow.height()};
    const design::Rect area{screenArea.x(), screenArea.y(), screenArea.width(), screenArea.height()};
    const design::Point place = openingPlace(design, main, area);
    QCOMPARE(QPoint(place.x, place.y), expected);
}

// Guards against a picture window left where the old screen had it: a phone
// turned on its side, or a page zoomed afresh, places both again on the new
// screen (the front end moves only those open).
void ControllerTest::aChangedScreenPlacesThePictureWindowsAgain()
{
    ControllerFixture f;
    f.controller.click(form1::Command2);
    f.log.clear();
    f.controls.screenNow = {0, 0, 600, 400};
    f.controller.screenChanged();
    QCOMPARE(f.log, (QStringList{"move Form2 to 197,138", "move frmAbout to 249,147"}));
}

QTEST_GUILESS_MAIN(ControllerTest)
#include "tst_controller.moc"
