// Moving the selection with the pointer, switching rows and columns, and shifting lines.
#include "game_fixture.h"

#include "rules.h"

#include <QtTest>

Q_DECLARE_METATYPE(Mode)
Q_DECLARE_METATYPE(Button)

class SelectionTest : public QObject {
    Q_OBJECT

private slots:
    void pointerMoveSelectsTheLineUnderIt_data();
    void pointerMoveSelectsTheLineUnderIt();
    void rightClickSwitchesModeAndKeepsTheLineNumber_data();
    void rightClickSwitchesModeAndKeepsTheLineNumber();
    void leftClickShiftsTheSelectedLineAndRedrawsIt_data();
    void leftClickShiftsTheSelectedLineAndRedrawsIt();
    void threeShiftsBringEveryLineBack();
    void middleClickDoesNothing();
    void aLockedBoardIgnoresThePointer_data();
    void aLockedBoardIgnoresThePointer();
    void aRightClickNeverWinsButTheNextLeftClickDoes();
    void theLinesOfEachKindShareOutTheCells();
};

namespace {

// Puts the game in the given mode with the given line selected, then clears the log.
void select(GameFixture& f, Mode mode, int line)
{
    if (mode == Mode::row) {
        f.game.pointerMove(3 * line);
    } else {
        f.game.buttonPress(Button::right);
        f.game.pointerMove(line);
    }
    QCOMPARE(f.game.state().mode, mode);
    QCOMPARE(f.game.state().curline, line);
    f.log.clear();
}

}

void SelectionTest::pointerMoveSelectsTheLineUnderIt_data()
{
    QTest::addColumn<Mode>("mode");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("tile");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("row 1, over its own tile 2") << Mode::row << 1 << 2 << QStringList{};
    QTest::newRow("row 1, over tile 5 of row 2") << Mode::row << 1 << 5 << QStringList{"hide row bar 1", "show row bar 2"};
    QTest::newRow("row 1, over tile 9 of row 3") << Mode::row << 1 << 9 << QStringList{"hide row bar 1", "show row bar 3"};
    QTest::newRow("row 3, over tile 1 of row 1") << Mode::row << 3 << 1 << QStringList{"hide row bar 3", "show row bar 1"};
    QTest::newRow("row 2, over its own tile 6") << Mode::row << 2 << 6 << QStringList{};
    QTest::newRow("column 3, over tile 6: remainder 0 is column 3") << Mode::column << 3 << 6 << QStringList{};
    QTest::newRow("column 1, over tile 9") << Mode::column << 1 << 9 << QStringList{"hide column bar 1", "show column bar 3"};
    QTest::newRow("column 3, over tile 7") << Mode::column << 3 << 7 << QStringList{"hide column bar 3", "show column bar 1"};
    QTest::newRow("column 1, over tile 5") << Mode::column << 1 << 5 << QStringList{"hide column bar 1", "show column bar 2"};
    QTest::newRow("column 2, over its own tile 8") << Mode::column << 2 << 8 << QStringList{};
}

// Guards against moving the bar to the wrong line, or re-showing the bar of
// the line already selected.
void SelectionTest::pointerMoveSelectsTheLineUnderIt()
{
    QFETCH(Mode, mode);
    QFETCH(int, line);
    QFETCH(int, tile);
    QFETCH(QStringList, expected);
    GameFixture f;
    f.start("123/231/312");
    select(f, mode, line);

    f.game.pointerMove(tile);
    QCOMPARE(f.log, expected);
    QCOMPARE(f.game.state().curline, lineUnder(mode, tile));
    QCOMPARE(f.board(), "123/231/312");
}

void SelectionTest::rightClickSwitchesModeAndKeepsTheLineNumber_data()
{
    QTest::addColumn<Mode>("mode");
    QTest::addColumn<int>("line");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("row 3 becomes column 3") << Mode::row << 3 << QStringList{"hide row bar 3", "show column bar 3"};
    QTest::newRow("column 2 becomes row 2") << Mode::column << 2 << QStringList{"hide column bar 2", "show row bar 2"};
}

// Guards against a right click that follows the pointer: row 3 turns into
// column 3 even with the pointer over column 1.
void SelectionTest::rightClickSwitchesModeAndKeepsTheLineNumber()
{
    QFETCH(Mode, mode);
    QFETCH(int, line);
    QFETCH(QStringList, expected);
    GameFixture f;
    f.start("123/231/312");
    select(f, mode, line);

    f.game.buttonPress(Button::right);
    QCOMPARE(f.log, expected);
    QCOMPARE(f.game.state().curline, line);
    QCOMPARE(f.game.state().mode, mode == Mode::row ? Mode::column : Mode::row);
    QCOMPARE(f.board(), "123/231/312");
}

