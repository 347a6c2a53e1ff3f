// When the play clock's ticks fall due: counted from the start in steady time,
// so that late wake-ups make late ticks, never fewer or more.
#include "tick_schedule.h"

#include <QtTest>

using std::chrono::milliseconds;

class TickScheduleTest : public QObject {
    Q_OBJECT

private slots:
    void ticksFallDueEachIntervalFromTheStart_data();
    void ticksFallDueEachIntervalFromTheStart();
    void aRestartCountsFromTheNewStart();
};

void TickScheduleTest::ticksFallDueEachIntervalFromTheStart_data()
{
    QTest::addColumn<QList<int>>("wakes");
    QTest::addColumn<QList<int>>("due");
    QTest::addColumn<int>("untilNext");
    QTest::newRow("not yet") << QList<int>{999} << QList<int>{0} << 1;
    QTest::newRow("on the dot") << QList<int>{1000} << QList<int>{1} << 1000;
    QTest::newRow("late, without drift") << QList<int>{1300, 2000} << QList<int>{1, 1} << 1000;
    QTest::newRow("asleep for hours") << QList<int>{7'200'500} << QList<int>{7200} << 500;
    QTest::newRow("twice in one interval") << QList<int>{1500, 1600} << QList<int>{1, 0} << 400;
}

// Guards against ticks counted per wake-up, lost after a long pause, or
// drifting with the lateness of each wake-up.
void TickScheduleTest::ticksFallDueEachIntervalFromTheStart()
{
    QFETCH(QList<int>, wakes);
    QFETCH(QList<int>, due);
    QFETCH(int, untilNext);
    constexpr milliseconds start{123'456};
    TickSchedule schedule(milliseconds(1000));
    schedule.start(start);
    QCOMPARE(schedule.untilNext(start), milliseconds(1000));
    for (int n = 0; n < wakes.size(); ++n)
        QCOMPARE(schedule.take(start + milliseconds(wakes[n])), due[n]);
    QCOMPARE(schedule.untilNext(start + milliseconds(wakes.last())), milliseconds(untilNext));
}

// Guards against a new game that inherits the ticks or the phase of the last one.
void TickScheduleTest::aRestartCountsFromTheNewStart()
{
    TickSchedule schedule(milliseconds(1000));
    schedule.start(milliseconds(0));
    QCOMPARE(schedule.take(milliseconds(2500)), 2);
    schedule.start(milliseconds(2700));
    QCOMPARE(schedule.take(milliseconds(3600)), 0);
    QCOMPARE(schedule.untilNext(milliseconds(3600)), milliseconds(100));
    QCOMPARE(schedule.take(milliseconds(3700)), 1);
}

QTEST_GUILESS_MAIN(TickScheduleTest)
#include "tst_tick_schedule.moc"
