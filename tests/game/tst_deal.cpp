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
    void engineBitsMakeDrawsBelowOne_data();
    void engineBitsMakeDrawsBelowOne();
    void realDrawsSpreadOverTheRange();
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
    QTest::addColumn<int>("deals");
    // The same draws give the same deal: one deal of each is all they can show.
    QTest::newRow("every draw 0") << 0.0f << 1;
    QTest::newRow("every draw the largest float below 1") << std::nextafter(1.0f, 0.0f) << 1;
    QTest::newRow("draws from a seeded generator") << -1.0f << 1000;
}

// Guards against a swap that overwrites instead of exchanging, and against a
// draw near 1 pointing past the last cell.
void DealTest::anyDrawsLeaveThreeOfEachPicture()
{
    QFETCH(float, draw);
    QFETCH(int, deals);
    const auto seed = std::random_device{}();
    if (draw < 0)
        qInfo("seed %u", seed);
    std::mt19937 generator(seed);
    std::uniform_int_distribution<int> bits(0, (1 << 24) - 1);

    for (int deal = 0; deal < deals; ++deal) {
        GameFixture f;
        f.game.load();
        for (int i = 0; i < Board::places; ++i)
            f.random.draws.push_back(draw >= 0 ? draw : static_cast<float>(bits(generator)) * 0x1p-24f);
        f.game.play();
        verifyThreeOfEach(f.game.state().board);
        for (int i = 1; i <= Board::places; ++i)
            QVERIFY(f.log.contains(QString("show tile %1 picture %2").arg(i).arg(f.game.state().board.cell(i))));
    }
}

void DealTest::engineBitsMakeDrawsBelowOne_data()
{
    QTest::addColumn<quint32>("bits");
    QTest::addColumn<float>("draw");
    QTest::newRow("the smallest output") << quint32{0} << 0.0f;
    QTest::newRow("the largest output below one step") << quint32{0xFF} << 0.0f;
    QTest::newRow("one step") << quint32{0x100} << 0x1p-24f;
    QTest::newRow("half") << quint32{0x8000'0000} << 0.5f;
    QTest::newRow("the largest output") << quint32{0xFFFF'FFFF} << std::nextafter(1.0f, 0.0f);
}

// Guards against a float made of the engine's bits that rounds up to exactly 1
// at the top of the range, as a float distribution can in some standard
// libraries: a draw of 1 points past the last cell. Sampling finds that about
// once in 2^25 draws; the largest output shows it every time.
void DealTest::engineBitsMakeDrawsBelowOne()
{
    QFETCH(quint32, bits);
    QFETCH(float, draw);
    const float made = TimeSeededRandom::fromBits(bits);
    // Exactly: QCOMPARE takes floats a few steps apart for the same.
    QVERIFY2(made == draw, qPrintable(QString("made %1, not %2").arg(made, 0, 'g', 9).arg(draw, 0, 'g', 9)));
}

// Guards against draws that do not spread over the whole range, as from the
// wrong bits of the engine.
void DealTest::realDrawsSpreadOverTheRange()
{
    TimeSeededRandom random;
    random.reseed();
    float largest = 0;
    double sum = 0;
    constexpr int draws = 100'000;
    for (int d = 0; d < draws; ++d) {
        const float u = random.draw();
        largest = std::max(largest, u);
        sum += u;
    }
    QVERIFY(largest > 0.99f);
    // The mean of so many uniform draws is within 0.01 of a half, but once in about 10^26.
    QVERIFY(std::abs(sum / draws - 0.5) < 0.01);
}

QTEST_APPLESS_MAIN(DealTest)
#include "tst_deal.moc"
