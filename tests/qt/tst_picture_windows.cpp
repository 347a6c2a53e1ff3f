// The win and About windows, and how the program ends.
#include "window_fixture.h"

#include <QPushButton>
#include <QTimer>

// Opens the About and win windows as a player would, with the About button or a winning click, and
// checks their look, place, number and lifetime. Windows are looked up by object name, since they
// have no parent to be found through. A click on one closes it but its deletion is deferred, so
// tests call flushDeletes before they expect it to be gone. The tests about the end of the program
// run a real event loop through runLoop, and the others act directly on a WindowFixture.
class PictureWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void picturesHaveTheirDesignedSizes_data();
    void picturesHaveTheirDesignedSizes();
    void windowsAreBareUnownedAndKeepTheProgramAlive_data();
    void windowsAreBareUnownedAndKeepTheProgramAlive();
    void windowsOpenOverTheMainWindowWhereverItStands_data();
    void windowsOpenOverTheMainWindowWhereverItStands();
    void aboutIsOneWindowHoweverOftenItOpens();
    void aClickClosesAndDestroysAndTheNextOpeningIsFresh();
    void anOpeningQueuedBehindTheClosingClickShowsAFreshWindow_data();
    void anOpeningQueuedBehindTheClosingClickShowsAFreshWindow();
    void aWinningClickOpensTheWinWindowAndLocksTheBoard();
    void playWithTheWinWindowUpStartsAGameAndLeavesItUp();
    void winningAgainKeepsOneWinWindow();
    void aboutLeavesTheGameAndItsClockRunning();
    void getOutEndsTheLoopAndLeavesNoWindow();
    void closingTheMainWindowFirstLeavesAboutUpUntilClicked();
};

namespace {

// Runs the program's event loop with the given steps queued, failing rather
// than hanging if nothing ends it.
int runLoop(const std::function<void()>& steps)
{
    // A zero timer cannot fire before the loop runs, so the steps start inside exec, where a
    // request to quit takes effect.
    QTimer::singleShot(0, steps);
    QTimer watchdog;
    watchdog.setSingleShot(true);
    // Status 99 marks a loop that nothing else ended within 5 seconds; callers expect 0. The
    // watchdog is a local object, so it is gone once the function returns and cannot stop a later
    // loop.
    QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    watchdog.start(5000);
    return QApplication::exec();
}

}

// Tile pictures are 37 pixels square, the inside of a 41-pixel tile with a 2-pixel border.
void PictureWindowsTest::picturesHaveTheirDesignedSizes_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    QTest::newRow("background") << ":/pictures/background.png" << QSize(350, 300);
    QTest::newRow("heart") << ":/pictures/tile1.png" << QSize(37, 37);
    QTest::newRow("spade") << ":/pictures/tile2.png" << QSize(37, 37);
    QTest::newRow("diamond") << ":/pictures/tile3.png" << QSize(37, 37);
    QTest::newRow("small icon") << ":/pictures/sun16.png" << QSize(16, 16);
    QTest::newRow("icon") << ":/pictures/sun32.png" << QSize(32, 32);
    QTest::newRow("win") << ":/pictures/win.png" << QSize(400, 261);
    QTest::newRow("about") << ":/pictures/about.png" << QSize(300, 250);
}

void PictureWindowsTest::picturesHaveTheirDesignedSizes()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    // An image that cannot be loaded is null and has size 0 by 0, so a missing picture fails here
    // as well as one of the wrong size.
    QCOMPARE(QImage(path).size(), size);
}

void PictureWindowsTest::windowsAreBareUnownedAndKeepTheProgramAlive_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QSize>("size");
    // The windows are slightly larger than their pictures: 301 by 253 around 300 by 250 here, and
    // 403 by 262 around 400 by 261 for the win.
    QTest::newRow("About") << "Command2" << "frmAbout" << "About Quandrel" << QSize(301, 253);
    // An empty button name stands for the window that no button opens; the test then wins a game
    // to get it.
    QTest::newRow("win") << "" << "Form2" << "You Win !!!" << QSize(403, 262);
}

