// A randomized soak of the real windows under the offscreen platform: pointer
// moves with and without buttons held, clicks and double clicks anywhere on the
// main window, Alt access keys, ticks, the picture windows opened and clicked,
// Play during a win and Get Out, each followed by a look at the controls.
//
// Beside the real window runs a shadow game on a modelled screen. The shadow is
// told what the player did to the tiles, as worked out from where the pointer
// was, and what the buttons and the timer did, as they signal it; after every
// event the controls must show what the shadow's screen shows, and keep the
// rules that hold for any screen. Guards against events routed to the wrong
// tile or lost, element operations carried out on the wrong control, picture
// windows that linger or multiply, and anything the sanitizers would catch.
//
// QUANDREL_SOAK_SEED and QUANDREL_SOAK_EVENTS choose the seed and the length.
#include "deals.h"
#include "design.h"
#include "form1.h"
#include "game.h"
#include "rules.h"
#include "screen.h"
#include "screen_model.h"
#include "shape.h"
#include "soak_events.h"
#include "soak_random.h"
#include "window_fixture.h"

#include <QAbstractEventDispatcher>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <cstdio>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <random>

class WindowSoakTest : public QObject {
    Q_OBJECT

private slots:
    void aRandomPlayerSeesWhatTheRulesSayAfterEveryEvent();
};

namespace {

// What a point of the main window is over: a tile, a menu button, or neither.
struct Target {
    int tile = 0;
    int button = 0;
};

Button gameButton(Qt::MouseButton button)
{
    return button == Qt::LeftButton ? Button::left : button == Qt::RightButton ? Button::right : Button::middle;
}

const char* buttonName(Qt::MouseButton button)
{
    return buttonName(gameButton(button));
}

// Rounds of the event loop that an activation may take to come back from the platform.
constexpr int activationRounds = 10;

// An access key presses its button at once and lets it go, clicking it, when a
// timer of the button's own runs out a moment later. That timer's event is
// delivered here at once, as a tick is, rather than waited for.
void letGo(QPushButton* button)
{
    const auto timers = QAbstractEventDispatcher::instance()->registeredTimers(button);
    for (const QAbstractEventDispatcher::TimerInfo& timer : timers)
        if (button->isDown()) {
            QTimerEvent event(timer.timerId);
            QCoreApplication::sendEvent(button, &event);
        }
}

enum class Kind {
    moveOverTile,
    moveElsewhere,
    clickOnTile,
    clickElsewhere,
    doubleClick,
    drag,
    play,
    about,
    getOut,
    accessKey,
    steeredWin,
    tab,
    tick,
    clickWinWindow,
    clickAboutWindow,
    playDuringAWin,
    queuedClicks,
};

const char* kindName(Kind kind)
{
    switch (kind) {
    case Kind::moveOverTile:
        return "move over a tile";
    case Kind::moveElsewhere:
        return "move elsewhere";
    case Kind::clickOnTile:
        return "click on a tile";
    case Kind::clickElsewhere:
        return "click elsewhere";
    case Kind::doubleClick:
        return "double click";
    case Kind::drag:
        return "drag";
    case Kind::play:
        return "Play";
    case Kind::about:
        return "About";
    case Kind::getOut:
        return "Get Out";
    case Kind::accessKey:
        return "access key";
    case Kind::steeredWin:
        return "steered win";
    case Kind::tab:
        return "Tab";
    case Kind::tick:
        return "tick";
    case Kind::clickWinWindow:
        return "click the win window";
    case Kind::clickAboutWindow:
        return "click the About window";
    case Kind::playDuringAWin:
        return "Play during a win";
    case Kind::queuedClicks:
        return "queued clicks";
    }
    return "?";
}

// One session: the real main window and its shadow, from opening to Get Out.
class Session {
public:
    Session(SoakRandom& random, std::function<void(const std::string&)> note)
        : random(random), note(std::move(note))
    {
        keepDesignedLook();
        form = std::make_unique<Form1>(random, time);
        shadow = std::make_unique<Game>(shadowScreen, shadowRandom);
        feed();
        shadow->load();
        for (int k = 1; k <= Board::pictures; ++k)
            pictureKey[k] = control<QLabel>(*form, nameOf("gambar", k))->pixmap().cacheKey();
        for (int n = 1; n < int(std::size(buttons)); ++n)
            buttons[n] = control<QPushButton>(*form, nameOf("Command" + std::to_string(n)));
        // The window counts its ticks in the soak's time, which only the
        // soak's tick events move, so that a run repeats from its seed; the
        // timer's own wake-ups, at moments of the wall clock, find no tick due.
        timer = control<QTimer>(*form, "Timer1");

        // Connected after the window's own connections, so each runs just after the real handler.
        QObject::connect(buttons[1], &QPushButton::clicked, form.get(), [this] {
            ++clicked[1];
            feed();
            shadow->play();
            dealt = true;
            ticksSincePlay = 0;
            this->note("  Play clicked, dealing " + boardText(shadow->state().board));
        });
        QObject::connect(buttons[2], &QPushButton::clicked, form.get(), [this] {
            ++clicked[2];
            feed();
            shadow->about();
        });
        QObject::connect(buttons[3], &QPushButton::clicked, form.get(), [this] {
            ++clicked[3];
            feed();
            shadow->getOut();
            // The real program's event loop ends here; the soak's goes on, and must
            // not deliver the timer's next tick to a program that has ended.
            timer->blockSignals(true);
        });
        QObject::connect(timer, &QTimer::timeout, form.get(), [this] {
            if (!soakTicking)
                return;
            feed();
            shadow->tick();
            ++ticksSincePlay;
            ++ticks;
        });

        form->show();
        if (!QTest::qWaitForWindowExposed(form.get()))
            throw std::runtime_error("the main window was never exposed");
        for (int i = 1; i <= 9; ++i)
            tileRect[i] = rectInForm(control(*form, nameOf("box", i)));
        for (int n = 1; n <= 3; ++n)
            buttonRect[n] = rectInForm(buttons[n]);
    }

