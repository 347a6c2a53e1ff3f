// The play clock: its display, and the taunt that each full hour brings.
#include "game_fixture.h"

#include "play_clock.h"
#include "time_seeded_random.h"

#include <QtTest>

#include <cmath>
#include <set>

class PlayClockTest : public QObject {
    Q_OBJECT

private slots:
    void clockTextPadsEachPartToTwoDigits_data();
    void clockTextPadsEachPartToTwoDigits();
    void ticksCarryIntoMinutesAndHours_data();
    void ticksCarryIntoMinutesAndHours();
    void theHourTickTauntsInTheSameTick_data();
    void theHourTickTauntsInTheSameTick();
    void everyTauntComesUpOverManyHours();
};

void PlayClockTest::clockTextPadsEachPartToTwoDigits_data()
{
    QTest::addColumn<qint64>("hours");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << qint64{0} << 0 << 0 << "00:00:00";
    QTest::newRow("nine and ten") << qint64{9} << 10 << 9 << "09:10:09";
    QTest::newRow("fifty-nine") << qint64{0} << 59 << 59 << "00:59:59";
    // Two digits are the least, not the most: the hours grow to three here and are not cut or
    // wrapped.
    QTest::newRow("a hundred hours") << qint64{100} << 0 << 1 << "100:00:01";
    // The hours column is 64 bits wide for this row, as five billion does not fit in an int.
    QTest::newRow("beyond 32 bits") << qint64{5'000'000'000} << 1 << 2 << "5000000000:01:02";
}

void PlayClockTest::clockTextPadsEachPartToTwoDigits()
{
    QFETCH(qint64, hours);
    QFETCH(int, minutes);
    QFETCH(int, seconds);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(clockText(hours, minutes, seconds)), text);
}

void PlayClockTest::ticksCarryIntoMinutesAndHours_data()
{
    QTest::addColumn<int>("ticks");
    QTest::addColumn<QString>("text");
    QTest::newRow("first tick") << 1 << "00:00:01";
    QTest::newRow("from 0:00:59") << 60 << "00:01:00";
    QTest::newRow("an hour") << 3600 << "01:00:00";
    QTest::newRow("an hour and a second") << 3601 << "01:00:01";
}

// Guards against carries at 59 instead of 60, or a display a tick behind.
void PlayClockTest::ticksCarryIntoMinutesAndHours()
{
    QFETCH(int, ticks);
    QFETCH(QString, text);
    GameFixture f;
    f.start("123/231/312");
    // This is for the taunt at tick 3600. The longest row passes just one full hour, so one draw
    // is enough, and the shorter rows leave it unused.
    f.random.draws.push_back(0.0f);
    for (int t = 0; t < ticks; ++t)
        f.game.tick();
    // On the hour a status line is logged as well, but before the time, so the last entry is the
    // display in every row.
    QCOMPARE(f.log.last(), "time: " + text);
}

void PlayClockTest::theHourTickTauntsInTheSameTick_data()
{
    QTest::addColumn<float>("draw");
    QTest::addColumn<int>("taunt");
    QTest::newRow("draw 0 gives the first") << 0.0f << 1;
    // Five taunts share the range from 0 to 1 equally: 0.5 x 5 = 2.5 lies in the third share.
    QTest::newRow("draw 0.5 gives the third") << 0.5f << 3;
    QTest::newRow("draw just below 1 gives the fifth") << std::nextafter(1.0f, 0.0f) << 5;
}

// Guards against the taunt coming a tick late, before the reseed, or from
// outside the table.
void PlayClockTest::theHourTickTauntsInTheSameTick()
{
    QFETCH(float, draw);
    QFETCH(int, taunt);
    GameFixture f;
    f.start("123/231/312");
    // Stops one tick short of the hour, so that the single tick below is the one that carries.
    for (int t = 0; t < 3599; ++t)
        f.game.tick();
    QVERIFY(!f.log.join('\n').contains("status:"));
    f.log.clear();
    // This goes to the back of the queue, so it reaches the taunt only because the deal has used
    // up its own draws.
    f.random.draws.push_back(draw);

    f.game.tick();
    // The column counts taunts from 1 and the table from 0. Only a pointer is passed on, so the
    // text is read up to its terminating zero.
    const QString text = QString::fromUtf8(taunts[static_cast<std::size_t>(taunt - 1)].data());
    QCOMPARE(f.log, (QStringList{"reseed", "status: " + text, "time: 01:00:00"}));
}

// Guards against reseeding from a clock so coarse that every hour draws the
// same taunt: the real generator, reseeded each hour, must show all five.
void PlayClockTest::everyTauntComesUpOverManyHours()
{
    // GameFixture always brings the scripted draws, so the game is wired by hand here. The log
    // comes first because the elements keep a reference to it.
    QStringList log;
    RecordingElements elements(log);
    TimeSeededRandom random;
    Game game(elements, random);
    game.load();
    game.play();
    std::set<QString> seen;
    // With even draws, the chance that a given taunt is missing after 200 hours is 0.8^200, about
    // 4 in 10^20, so a failure points to the reseeding.
    constexpr int hours = 200;
    for (int h = 0; h < hours; ++h) {
        // Clearing before the first hour also removes the status line that Play wrote, which would
        // otherwise be counted as a sixth taunt. It also keeps the log to one hour's lines.
        log.clear();
        for (int t = 0; t < 3600; ++t)
            game.tick();
        for (const QString& line : log)
            if (line.startsWith("status: "))
                seen.insert(line);
    }
    QCOMPARE(seen.size(), taunts.size());
    // The last hour's lines are still in the log, and they show that the hours run past 24 and 99
    // without wrapping.
    QCOMPARE(log.last(), "time: 200:00:00");
}

QTEST_APPLESS_MAIN(PlayClockTest)
#include "tst_play_clock.moc"