// Guards against a frame or task-bar entry, an owner that drags the window
// along, and a window that does not count when the program decides to end.
void PictureWindowsTest::windowsAreBareUnownedAndKeepTheProgramAlive()
{
    QFETCH(QString, button);
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QSize, size);
    WindowFixture f;
    if (button.isEmpty()) {
        f.play("231/123/123");
        f.click(f.tile(1), Qt::LeftButton);
    } else {
        f.control<QPushButton>(button)->click();
    }
    const QList<QWidget*> windows = windowsNamed(name);
    QCOMPARE(windows.size(), 1);
    QWidget* window = windows.first();
    QVERIFY(window->isVisible());
    QCOMPARE(window->windowTitle(), caption);
    QCOMPARE(window->size(), size);
    // Compared as a whole type, not as a bit test, because Qt's window types share bits with one
    // another.
    QCOMPARE(window->windowType(), Qt::Tool);
    QVERIFY(window->windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(window->parentWidget() == nullptr);
    // Qt sets this attribute by itself only for ordinary windows, not for tool windows, so it has
    // to be turned on for the program to stay alive while just this window is up.
    QVERIFY(window->testAttribute(Qt::WA_QuitOnClose));
    // The native window can have an owner even when the widget has no parent, so both are checked.
    QVERIFY(window->windowHandle()->transientParent() == nullptr);
    // Passes if the window has no icon or one of its own; an equal cache key would mean that it
    // shares the main window's icon.
    QVERIFY(window->windowIcon().isNull() || window->windowIcon().cacheKey() != f.form.windowIcon().cacheKey());
}

void PictureWindowsTest::windowsOpenOverTheMainWindowWhereverItStands_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("About") << "frmAbout";
    QTest::newRow("win") << "Form2";
}

// Guards against a picture window that opens where the window system puts new
// windows, at the screen's top-left or in its middle, away from the game.
void PictureWindowsTest::windowsOpenOverTheMainWindowWhereverItStands()
{
    QFETCH(QString, name);
    RaiseNoticesDropped quiet;
    WindowFixture f;
    // Away from the middle of the screen, where the main window opens.
    f.form.move(40, 30);
    // Opened after the move, so that the place is worked out from where the main window now
    // stands.
    f.openPictureWindows();
    QWidget* window = openWindow(name);
    QVERIFY(window);
    // Centres are compared, not corners, because the windows differ in size.
    QCOMPARE(window->frameGeometry().center(), f.form.frameGeometry().center());
}

void PictureWindowsTest::aboutIsOneWindowHoweverOftenItOpens()
{
    WindowFixture f;
    auto* about = f.control<QPushButton>("Command2");
    for (int n = 0; n < 5; ++n)
        about->click();
    QCOMPARE(windowsNamed("frmAbout").size(), 1);
}

void PictureWindowsTest::aClickClosesAndDestroysAndTheNextOpeningIsFresh()
{
    WindowFixture f;
    f.control<QPushButton>("Command2")->click();
    // A QPointer turns null when its object is destroyed, which lets the test tell a deleted
    // window from one that is merely hidden.
    QPointer<QWidget> first = windowsNamed("frmAbout").first();
    clickWindow(first);
    flushDeletes();
    QVERIFY(first.isNull());
    QCOMPARE(windowsNamed("frmAbout").size(), 0);

    f.control<QPushButton>("Command2")->click();
    QCOMPARE(windowsNamed("frmAbout").size(), 1);
    QVERIFY(windowsNamed("frmAbout").first()->isVisible());
}

void PictureWindowsTest::anOpeningQueuedBehindTheClosingClickShowsAFreshWindow_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("About") << "frmAbout";
    QTest::newRow("win") << "Form2";
}

// Guards against the player's next opening being lost: a click on the window and
// the click that opens it again, both queued before the program gets round to
// them, used to show the closing window again just before Qt deleted it.
void PictureWindowsTest::anOpeningQueuedBehindTheClosingClickShowsAFreshWindow()
{
    QFETCH(QString, name);
    WindowFixture f;
    // Leaves the opening click in the queue instead of delivering it. For the win window a new
    // game is dealt first, one step from won, so that the queued click on tile 1 wins it.
    auto openAgain = [&] {
        if (name == "frmAbout") {
            queueClick(f.control<QPushButton>("Command2"));
        } else {
            f.play("231/123/123");
            queueClick(f.tile(1));
        }
    };
    if (name == "frmAbout")
        f.control<QPushButton>("Command2")->click();
    else
        openAgain();
    // Delivers the queued winning click; About was already opened directly.
    QCoreApplication::processEvents();
    QPointer<QWidget> first = windowsNamed(name).first();

    // The order matters: the closing click is queued first, then the opening one, and a single
    // processEvents call handles both. The opening therefore arrives while the closed window still
    // awaits deletion.
    queueClick(first, QPoint(50, 50));
    openAgain();
    QCoreApplication::processEvents();
    // processEvents leaves deferred deletions alone, so they have to be carried out before the
    // first window can be expected gone.
    flushDeletes();

    QVERIFY(first.isNull());
    QCOMPARE(windowsNamed(name).size(), 1);
    QVERIFY(windowsNamed(name).first()->isVisible());
}