    QRect rectInForm(const QWidget* widget) const { return {widget->mapTo(form.get(), QPoint(0, 0)), widget->size()}; }

    Target targetAt(QPoint at) const
    {
        Target target;
        for (int i = 1; i <= 9; ++i)
            if (tileRect[i].contains(at))
                target.tile = i;
        for (int n = 1; n <= 3; ++n)
            if (buttonRect[n].contains(at))
                target.button = n;
        return target;
    }

    // The draws the real game took go to the shadow, which must take the same.
    void feed()
    {
        shadowRandom.script.assign(random.drawn.begin(), random.drawn.end());
        random.drawn.clear();
    }

    // What the controls show, read from the controls.
    Screen observed() const
    {
        Screen screen;
        for (int i = 1; i <= 9; ++i)
            screen.tile[static_cast<std::size_t>(i)] = pictureOn(control<QLabel>(*form, nameOf("box", i)));
        for (int line = 1; line <= 3; ++line) {
            for (Mode kind : {Mode::row, Mode::column}) {
                const QString name = nameOf(kind == Mode::row ? "blokh" : "blokv", line);
                const auto* bar = control<Shape>(*form, name);
                screen.shown(kind, line) = !bar->isHidden();
                screen.blue(kind, line) = bar->fill() == toQt(design::selectionBar);
            }
        }
        screen.status = control<QLabel>(*form, "statuslbl")->text().toStdString();
        screen.time = control<QLabel>(*form, "timelbl")->text().toStdString();
        screen.ticking = timer->isActive();
        screen.winWindowOpen = openWindow("Form2") != nullptr;
        screen.aboutWindowOpen = openWindow("frmAbout") != nullptr;
        screen.ended = !form->isVisible();
        return screen;
    }

    // The tile picture a tile shows: the same picture data as a gambar box, or failing
    // that the same pixels; 0 for none and -1 for a picture that is none of the three.
    int pictureOn(const QLabel* tile) const
    {
        const QPixmap shown = tile->pixmap();
        if (shown.isNull())
            return 0;
        for (int k = 1; k <= 3; ++k)
            if (shown.cacheKey() == pictureKey[k])
                return k;
        const QImage image = shown.toImage().convertToFormat(QImage::Format_RGB32);
        for (int k = 1; k <= 3; ++k)
            if (image == control<QLabel>(*form, nameOf("gambar", k))->pixmap().toImage().convertToFormat(QImage::Format_RGB32))
                return k;
        return -1;
    }

