// The deal: the fill, the shuffle, and draws at the very ends of the range.
#include "game_fixture.h"

#include "time_seeded_random.h"

#include <QtTest>

#include <cmath>
#include <random>

class DealTest : public QObject {
    Q_OBJECT

private slots:
    void fillGivesEachRowOnePicture();
    void anyDrawsLeaveThreeOfEachPicture_data();
    void anyDrawsLeaveThreeOfEachPicture();
    void realDrawsStayBelowOne();
};

namespace {

// A failed check returns from this helper only: the failure is recorded, but the calling test runs
// on to its next line.
void verifyThreeOfEach(const Board& board)
{
    int count[4] = {};
    for (int i = 1; i <= Board::places; ++i) {
        const int k = board.cell(i);
        // The range is checked before k is used as an index, since a wrong picture number could
        // write outside the four counters. Slot 0 stays unused.
        QVERIFY2(1 <= k && k <= 3, qPrintable(textOf(board)));
        ++count[k];
    }
    QVERIFY2(count[1] == 3 && count[2] == 3 && count[3] == 3, qPrintable(textOf(board)));
}

}

void DealTest::fillGivesEachRowOnePicture()
{
    Board board;
    board.fill();
    QCOMPARE(textOf(board), "111/222/333");
}

void DealTest::anyDrawsLeaveThreeOfEachPicture_data()
{
    QTest::addColumn<float>("draw");
    QTest::newRow("every draw 0") << 0.0f;
    QTest::newRow("every draw the largest float below 1") << std::nextafter(1.0f, 0.0f);
    // The negative value is a marker, not a draw: it makes the test take its draws from the
    // generator instead.
    QTest::newRow("draws from a seeded generator") << -1.0f;
}

// Guards against a swap that overwrites instead of exchanging, and against a
// draw near 1 pointing past the last cell.
void DealTest::anyDrawsLeaveThreeOfEachPicture()
{
    QFETCH(float, draw);
    const auto seed = std::random_device{}();
    // The seed differs on each run, so it is logged to let a failing deal be repeated.
    qInfo("seed %u", seed);
    std::mt19937 generator(seed);
    // A float holds any 24-bit integer exactly, so scaling by 2^-24 never rounds: the largest draw
    // is 16777215/16777216, still below 1.
    std::uniform_int_distribution<int> bits(0, (1 << 24) - 1);

    for (int deal = 0; deal < 1000; ++deal) {
        GameFixture f;
        f.game.load();
        for (int i = 0; i < Board::places; ++i)
            f.random.draws.push_back(draw >= 0 ? draw : static_cast<float>(bits(generator)) * 0x1p-24f);
        f.game.play();
        verifyThreeOfEach(f.game.state().board);
        // The board alone could be right while the screen shows another deal, so each cell is also
        // looked up in the log.
        for (int i = 1; i <= Board::places; ++i)
            QVERIFY(f.log.contains(QString("show tile %1 picture %2").arg(i).arg(f.game.state().board.cell(i))));
    }
}

// Guards against a float distribution that can round up to exactly 1.
void DealTest::realDrawsStayBelowOne()
{
    TimeSeededRandom random;
    random.reseed();
    float largest = 0;
    double sum = 0;
    constexpr int draws = 1'000'000;
    for (int d = 0; d < draws; ++d) {
        const float u = random.draw();
        QVERIFY(0.0f <= u && u < 1.0f);
        largest = std::max(largest, u);
        sum += u;
    }
    // These two catch a generator stuck in part of the range. For a million even draws the mean
    // strays by about 0.0003, so a margin of 0.01 does not fail by chance.
    QVERIFY(largest > 0.99f);
    QVERIFY(std::abs(sum / draws - 0.5) < 0.01);
}

QTEST_APPLESS_MAIN(DealTest)
#include "tst_deal.moc"