void PictureWindowsTest::aWinningClickOpensTheWinWindowAndLocksTheBoard()
{
    WindowFixture f;
    f.play("231/123/123");
    QCOMPARE(windowsNamed("Form2").size(), 0);
    f.click(f.tile(1), Qt::LeftButton);
    QCOMPARE(windowsNamed("Form2").size(), 1);
    QVERIFY(!f.control<QTimer>("Timer1")->isActive());

    // On a board that still took clicks this would turn row 1 from 123 into 312.
    f.click(f.tile(1), Qt::LeftButton);
    QCOMPARE(f.boardShown(), "123/123/123");

    // The board stays won after the win window goes.
    clickWindow(windowsNamed("Form2").first());
    flushDeletes();
    f.click(f.tile(1), Qt::LeftButton);
    QCOMPARE(f.boardShown(), "123/123/123");
}

void PictureWindowsTest::playWithTheWinWindowUpStartsAGameAndLeavesItUp()
{
    WindowFixture f;
    f.play("231/123/123");
    f.click(f.tile(1), Qt::LeftButton);
    // A new game unlocks the board and restarts the timer, but does not close the win window of
    // the last one.
    f.play("213/132/321");
    QCOMPARE(f.boardShown(), "213/132/321");
    QVERIFY(f.control<QTimer>("Timer1")->isActive());
    QCOMPARE(windowsNamed("Form2").size(), 1);
    QVERIFY(windowsNamed("Form2").first()->isVisible());
}

void PictureWindowsTest::winningAgainKeepsOneWinWindow()
{
    WindowFixture f;
    f.play("231/123/123");
    f.click(f.tile(1), Qt::LeftButton);
    QWidget* first = windowsNamed("Form2").first();
    f.play("231/123/123");
    f.click(f.tile(1), Qt::LeftButton);
    // Compares the pointer as well as the number, so the second win must keep the same window and
    // not replace it.
    QCOMPARE(windowsNamed("Form2"), QList<QWidget*>{first});
}

void PictureWindowsTest::aboutLeavesTheGameAndItsClockRunning()
{
    WindowFixture f;
    f.play("213/132/321");
    f.tick();
    f.control<QPushButton>("Command2")->click();
    QVERIFY(f.control<QTimer>("Timer1")->isActive());
    f.tick();
    // One tick came before About opened and one after, so the clock reads 2 only if it kept
    // counting.
    QCOMPARE(f.control<QLabel>("timelbl")->text(), "00:00:02");
    f.click(f.tile(5), Qt::LeftButton);
    QCOMPARE(f.boardShown(), "213/213/321");
}

void PictureWindowsTest::getOutEndsTheLoopAndLeavesNoWindow()
{
    WindowFixture f;
    const int status = runLoop([&] {
        f.play("231/123/123");
        f.click(f.tile(1), Qt::LeftButton);
        f.control<QPushButton>("Command2")->click();
        // The main, win and About windows. If the count is wrong, QCOMPARE returns from the lambda
        // alone, Get Out is not pressed, and the watchdog ends the loop.
        QCOMPARE(QApplication::topLevelWidgets().size(), 3);
        f.control<QPushButton>("Command3")->click();
    });
    QCOMPARE(status, 0);
    flushDeletes();
    QCOMPARE(windowsNamed("Form2").size() + windowsNamed("frmAbout").size(), 0);
    // The form belongs to the fixture and outlives the loop, so it can only be checked for being
    // hidden, not destroyed.
    QVERIFY(!f.form.isVisible());
}

// Guards against the program ending when the main window closes while a
// picture window, which keeps no owner, is still up.
void PictureWindowsTest::closingTheMainWindowFirstLeavesAboutUpUntilClicked()
{
    WindowFixture f;
    bool aboutOutlivedTheMainWindow = false;
    const int status = runLoop([&] {
        f.control<QPushButton>("Command2")->click();
        f.form.close();
        // The delay gives the loop time to end if closing the main window were enough to end it.
        // The inner steps would then not run before exec returned, and the flag would stay false.
        QTimer::singleShot(100, [&] {
            const QList<QWidget*> about = windowsNamed("frmAbout");
            aboutOutlivedTheMainWindow = about.size() == 1 && about.first()->isVisible();
            // Clicking About away closes the last window, which is what ends the loop with status
            // 0.
            if (!about.isEmpty())
                clickWindow(about.first());
        });
    });
    QVERIFY(aboutOutlivedTheMainWindow);
    QCOMPARE(status, 0);
}

QTEST_MAIN(PictureWindowsTest)
#include "tst_picture_windows.moc"