    SoakRandom& random;
    std::function<void(const std::string&)> note;
    FakeTime time;
    std::unique_ptr<Form1> form;
    ScreenModel shadowScreen;
    SoakRandom shadowRandom;
    std::unique_ptr<Game> shadow;
    QPushButton* buttons[4]{};
    QTimer* timer = nullptr;
    // True while the soak's own tick event wakes the timer.
    bool soakTicking = false;
    QRect tileRect[10];
    QRect buttonRect[4];
    qint64 pictureKey[4]{};
    int clicked[4]{};
    bool dealt = false;
    long long ticksSincePlay = 0;
    long long ticks = 0;
};

class Soak {
public:
    Soak(std::uint64_t seed, long long events) : seed(seed), events(events), rng(seed), random(rng())
    {
    }

    // Runs the soak; returns the first failure, after printing what led to it.
    QString run()
    {
        open();
        for (done = 0; done < events; ++done) {
            if (session->shadowScreen.screen.ended) {
                if (QString fault = closeSession(); !fault.isEmpty())
                    return failed(fault);
                open();
            }
            const Screen before = session->observed();
            const GameState stateBefore = session->shadow->state();
            int clickedBefore[4];
            int expectedClicks[4];
            std::copy(std::begin(session->clicked), std::end(session->clicked), clickedBefore);
            std::copy(std::begin(session->clicked), std::end(session->clicked), expectedClicks);
            const bool onMainWindow = step(expectedClicks);
            QCoreApplication::processEvents();
            flushDeletes();
            if (QString fault = check(before, stateBefore, clickedBefore, expectedClicks, onMainWindow); !fault.isEmpty())
                return failed(fault);
        }
        if (QString fault = closeSession(); !fault.isEmpty())
            return failed(fault);
        return {};
    }

    long long done = 0;
    std::map<Kind, long long> counts;
    // The planned steps of the steered wins.
    long long steeredSteps = 0;
    long long sessions = 0;
    long long wins = 0;
    long long playsDuringAWin = 0;
    long long ticks = 0;

private:
    QString failed(const QString& fault)
    {
        std::printf("window soak FAILED at event %lld of seed %llu: %s\n", done + 1, static_cast<unsigned long long>(seed),
                    qPrintable(fault));
        std::printf("the events since the last Play:\n");
        for (const std::string& line : history)
            std::printf("  %s\n", line.c_str());
        std::printf("repeat with QUANDREL_SOAK_SEED=%llu QUANDREL_SOAK_EVENTS=%lld\n", static_cast<unsigned long long>(seed),
                    events);
        std::fflush(stdout);
        return fault;
    }

    void open()
    {
        session = std::make_unique<Session>(random, [this](const std::string& line) { record(line); });
        ++sessions;
        history.clear();
        planned.clear();
        record("the window opens");
    }

    // After Get Out no picture window may be left, open or not; and once the main
    // window is gone, as at the end of the program, none at all.
    QString closeSession()
    {
        flushDeletes();
        const QMap<QString, int> live = livePictureWindows();
        const bool gotOut = session->shadowScreen.screen.ended;
        ticks += session->ticks;
        session.reset();
        flushDeletes();
        if (gotOut && !live.isEmpty()) {
            QStringList names;
            for (auto it = live.cbegin(); it != live.cend(); ++it)
                names << QString("%1 %2").arg(it.value()).arg(it.key());
            return "picture windows outlived Get Out: " + names.join(", ");
        }
        if (!livePictureWindows().isEmpty())
            return "picture windows outlived the main window";
        return {};
    }

    // Keeps the events since the last Play, with the two that led to it.
    void record(const std::string& line)
    {
        if (line.rfind("  Play", 0) == 0 && history.size() > 2)
            history.erase(history.begin(), history.end() - 2);
        history.push_back(line);
    }

    void count(Kind kind) { ++counts[kind]; }

    QPoint pointOnTile(int i)
    {
        const QRect r = session->tileRect[i];
        return r.topLeft() + QPoint(static_cast<int>(rng() % r.width()), static_cast<int>(rng() % r.height()));
    }

