// Starting, ending and winning a game: what reaches the screen, and in what order.
#include "game_fixture.h"

#include <QtTest>

class GameControlTest : public QObject {
    Q_OBJECT

private slots:
    void loadLocksTheBoardAndTouchesNothingOnScreen();
    void playClearsStylesDealsSelectsAndStartsInOrder();
    void playWhileRunningRestartsTheClockButLeavesItsDisplay();
    void winningStopsTheClockLocksAndOpensTheWinWindow();
    void playAfterAWinStartsAFreshGame();
    void aboutOpensItsWindowAndLeavesTheGameRunning();
    void getOutEndsTheProgramFromAnyState_data();
    void getOutEndsTheProgramFromAnyState();
};

// Guards against load drawing the board or the bars early: the window's
// design-time look has to stay until the first Play.
void GameControlTest::loadLocksTheBoardAndTouchesNothingOnScreen()
{
    GameFixture f;
    f.game.load();

    QCOMPARE(f.log, QStringList{"reseed"});
    QVERIFY(f.game.state().locked);
    QCOMPARE(f.game.state().taunt[0], "Use your brain n' don't use your foot");
    QCOMPARE(f.game.state().taunt[4], "Try makes perfect !!");
}

// Guards against steps of a new game run out of order, e.g. the tick started or
// the board unlocked before the deal is shown.
void GameControlTest::playClearsStylesDealsSelectsAndStartsInOrder()
{
    GameFixture f;
    f.game.load();
    f.log.clear();
    f.random.draws = drawsToDeal(boardFrom("231/312/123"));
    f.game.play();

    QStringList expected;
    for (int i = 1; i <= 9; ++i)
        expected << QString("clear tile %1").arg(i);
    for (int i = 1; i <= 3; ++i)
        expected << QString("fill row bar %1").arg(i) << QString("fill column bar %1").arg(i)
                 << QString("hide column bar %1").arg(i) << QString("hide row bar %1").arg(i);
    expected << "reseed";
    const int dealt[] = {2, 3, 1, 3, 1, 2, 1, 2, 3};
    for (int i = 1; i <= 9; ++i)
        expected << QString("show tile %1 picture %2").arg(i).arg(dealt[i - 1]);
    expected << "show row bar 1" << "status: Crack it !!!" << "start tick";
    QCOMPARE(f.log, expected);

    const GameState& s = f.game.state();
    QVERIFY(!s.locked);
    QCOMPARE(s.mode, Mode::row);
    QCOMPARE(s.curline, 1);
    QCOMPARE(s.board.side, 3);
    QCOMPARE(f.board(), "231/312/123");
}

// Guards against a restart that keeps the old clock running on, or that blanks
// the display before the first tick of the new game.
void GameControlTest::playWhileRunningRestartsTheClockButLeavesItsDisplay()
{
    GameFixture f;
    f.start("123/231/312");
    f.game.pointerMove(9);
    f.game.buttonPress(Button::right);
    for (int t = 0; t < 61; ++t)
        f.game.tick();

    f.random.draws = drawsToDeal(boardFrom("321/132/213"));
    f.log.clear();
    f.game.play();
    QVERIFY(!f.log.join('\n').contains("time:"));
    QCOMPARE(f.game.state().mode, Mode::row);
    QCOMPARE(f.game.state().curline, 1);
    QCOMPARE(f.board(), "321/132/213");

    f.log.clear();
    f.game.tick();
    QCOMPARE(f.log, QStringList{"time: 00:00:01"});
}

// Guards against a win that leaves the clock ticking or the board playable.
void GameControlTest::winningStopsTheClockLocksAndOpensTheWinWindow()
{
    GameFixture f;
    f.start("231/123/123");
    f.game.buttonPress(Button::left);

    QCOMPARE(f.log, (QStringList{"show tile 3 picture 3", "show tile 2 picture 2", "show tile 1 picture 1",
                                 "stop tick", "open win window"}));
    QVERIFY(f.game.state().locked);
    QCOMPARE(f.board(), "123/123/123");
}

void GameControlTest::playAfterAWinStartsAFreshGame()
{
    GameFixture f;
    f.start("231/123/123");
    f.game.buttonPress(Button::left);
    f.random.draws = drawsToDeal(boardFrom("123/123/123"));
    f.game.play();
    f.log.clear();

    QVERIFY(!f.game.state().locked);
    f.game.buttonPress(Button::left);
    QCOMPARE(f.board(), "312/123/123");
}

// Guards against About pausing or restarting the game behind it.
void GameControlTest::aboutOpensItsWindowAndLeavesTheGameRunning()
{
    GameFixture f;
    f.start("123/231/312");
    f.game.tick();
    const GameState before = f.game.state();
    f.log.clear();

    f.game.about();
    QCOMPARE(f.log, QStringList{"open About window"});
    QCOMPARE(f.game.state().board, before.board);
    QCOMPARE(f.game.state().locked, false);

    f.game.tick();
    QCOMPARE(f.log.last(), "time: 00:00:02");
}

void GameControlTest::getOutEndsTheProgramFromAnyState_data()
{
    QTest::addColumn<int>("leftClicks");
    QTest::addColumn<bool>("played");
    QTest::newRow("idle") << 0 << false;
    QTest::newRow("playing") << 0 << true;
    QTest::newRow("won") << 1 << true;
}

void GameControlTest::getOutEndsTheProgramFromAnyState()
{
    QFETCH(int, leftClicks);
    QFETCH(bool, played);
    GameFixture f;
    if (played)
        f.start("231/123/123");
    else
        f.game.load();
    for (int c = 0; c < leftClicks; ++c)
        f.game.buttonPress(Button::left);
    f.log.clear();

    f.game.getOut();
    QCOMPARE(f.log, QStringList{"end program"});
}

QTEST_APPLESS_MAIN(GameControlTest)
#include "tst_game_control.moc"