void SelectionTest::leftClickShiftsTheSelectedLineAndRedrawsIt_data()
{
    QTest::addColumn<Mode>("mode");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("row 2: 1 2 3 becomes 3 1 2, redrawn right to left")
        << Mode::row << 2 << "231/123/312" << "231/312/312"
        << QStringList{"show tile 6 picture 2", "show tile 5 picture 1", "show tile 4 picture 3"};
    QTest::newRow("row 1: the rightmost wraps to the left end")
        << Mode::row << 1 << "112/233/123" << "211/233/123"
        << QStringList{"show tile 3 picture 1", "show tile 2 picture 1", "show tile 1 picture 2"};
    QTest::newRow("column 1: 1 2 3 from the top becomes 3 1 2, redrawn top to bottom")
        << Mode::column << 1 << "123/231/312" << "323/131/212"
        << QStringList{"show tile 1 picture 3", "show tile 4 picture 1", "show tile 7 picture 2"};
    QTest::newRow("column 3: the bottom wraps to the top")
        << Mode::column << 3 << "123/231/312" << "122/233/311"
        << QStringList{"show tile 3 picture 2", "show tile 6 picture 3", "show tile 9 picture 1"};
}

// Guards against shifting the wrong way, wrapping the wrong end, or redrawing
// in another order than the player sees it happen.
void SelectionTest::leftClickShiftsTheSelectedLineAndRedrawsIt()
{
    QFETCH(Mode, mode);
    QFETCH(int, line);
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(QStringList, expected);
    GameFixture f;
    f.start(before.toStdString());
    select(f, mode, line);

    f.game.buttonPress(Button::left);
    QCOMPARE(f.board(), after);
    QCOMPARE(f.log, expected);
}

// Guards against a shift that loses or duplicates a picture.
void SelectionTest::threeShiftsBringEveryLineBack()
{
    for (Mode mode : {Mode::row, Mode::column}) {
        for (int line = 1; line <= 3; ++line) {
            Board board = boardFrom("123/231/312");
            const Board before = board;
            board.shift(mode, line);
            QVERIFY(board != before);
            board.shift(mode, line);
            board.shift(mode, line);
            QCOMPARE(textOf(board), textOf(before));
        }
    }
}

void SelectionTest::middleClickDoesNothing()
{
    GameFixture f;
    f.start("123/231/312");
    f.game.buttonPress(Button::middle);
    QCOMPARE(f.log, QStringList{});
    QCOMPARE(f.game.state().mode, Mode::row);
    QCOMPARE(f.board(), "123/231/312");
}

void SelectionTest::aLockedBoardIgnoresThePointer_data()
{
    QTest::addColumn<bool>("won");
    QTest::newRow("before the first Play") << false;
    QTest::newRow("after a win") << true;
}

// Guards against a board that can still be played before Play or after a win.
void SelectionTest::aLockedBoardIgnoresThePointer()
{
    QFETCH(bool, won);
    GameFixture f;
    if (won) {
        f.start("231/123/123");
        f.game.buttonPress(Button::left);
    } else {
        f.game.load();
    }
    const GameState before = f.game.state();
    f.log.clear();

    for (int tile = 1; tile <= 9; ++tile) {
        f.game.pointerMove(tile);
        for (Button button : {Button::left, Button::right, Button::middle})
            f.game.buttonPress(button);
    }
    QCOMPARE(f.log, QStringList{});
    QCOMPARE(f.game.state().board, before.board);
    QCOMPARE(f.game.state().mode, before.mode);
    QCOMPARE(f.game.state().curline, before.curline);
}

// Guards against checking the win anywhere but after a shift: a dealt board
// that happens to be solved is only won by the next left click.
void SelectionTest::aRightClickNeverWinsButTheNextLeftClickDoes()
{
    GameFixture f;
    f.start("111/222/333");
    f.game.buttonPress(Button::right);
    f.game.buttonPress(Button::right);
    QVERIFY(!f.log.contains("open win window"));
    QVERIFY(!f.game.state().locked);

    f.game.buttonPress(Button::left);
    QCOMPARE(f.log.count("open win window"), 1);
    QVERIFY(f.game.state().locked);
}

// Guards against the two ways between cells and lines disagreeing: a pointer
// that selects one line while a shift moves another, or a cell on no line.
void SelectionTest::theLinesOfEachKindShareOutTheCells()
{
    const int n = Board().side;
    for (Mode kind : {Mode::row, Mode::column}) {
        QList<int> onLines(Board::places + 1, 0);
        for (int p = 1; p <= n; ++p)
            for (int i : cellsOfLine(kind, p, n)) {
                QCOMPARE(lineOfCell(kind, i, n), p);
                ++onLines[i];
            }
        QCOMPARE(onLines.count(1), Board::places);
    }
}

QTEST_APPLESS_MAIN(SelectionTest)
#include "tst_selection.moc"