    // Anywhere in the main window but its top-left corner, which QTest takes for "the middle".
    QPoint anywhere()
    {
        return {1 + static_cast<int>(rng() % (session->form->width() - 1)),
                1 + static_cast<int>(rng() % (session->form->height() - 1))};
    }

    QPoint pointOnButton(int n)
    {
        const QRect r = session->buttonRect[n].adjusted(2, 2, -2, -2);
        return r.topLeft() + QPoint(static_cast<int>(rng() % r.width()), static_cast<int>(rng() % r.height()));
    }

    Qt::MouseButton randomButton()
    {
        const auto roll = rng() % 10;
        return roll < 6 ? Qt::LeftButton : roll < 9 ? Qt::RightButton : Qt::MiddleButton;
    }

    QWindow* window() const { return session->form->windowHandle(); }

    void describe(const std::string& what) { record(what); }

    // The shadow hears of what reached a tile.
    void shadowPointer(int tile)
    {
        session->feed();
        session->shadow->pointerMove(tile);
    }

    void shadowPress(Qt::MouseButton button)
    {
        session->feed();
        session->shadow->buttonPress(gameButton(button));
    }

    // Whether the pointer goes somewhere new on the screen. Qt drops a move that
    // goes nowhere, as no real pointer makes one, and makes a move of its own
    // before a press or release somewhere new.
    bool pointerMovesTo(QWindow* in, QPoint at)
    {
        const QPointF global = in->mapToGlobal(QPointF(at));
        const bool moves = global != lastGlobal;
        lastGlobal = global;
        return moves;
    }

    void moveTo(QPoint at)
    {
        const Target target = session->targetAt(at);
        describe("pointer to (" + std::to_string(at.x()) + ", " + std::to_string(at.y()) + ")"
                 + (target.tile ? " over tile " + std::to_string(target.tile) : std::string()));
        const bool moves = pointerMovesTo(window(), at);
        QTest::mouseMove(window(), at);
        if (target.tile && moves)
            shadowPointer(target.tile);
    }

    // A click: the pointer arrives, the button goes down and comes up again.
    void clickAt(QPoint at, Qt::MouseButton button, int expectedClicks[])
    {
        moveTo(at);
        const Target target = session->targetAt(at);
        describe(std::string(buttonName(button)) + " click");
        QTest::mouseClick(window(), button, Qt::NoModifier, at);
        if (target.tile)
            shadowPress(button);
        if (target.button && button == Qt::LeftButton)
            ++expectedClicks[target.button];
    }

    // A press, a few moves with the button held, and the release: the tile that
    // took the press keeps getting the moves, wherever the pointer goes.
    void drag(int expectedClicks[])
    {
        const Qt::MouseButton button = randomButton();
        const QPoint from = rng() % 3 ? pointOnTile(1 + static_cast<int>(rng() % 9)) : anywhere();
        const Target pressed = session->targetAt(from);
        moveTo(from);
        describe(std::string(buttonName(button)) + " button down");
        QTest::mousePress(window(), button, Qt::NoModifier, from);
        if (pressed.tile)
            shadowPress(button);
        QPoint at = from;
        for (auto steps = 1 + rng() % 4; steps > 0; --steps) {
            at = rng() % 2 ? pointOnTile(1 + static_cast<int>(rng() % 9)) : anywhere();
            describe("  moved with it held to (" + std::to_string(at.x()) + ", " + std::to_string(at.y()) + ")");
            const bool moves = pointerMovesTo(window(), at);
            QTest::mouseMove(window(), at);
            if (pressed.tile && moves)
                shadowPointer(pressed.tile);
        }
        describe(std::string(buttonName(button)) + " button up");
        QTest::mouseRelease(window(), button, Qt::NoModifier, at);
        if (pressed.button && button == Qt::LeftButton && session->buttonRect[pressed.button].contains(at))
            ++expectedClicks[pressed.button];
    }

