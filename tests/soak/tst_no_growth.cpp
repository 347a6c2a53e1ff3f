// Long use leaves nothing behind: a thousand About windows and a thousand won
// games come and go, a thousand games are played, and a thousand hours tick by,
// and afterwards no window object is alive but the open ones and the heap holds
// what it held before. Under the sanitizer build LeakSanitizer checks at exit
// that nothing was lost on the way.
#include "deals.h"
#include "form1.h"
#include "memory_use.h"
#include "window_fixture.h"
#include "soak_random.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <cstdio>
#include <functional>
#include <memory>
#include <optional>

class NoGrowthTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void aThousandAboutWindowsComeAndGoLeavingNothing();
    void aThousandWonGamesAndTheirWindowsLeaveNothing();
    void aThousandGamesLeaveNothingBehind();
    void aThousandHoursOfTicksReadOneThousandHoursInTheSameHeap();

private:
    // A thousand openings would bury the report in the platform's notices; Qt
    // Test installs its own message handler as it starts, so this one comes after.
    std::optional<RaiseNoticesDropped> quiet;
};

namespace {

constexpr int cycles = 1000;
// The first cycles fill what Qt keeps for the whole process: the picture cache
// holds the win and About pictures once loaded, the glyph caches the letters
// drawn so far; by the 250th cycle they are full. From then on the heap may move
// only by this much. A window or game object left behind each cycle would take
// hundreds of bytes every time, and even one 32-byte block a cycle would add
// 23 KiB over the 750 cycles. Without growth the heap still moves by a few KiB:
// malloc counts the freed blocks that its per-thread cache keeps for reuse (up
// to seven of each size) as in use. Under AddressSanitizer the count is exact.
constexpr int warmCycles = 250;
constexpr std::ptrdiff_t cycleTolerance = 16 * 1024;

std::string kib(std::ptrdiff_t bytes)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.1f KiB", static_cast<double>(bytes) / 1024.0);
    return text;
}

// The main window, shown, with chance from a seeded source, and the player's hand.
struct Player {
    ApplicationSetUp setUp;
    SoakRandom random{20240601};
    FakeTime time;
    Form1 form{random, time};

    Player()
    {
        random.recording = false;
        form.show();
        if (!QTest::qWaitForWindowExposed(&form))
            throw std::runtime_error("the main window was never exposed");
    }

    template <class Control = QWidget>
    Control* control(const QString& name) const
    {
        return ::control<Control>(form, name);
    }

    void click(QWidget* control, Qt::MouseButton button = Qt::LeftButton, QPoint at = {20, 12})
    {
        clickIn(form, control, button, at);
    }
};

// Heap and resident memory at one moment, and what they became later.
struct Measure {
    std::size_t heap = heapInUse();
    long long rss = rssAnonKiB();
};

void report(const char* what, const Measure& before, const Measure& after)
{
    std::printf("%s: heap in use %s before, %s after (%+lld bytes); RssAnon %lld KiB before, %lld KiB after\n", what,
                kib(static_cast<std::ptrdiff_t>(before.heap)).c_str(), kib(static_cast<std::ptrdiff_t>(after.heap)).c_str(),
                static_cast<long long>(after.heap) - static_cast<long long>(before.heap), before.rss, after.rss);
    std::fflush(stdout);
}

std::ptrdiff_t growth(const Measure& before, const Measure& after)
{
    return static_cast<std::ptrdiff_t>(after.heap) - static_cast<std::ptrdiff_t>(before.heap);
}

// Runs the cycles, each of which must leave no picture window and no widget
// behind it, and checks that from the warm-up on the heap grows by less than
// the tolerance.
void cyclesLeaveNothing(const char* what, const std::function<void(int)>& cycle)
{
    const auto widgets = QApplication::allWidgets().size();
    Measure warm;
    for (int n = 1; n <= cycles; ++n) {
        cycle(n);
        if (QTest::currentTestFailed())
            return;
        flushDeletes();
        QVERIFY(livePictureWindows().isEmpty());
        QCOMPARE(QApplication::allWidgets().size(), widgets);
        if (n == warmCycles)
            warm = Measure();
    }
    const Measure after;
    report(what, warm, after);
    QVERIFY2(growth(warm, after) < cycleTolerance, kib(growth(warm, after)).c_str());
}

}

void NoGrowthTest::init()
{
    quiet.emplace();
}

void NoGrowthTest::cleanup()
{
    quiet.reset();
    flushDeletes();
    QVERIFY(livePictureWindows().isEmpty());
}

// Guards against About windows that are hidden instead of destroyed, or that
// leave anything of themselves behind.
void NoGrowthTest::aThousandAboutWindowsComeAndGoLeavingNothing()
{
    Player p;
    auto* about = p.control<QPushButton>(nameOf("Command2"));
    cyclesLeaveNothing("1000 About windows, from the 250th to the last", [&](int n) {
        p.click(about);
        QWidget* window = openWindow("frmAbout");
        QVERIFY2(window, qPrintable(QString("cycle %1 opened no About window").arg(n)));
        QCOMPARE(livePictureWindows(), (QMap<QString, int>{{"frmAbout", 1}}));
        clickWindow(window);
    });
}

