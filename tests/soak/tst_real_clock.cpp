// The main window's clock on its real timer and the system's own time, for a
// few real seconds: the one window test that waits for the clock, as a faked
// time cannot show when the timer wakes. Guards against a timer that wakes
// before its time, as a coarse one does (up to 5 % either side): such a
// wake-up finds no tick due and sets the timer again, and a late one shows
// the clock behind the seconds played.
#include "window_fixture.h"

#include "steady_time.h"
#include "time_seeded_random.h"

#include <QElapsedTimer>
#include <QPushButton>

class RealClockTest : public QObject {
    Q_OBJECT

private slots:
    void everyWakeUpShowsTheWholeSecondsPlayed();
};

namespace {

// How many seconds of play the test watches, and how long it waits for them at most.
constexpr int secondsWatched = 4;
constexpr int waitLimitMs = 10'000;
// The test's stopwatch starts as the Play click returns, a little after the
// game's clock: a wake-up may show the second this much ahead of it.
constexpr qint64 startSlackMs = 50;

QString clockText(int seconds)
{
    return QString("00:00:%1").arg(seconds, 2, 10, QChar('0'));
}

}

void RealClockTest::everyWakeUpShowsTheWholeSecondsPlayed()
{
    const ApplicationSetUp setUp;
    TimeSeededRandom random;
    MonotonicTime time;
    Form1 form(random, time);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto* timer = form.findChild<QTimer*>(toQt(design::tickTimer.name));
    auto* clock = control<QLabel>(form, nameOf("timelbl"));
    QVERIFY(timer);

    QStringList faults;
    int wakeUps = 0;
    QString shown = clock->text();
    QElapsedTimer sincePlay;
    // Connected after the window's own handler, so it sees what that wake-up drew.
    connect(timer, &QTimer::timeout, this, [&] {
        ++wakeUps;
        const qint64 played = sincePlay.elapsed();
        const QString text = clock->text();
        if (text == shown)
            faults << QString("wake-up %1 at %2 ms found no tick due").arg(wakeUps).arg(played);
        else if (text != clockText(int(played / 1000)) && text != clockText(int((played + startSlackMs) / 1000)))
            faults << QString("wake-up %1 at %2 ms shows %3").arg(wakeUps).arg(played).arg(text);
        shown = text;
    });
    control<QPushButton>(form, nameOf("Command1"))->click();
    sincePlay.start();

    QTRY_COMPARE_WITH_TIMEOUT(clock->text(), clockText(secondsWatched), waitLimitMs);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ")));
}

QTEST_MAIN(RealClockTest)
#include "tst_real_clock.moc"