    void doubleClick()
    {
        const int tile = 1 + static_cast<int>(rng() % 9);
        const QPoint at = pointOnTile(tile);
        const Qt::MouseButton button = randomButton();
        moveTo(at);
        describe(std::string(buttonName(button)) + " double click");
        QTest::mouseDClick(window(), button, Qt::NoModifier, at);
        shadowPress(button);
        shadowPress(button);
    }

    // The key of the letter the design marks in CommandN's caption.
    static Qt::Key accessKeyOf(int n)
    {
        const design::Control* commands[] = {&design::form1::Command1, &design::form1::Command2,
                                             &design::form1::Command3};
        const char letter = design::accessKey(*commands[n - 1]);
        return Qt::Key(QChar(letter).toUpper().unicode());
    }

    // Alt with a letter; the access key works only while the main window is the active one.
    void accessKey(int expectedClicks[])
    {
        if (rng() % 5 != 0 && QApplication::activeWindow() != session->form.get()) {
            describe("the main window is brought to the front");
            session->form->activateWindow();
            // The platform hands the activation back through the event queue.
            for (int round = 0; round < activationRounds && QApplication::activeWindow() != session->form.get(); ++round)
                QCoreApplication::processEvents();
        }
        // Mostly Play's and About's; now and then a letter that is no access key,
        // and rarely Get Out's, which ends the session.
        const Qt::Key keys[] = {accessKeyOf(1), accessKeyOf(1), accessKeyOf(2), accessKeyOf(2), Qt::Key_X, Qt::Key_B};
        const Qt::Key key = rng() % 40 == 0 ? accessKeyOf(3) : keys[rng() % 6];
        int button = 0;
        for (int n = 1; n <= 3; ++n)
            if (accessKeyOf(n) == key)
                button = n;
        const bool active = QApplication::activeWindow() == session->form.get();
        describe(std::string("Alt+") + char(key) + (active ? "" : " while another window is in front"));
        QTest::keyClick(session->form.get(), key, Qt::AltModifier);
        if (button && active)
            ++expectedClicks[button];
        for (int n = 1; n <= 3; ++n)
            letGo(session->buttons[n]);
    }

    void tick()
    {
        describe("tick");
        session->soakTicking = true;
        tickOnce(session->timer, session->time);
        session->soakTicking = false;
    }

    void clickPictureWindow(const QString& name)
    {
        QWidget* picture = openWindow(name);
        const QPoint inside(1 + static_cast<int>(rng() % (picture->width() - 1)),
                            1 + static_cast<int>(rng() % (picture->height() - 1)));
        const Qt::MouseButton button = randomButton();
        pointerMovesTo(picture->windowHandle(), inside);
        if (rng() % 4 == 0) {
            describe("press on the " + name.toStdString() + " window, released outside it");
            QTest::mousePress(picture->windowHandle(), button, Qt::NoModifier, inside);
            pointerMovesTo(picture->windowHandle(), QPoint(-5, -7));
            QTest::mouseRelease(picture->windowHandle(), button, Qt::NoModifier, QPoint(-5, -7));
            return;
        }
        describe(std::string(buttonName(button)) + " click on the " + name.toStdString() + " window");
        QTest::mouseClick(picture->windowHandle(), button, Qt::NoModifier, inside);
        if (name == "Form2")
            session->shadowScreen.screen.winWindowOpen = false;
        else
            session->shadowScreen.screen.aboutWindowOpen = false;
    }

    // Clicks that wait in the queue together, as input does while the program is
    // busy: one on an open picture window, then one on Play or About, before the
    // program comes round to deleting the window the first click closed.
    void queuedClicks(int expectedClicks[])
    {
        const QString name = session->shadowScreen.screen.aboutWindowOpen ? "frmAbout" : "Form2";
        QWidget* picture = openWindow(name);
        const int button = rng() % 2 ? 1 : 2;
        describe("a click on the " + name.toStdString() + " window and one on Command" + std::to_string(button)
                 + ", queued together");
        queueClick(picture, QPoint(1 + static_cast<int>(rng() % (picture->width() - 1)), 1 + static_cast<int>(rng() % (picture->height() - 1))));
        queueClick(session->buttons[button], QPoint(10, 10));
        if (name == "Form2")
            session->shadowScreen.screen.winWindowOpen = false;
        else
            session->shadowScreen.screen.aboutWindowOpen = false;
        ++expectedClicks[button];
        QCoreApplication::processEvents();
    }