// Guards against win windows that linger after their click, and games that
// leave their board or bars behind.
void NoGrowthTest::aThousandWonGamesAndTheirWindowsLeaveNothing()
{
    Player p;
    auto* play = p.control<QPushButton>(nameOf("Command1"));
    std::mt19937_64 rng(7);
    cyclesLeaveNothing("1000 won games and win windows, from the 250th to the last", [&](int n) {
        const NearWin near = nearWin(rng());
        const std::vector<float> draws = drawsToDeal(near.board);
        p.random.script.assign(draws.begin(), draws.end());
        p.click(play);
        const int tile = cellsOfLine(near.mode, near.line, near.board.side).front();
        QWidget* box = p.control(nameOf("box", tile));
        // The right click keeps the line's number; the pointer has to move on
        // the tile afterwards to select the column under it.
        if (near.mode == Mode::column)
            p.click(box, Qt::RightButton, {10, 10});
        p.click(box, Qt::LeftButton, {20 + n % 2, 20});
        QWidget* window = openWindow("Form2");
        QVERIFY2(window, qPrintable(QString("game %1 was not won").arg(n)));
        QVERIFY(!p.control<QTimer>("Timer1")->isActive());
        QCOMPARE(livePictureWindows(), (QMap<QString, int>{{"Form2", 1}}));
        clickWindow(window);
    });
}

// Guards against anything a game leaves behind when the next Play replaces it.
void NoGrowthTest::aThousandGamesLeaveNothingBehind()
{
    Player p;
    auto* play = p.control<QPushButton>(nameOf("Command1"));
    auto* timer = p.control<QTimer>("Timer1");
    std::mt19937_64 rng(11);
    cyclesLeaveNothing("1000 games, from the 250th to the last", [&](int) {
        p.click(play);
        for (int move = 0; move < 20; ++move) {
            QWidget* box = p.control(nameOf("box", 1 + int(rng() % Board::places)));
            const auto roll = rng() % 4;
            p.click(box, roll == 0 ? Qt::RightButton : Qt::LeftButton, QPoint(5 + int(rng() % 30), 5 + int(rng() % 30)));
            if (timer->isActive())
                tickOnce(timer, p.time);
        }
        QCoreApplication::processEvents();
        if (QWidget* won = openWindow("Form2"))
            clickWindow(won);
    });
}

// Guards against a clock that stops, wraps or slows after many hours, and
// against memory that creeps up a little with each tick or each taunt.
void NoGrowthTest::aThousandHoursOfTicksReadOneThousandHoursInTheSameHeap()
{
    Player p;
    p.click(p.control<QPushButton>(nameOf("Command1")));
    auto* timer = p.control<QTimer>("Timer1");
    auto* timelbl = p.control<QLabel>(nameOf("timelbl"));
    auto* statuslbl = p.control<QLabel>(nameOf("statuslbl"));
    QVERIFY(timer->isActive());
    constexpr long long hour = 3600;
    // The window is repainted once a minute of play, so its drawing is in the
    // count too; the window's time moves with the test's ticks alone.
    auto tickFor = [&](long long ticks) {
        for (long long t = 1; t <= ticks; ++t) {
            tickOnce(timer, p.time);
            if (t % 60 == 0)
                QCoreApplication::sendPostedEvents();
        }
    };
    tickFor(hour);
    QCOMPARE(timelbl->text(), "01:00:00");
    const Measure firstHour;
    Measure settled;
    QSet<QString> tauntsShown{statuslbl->text()};
    for (int h = 2; h <= 1000; ++h) {
        tickFor(hour);
        tauntsShown << statuslbl->text();
        if (h == 200)
            settled = Measure();
    }
    const Measure thousandHours;
    QCOMPARE(timelbl->text(), "1000:00:00");
    QCOMPARE(tauntsShown.size(), 5);
    report("3,600,000 ticks, after the first hour and after the thousandth", firstHour, thousandHours);
    report("3,600,000 ticks, after the 200th hour and after the thousandth", settled, thousandHours);
    // A tick that kept one small block would hold 3,596,400 of them, over 100 MiB.
    // Between the first hour and the thousandth the heap grows once, by some
    // KiB, when the clock display widens to three digits of hours at hour 100
    // (and its drawing with it), and as the taunts first drawn after the first
    // hour fill the glyph cache: 64 KiB bounds that with room to spare.
    QVERIFY2(growth(firstHour, thousandHours) < 64 * 1024, kib(growth(firstHour, thousandHours)).c_str());
    // From hour 200 on nothing is new; an hour that kept even one 32-byte block
    // would add 25 KiB over the 800 hours.
    QVERIFY2(growth(settled, thousandHours) < 4 * 1024, kib(growth(settled, thousandHours)).c_str());
}

QTEST_MAIN(NoGrowthTest)
#include "tst_no_growth.moc"