    // Play with a deal one click from solved, then the player's way to the winning click.
    void planWin(int expectedClicks[])
    {
        const NearWin near = nearWin(rng());
        const std::vector<float> draws = drawsToDeal(near.board);
        random.script.assign(draws.begin(), draws.end());
        describe("Play, steered to a deal one click from solved");
        clickAt(pointOnButton(1), Qt::LeftButton, expectedClicks);
        const std::vector<int> line = cellsOfLine(near.mode, near.line, near.board.side);
        const int tile = line[rng() % line.size()];
        if (near.mode == Mode::column)
            planned.push_back([this, tile](int clicks[]) { clickAt(pointOnTile(tile), Qt::RightButton, clicks); });
        planned.push_back([this, tile](int[]) { moveTo(pointOnTile(tile)); });
        planned.push_back([this, tile](int clicks[]) { clickAt(pointOnTile(tile), Qt::LeftButton, clicks); });
    }

    // Carries out one random event; true when it was a pointer event on the main window.
    bool step(int expectedClicks[])
    {
        if (!planned.empty()) {
            auto next = std::move(planned.front());
            planned.pop_front();
            ++steeredSteps;
            next(expectedClicks);
            return true;
        }
        const Screen& screen = session->shadowScreen.screen;
        const bool won = session->dealt && session->shadow->state().locked;
        std::vector<Weighted<Kind>> choices{
            {30, Kind::moveOverTile}, {5, Kind::moveElsewhere}, {20, Kind::clickOnTile}, {3, Kind::clickElsewhere},
            {2, Kind::doubleClick},   {4, Kind::drag},          {2, Kind::play},         {1, Kind::about},
            {0.04, Kind::getOut},     {0.7, Kind::accessKey},   {1.5, Kind::steeredWin}, {0.3, Kind::tab}};
        if (screen.ticking)
            choices.push_back({20, Kind::tick});
        if (screen.winWindowOpen)
            choices.push_back({3, Kind::clickWinWindow});
        if (screen.aboutWindowOpen)
            choices.push_back({3, Kind::clickAboutWindow});
        if (won && screen.winWindowOpen)
            choices.push_back({3, Kind::playDuringAWin});
        if (screen.winWindowOpen || screen.aboutWindowOpen)
            choices.push_back({0.5, Kind::queuedClicks});
        const Kind kind = pickWeighted(choices, rng);
        count(kind);
        switch (kind) {
        case Kind::moveOverTile:
            moveTo(pointOnTile(1 + static_cast<int>(rng() % 9)));
            break;
        case Kind::moveElsewhere:
            moveTo(anywhere());
            break;
        case Kind::clickOnTile:
            clickAt(pointOnTile(1 + static_cast<int>(rng() % 9)), randomButton(), expectedClicks);
            break;
        case Kind::clickElsewhere:
            clickAt(anywhere(), randomButton(), expectedClicks);
            break;
        case Kind::doubleClick:
            doubleClick();
            break;
        case Kind::drag:
            drag(expectedClicks);
            break;
        case Kind::playDuringAWin:
            ++playsDuringAWin;
            [[fallthrough]];
        case Kind::play:
            clickAt(pointOnButton(1), Qt::LeftButton, expectedClicks);
            break;
        case Kind::about:
            clickAt(pointOnButton(2), Qt::LeftButton, expectedClicks);
            break;
        case Kind::getOut:
            clickAt(pointOnButton(3), Qt::LeftButton, expectedClicks);
            break;
        case Kind::steeredWin:
            planWin(expectedClicks);
            break;
        case Kind::accessKey:
            accessKey(expectedClicks);
            return false;
        case Kind::tab:
            describe("Tab");
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : session->form.get(), Qt::Key_Tab);
            return false;
        case Kind::tick:
            tick();
            return false;
        case Kind::clickWinWindow:
            clickPictureWindow("Form2");
            return false;
        case Kind::clickAboutWindow:
            clickPictureWindow("frmAbout");
            return false;
        case Kind::queuedClicks:
            queuedClicks(expectedClicks);
            return false;
        }
        return true;
    }

    QString check(const Screen& before, const GameState& stateBefore, const int clickedBefore[],
                  const int expectedClicks[], bool onMainWindow)
    {
        Session& s = *session;
        if (!s.shadowScreen.faults.empty())
            return QString::fromStdString("the shadow game asked for " + s.shadowScreen.faults.front());
        if (s.shadowRandom.ranDry || !s.shadowRandom.script.empty() || !s.random.drawn.empty())
            return "the shadow game and the window's game took different draws";
        for (int n = 1; n <= 3; ++n)
            if (s.clicked[n] != expectedClicks[n])
                return QString("Command%1 was clicked %2 times, expected %3").arg(n).arg(s.clicked[n]).arg(expectedClicks[n]);
        const Screen seen = s.observed();
        if (auto fault = screenFault(seen, s.dealt))
            return QString::fromStdString(*fault);
        if (seen != s.shadowScreen.screen)
            return QString::fromStdString("the controls differ from the shadow game's screen:\n"
                                          + differences(s.shadowScreen.screen, seen));
        const GameState& state = s.shadow->state();
        if (state.curline < 1 || state.curline > 3)
            return QString("curline is %1").arg(state.curline);
        if (s.dealt && !seen.shown(state.mode, state.curline))
            return "the shown bar is not the selected line";
        const bool buttonClicked = !std::equal(clickedBefore, clickedBefore + 4, s.clicked);
        if (onMainWindow && stateBefore.locked && !buttonClicked && seen != before)
            return QString::fromStdString("a pointer event changed the screen while the board was locked:\n"
                                          + differences(before, seen));
        if (s.dealt) {
            const long long t = s.ticksSincePlay;
            if (t > 0 && seen.time != expectedClockText(t / 3600, static_cast<int>(t / 60 % 60), static_cast<int>(t % 60)))
                return QString::fromStdString("after " + std::to_string(t) + " ticks the clock reads " + seen.time);
        }
        const QMap<QString, int> live = livePictureWindows();
        if (live.value("Form2") != (seen.winWindowOpen ? 1 : 0) || live.value("frmAbout") != (seen.aboutWindowOpen ? 1 : 0))
            return QString("%1 win windows and %2 About windows are alive, %3 and %4 open")
                .arg(live.value("Form2"))
                .arg(live.value("frmAbout"))
                .arg(seen.winWindowOpen)
                .arg(seen.aboutWindowOpen);
        if (seen.winWindowOpen && !before.winWindowOpen)
            ++wins;
        return {};
    }

    std::uint64_t seed;
    long long events;
    std::mt19937_64 rng;
    SoakRandom random;
    std::unique_ptr<Session> session;
    std::deque<std::function<void(int[])>> planned;
    std::vector<std::string> history;
    QPointF lastGlobal{-1e9, -1e9};
};

}

void WindowSoakTest::aRandomPlayerSeesWhatTheRulesSayAfterEveryEvent()
{
    const std::uint64_t seed = soakSeed();
    bool given = false;
    long long events = qEnvironmentVariable("QUANDREL_SOAK_EVENTS").toLongLong(&given);
    if (!given)
        events = 12000;
    std::printf("window soak: seed %llu, %lld events (repeat with QUANDREL_SOAK_SEED=%llu)\n",
                static_cast<unsigned long long>(seed), events, static_cast<unsigned long long>(seed));
    std::fflush(stdout);

    Soak soak(seed, events);
    QString fault;
    {
        // Thousands of openings would bury the report in the platform's notices.
        const RaiseNoticesDropped quiet;
        fault = soak.run();
    }
    QVERIFY2(fault.isEmpty(), qPrintable(fault));

    std::printf("soaked %lld real events in %lld sessions:", soak.done, soak.sessions);
    for (const auto& [kind, count] : soak.counts)
        std::printf(" %lld %s,", count, kindName(kind));
    std::printf(" %lld steered steps,", soak.steeredSteps);
    std::printf("\n%lld ticks in all, %lld wins, %lld Plays during a win\n", soak.ticks,
                soak.wins, soak.playsDuringAWin);
    std::fflush(stdout);
}

QTEST_MAIN(WindowSoakTest)
#include "tst_window_soak.moc"
