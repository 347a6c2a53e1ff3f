// A randomized soak of the main window's behaviour, for every front end: a
// million or more events from a seeded generator, delivered to the controller
// as a front end delivers them, over modelled controls, and every one checked
// against what the rules say the player must see and a screen reader hear.
// Guards against any sequence of pointer moves and presses (on the tiles and
// elsewhere), clicks on the commands and the picture windows, ticks, Play,
// About, Get Out and wins that would leave an index out of range, more or fewer
// than three of a picture, no bar or two bars, an operation on the wrong
// control, a tile heard as another picture, or a clock that moves while it
// should not.
//
// Run: [QUANDREL_SOAK_SEED=N] tst_game_soak [--events N] [--plant-fault]
// The seed is printed first, and a failure prints it with the event history
// shrunk to the fewest events that still fail; --plant-fault runs the soak
// against a screen that loses one operation now and then, and passes only if
// the soak catches it and shrinks the history to the few events that show it.
#include "controller.h"
#include "deals.h"
#include "game.h"
#include "modelled_controls.h"
#include "play_clock.h"
#include "rules.h"
#include "screen.h"
#include "screen_model.h"
#include "soak_events.h"
#include "soak_random.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

enum class Kind { start, pointer, press, elsewhere, tick, play, about, getOut, clickWinWindow, clickAboutWindow };

// The main window's controls that are no tile, where the pointer and the buttons do nothing.
std::vector<const design::Control*> notTiles()
{
    std::vector<const design::Control*> others;
    for (const design::Control& control : design::Form1.controls)
        if (control.kind != design::Kind::tile)
            others.push_back(&control);
    return others;
}

const std::vector<const design::Control*> offTheBoard = notTiles();

// One thing that happens to the program, with the draws it took, so it can be replayed.
struct Event {
    Event(Kind kind = Kind::start, int arg = 0, std::vector<float> draws = {})
        : kind(kind), arg(arg), draws(std::move(draws))
    {
    }

    Kind kind;
    // The tile of a pointer move, the button of a press, or the place in
    // offTheBoard of the control that the pointer crosses and every button presses.
    int arg;
    std::vector<float> draws;
};

std::string describe(const Event& event)
{
    switch (event.kind) {
    case Kind::start:
        return "the window opens (load)";
    case Kind::pointer:
        return "pointer over tile " + std::to_string(event.arg);
    case Kind::press:
        return std::string(buttonName(static_cast<Button>(event.arg))) + " button down";
    case Kind::elsewhere:
        return "pointer and every button over "
            + design::objectName(*offTheBoard[static_cast<std::size_t>(event.arg)]);
    case Kind::tick:
        return event.draws.empty() ? "tick" : "tick, drawing " + std::to_string(event.draws.front());
    case Kind::play:
        return "Play, dealing " + boardText(dealtBy(event.draws));
    case Kind::about:
        return "About";
    case Kind::getOut:
        return "Get Out";
    case Kind::clickWinWindow:
        return "click on the win window";
    case Kind::clickAboutWindow:
        return "click on the About window";
    }
    return "?";
}

// What the report calls events of the kind, counted.
const char* counted(Kind kind)
{
    switch (kind) {
    case Kind::start:
        return "loads";
    case Kind::pointer:
        return "pointer moves";
    case Kind::press:
        return "button presses";
    case Kind::elsewhere:
        return "crossings of other controls";
    case Kind::tick:
        return "ticks";
    case Kind::play:
        return "Plays";
    case Kind::about:
        return "Abouts";
    case Kind::getOut:
        return "Get Outs";
    case Kind::clickWinWindow:
        return "win window clicks";
    case Kind::clickAboutWindow:
        return "About window clicks";
    }
    return "?";
}

std::string describe(const GameState& s)
{
    return "board " + boardText(s.board) + ", " + (s.mode == Mode::row ? "row " : "column ") + std::to_string(s.curline)
        + ", " + (s.locked ? "locked" : "unlocked") + ", clock "
        + expectedClockText(s.hours, s.minutes, s.seconds);
}

// Carries out every operation on its screen but one: once tile 9 shows a
// picture, showing picture 3 on it is lost, as a window that failed to redraw
// one control would lose it. Only a shift that brings picture 3 into the corner
// shows the fault, so the soak has to come across it and shrink its way to it.
class LosesAPicture final : public ScreenModel {
public:
    void showTilePicture(int i, int k) override
    {
        if (i != Board::places || k != 3 || screen.tile[Board::places] == 0)
            ScreenModel::showTilePicture(i, k);
    }
};

// The screen the game draws on: the model itself, or the one that loses a picture.
std::unique_ptr<ScreenModel> makeScreenModel(bool plantFault)
{
    if (plantFault)
        return std::make_unique<LosesAPicture>();
    return std::make_unique<ScreenModel>();
}

constexpr int secondsPerMinute = 60;
constexpr int minutesPerHour = 60;
constexpr int tauntCount = static_cast<int>(taunts.size());
constexpr int side = Board::lines;

// What the rules say an event leaves behind. Each expectation below starts from
// the state and screen before the event, as if the event changed nothing.
struct Expectation {
    GameState state;
    Screen screen;
    long long reseeds = 0;
    // False when the event may carry out no element operation at all.
    bool mayTouchScreen = true;
    // Set when the draws the event took are ones the rules cannot use.
    std::optional<std::string> fault{};
};

Expectation withoutScreenOperations(Expectation e)
{
    e.mayTouchScreen = false;
    return e;
}

void showBoard(Screen& screen, const Board& board)
{
    for (int i = 1; i <= Board::places; ++i)
        screen.tile[static_cast<std::size_t>(i)] = board.cell(i);
}

// The window's load readies a locked game behind the screen as it opened.
Expectation afterLoad(Expectation e)
{
    e.state.locked = true;
    std::copy(taunts.begin(), taunts.end(), e.state.taunt.begin());
    e.reseeds = 1;
    return withoutScreenOperations(e);
}

// Only a move onto another line of the selected kind moves the bar, and only while the board is unlocked.
Expectation afterPointerMove(Expectation e, int tile)
{
    GameState& s = e.state;
    const int line = lineUnder(s.mode, tile);
    if (s.locked || line == s.curline)
        return withoutScreenOperations(e);
    e.screen.shown(s.mode, s.curline) = false;
    s.curline = line;
    e.screen.shown(s.mode, s.curline) = true;
    return e;
}

// The bar turns to the other kind of line and keeps its number, wherever the pointer is.
Expectation afterModeSwitch(Expectation e)
{
    GameState& s = e.state;
    e.screen.shown(s.mode, s.curline) = false;
    s.mode = otherMode(s.mode);
    e.screen.shown(s.mode, s.curline) = true;
    return e;
}

// The shift that solves the board wins the game: the board locks and the clock stops.
Expectation afterShift(Expectation e)
{
    GameState& s = e.state;
    s.board = shifted(s.board, s.mode, s.curline);
    showBoard(e.screen, s.board);
    if (solved(s.board)) {
        s.locked = true;
        e.screen.ticking = false;
        e.screen.winWindowOpen = true;
    }
    return e;
}

// The middle button has no use, and a locked board takes no clicks.
Expectation afterButtonPress(Expectation e, Button button)
{
    if (e.state.locked || button == Button::middle)
        return withoutScreenOperations(e);
    return button == Button::right ? afterModeSwitch(e) : afterShift(e);
}

// The taunt that the tick's first draw picks; a tick that drew nothing picks none.
void showTaunt(Expectation& e, const std::vector<float>& drawn)
{
    const float u = drawn.empty() ? -1.0f : drawn.front();
    const int v = 1 + static_cast<int>(static_cast<float>(tauntCount) * u);
    if (v < 1 || v > tauntCount)
        e.fault = "the hour's taunt was drawn with u = " + std::to_string(u);
    else
        e.screen.status = taunts[static_cast<std::size_t>(v - 1)];
}

// Each full hour of play earns the player a taunt.
Expectation afterTick(Expectation e, const std::vector<float>& drawn)
{
    GameState& s = e.state;
    if (++s.seconds == secondsPerMinute) {
        s.seconds = 0;
        ++s.minutes;
    }
    if (s.minutes == minutesPerHour) {
        s.minutes = 0;
        ++s.hours;
        e.reseeds = 1;
        showTaunt(e, drawn);
    }
    e.screen.time = expectedClockText(s.hours, s.minutes, s.seconds);
    return e;
}

// A fresh deal from the draws, whatever came before; the clock display keeps
// the last game's time until the first tick rewrites it.
Expectation afterPlay(Expectation e, const std::vector<float>& drawn)
{
    GameState& s = e.state;
    s.board = dealtBy(drawn);
    s.locked = false;
    s.mode = Mode::row;
    s.curline = 1;
    s.hours = s.minutes = s.seconds = 0;
    e.reseeds = 1;
    showBoard(e.screen, s.board);
    for (Mode kind : {Mode::row, Mode::column})
        for (int line = 1; line <= side; ++line) {
            e.screen.shown(kind, line) = kind == s.mode && line == s.curline;
            e.screen.blue(kind, line) = true;
        }
    e.screen.status = crackIt;
    e.screen.ticking = true;
    return e;
}

// About opens its window over whatever is up, the game going on beneath it.
Expectation afterAbout(Expectation e)
{
    e.screen.aboutWindowOpen = true;
    return e;
}

// Get Out takes every window and the tick with it, and nothing may happen after.
Expectation afterGetOut(Expectation e)
{
    e.screen.winWindowOpen = e.screen.aboutWindowOpen = false;
    e.screen.ticking = false;
    e.screen.ended = true;
    return e;
}

// Whether the picture window that the click lands on is open.
bool& clickedWindowOpen(Screen& screen, Kind click)
{
    return click == Kind::clickWinWindow ? screen.winWindowOpen : screen.aboutWindowOpen;
}

// A picture window closes when clicked; the game never hears of it.
Expectation afterWindowClick(Expectation e, Kind click)
{
    clickedWindowOpen(e.screen, click) = false;
    return e;
}

// What the rules make of the event, given what held before it and the draws it took.
Expectation expectation(const Event& event, const Expectation& before)
{
    switch (event.kind) {
    case Kind::start:
        return afterLoad(before);
    case Kind::pointer:
        return afterPointerMove(before, event.arg);
    case Kind::press:
        return afterButtonPress(before, static_cast<Button>(event.arg));
    case Kind::elsewhere:
        return withoutScreenOperations(before);
    case Kind::tick:
        return afterTick(before, event.draws);
    case Kind::play:
        return afterPlay(before, event.draws);
    case Kind::about:
        return afterAbout(before);
    case Kind::getOut:
        return afterGetOut(before);
    case Kind::clickWinWindow:
    case Kind::clickAboutWindow:
        return afterWindowClick(before, event.kind);
    }
    return before;
}

// What a session went through, summed up for the report.
struct Tally {
    long long games = 0;
    long long wins = 0;
    long long ticks = 0;
    long long taunts = 0;
    long long longestHours = 0;
    long long pointerEvents = 0;
    long long lockedPointerEvents = 0;

    Tally& operator+=(const Tally& other)
    {
        games += other.games;
        wins += other.wins;
        ticks += other.ticks;
        taunts += other.taunts;
        longestHours = std::max(longestHours, other.longestHours);
        pointerEvents += other.pointerEvents;
        lockedPointerEvents += other.lockedPointerEvents;
        return *this;
    }

    // The wins and taunts are read off the state the rules expect after the
    // event: only a winning click locks an unlocked board, and only the tick
    // that ends an hour moves the hours on.
    void count(Kind kind, const GameState& before, const GameState& after)
    {
        const bool pointerEvent = kind == Kind::pointer || kind == Kind::press || kind == Kind::elsewhere;
        games += kind == Kind::play;
        ticks += kind == Kind::tick;
        pointerEvents += pointerEvent;
        lockedPointerEvents += pointerEvent && before.locked;
        wins += !before.locked && after.locked;
        taunts += after.hours > before.hours;
        longestHours = std::max<long long>(longestHours, after.hours);
    }
};

// The soak's time, which only its tick events move.
class SoakTime final : public SteadyTime {
public:
    std::chrono::milliseconds now() override { return time; }
    void advance(std::chrono::milliseconds by) { time += by; }

private:
    std::chrono::milliseconds time{0};
};

// One run of the program, from its window's load to Get Out: the controller
// over modelled controls, and the checks made after each event.
class Session {
public:
    // Draws come from the script of each event, then from the engine seeded so (if any).
    Session(std::optional<std::uint64_t> seed, bool plantFault)
        : model(makeScreenModel(plantFault)), controls(*model), random(seed ? SoakRandom(*seed) : SoakRandom()),
          controller(std::make_unique<Controller>(controls, random, time))
    {
    }

    // Whether the event can happen now: ticks only while the tick runs, clicks on
    // a window only while it is open, nothing but the load first and nothing after Get Out.
    bool accepts(const Event& event) const
    {
        if (event.kind == Kind::start)
            return !loaded;
        if (!loaded || model->screen.ended)
            return false;
        switch (event.kind) {
        case Kind::tick:
            return model->screen.ticking;
        case Kind::clickWinWindow:
            return model->screen.winWindowOpen;
        case Kind::clickAboutWindow:
            return model->screen.aboutWindowOpen;
        default:
            return true;
        }
    }

    // Carries out the event, writes the draws it took into it, and checks
    // everything after it against what the rules expect; returns what went wrong.
    std::optional<std::string> apply(Event& event)
    {
        const Expectation before{controller->gameState(), model->screen};
        const long long operationsBefore = model->operations;
        const long long reseedsBefore = random.reseeds;
        carryOut(event);
        const Expectation expected = expectation(event, before);
        tally.count(event.kind, before.state, expected.state);
        return check(expected, model->operations - operationsBefore, random.reseeds - reseedsBefore);
    }

    const Screen& screen() const { return model->screen; }

    bool loaded = false;
    bool dealt = false;
    Tally tally;

private:
    // Hands the event to the controller as a front end would, with the
    // event's own draws first in line: a press lands on the tile the pointer
    // last crossed, and a tick wakes once the delay asked for has passed.
    void carryOut(Event& event)
    {
        random.script.assign(event.draws.begin(), event.draws.end());
        random.drawn.clear();
        switch (event.kind) {
        case Kind::start:
            controller->start();
            loaded = true;
            break;
        case Kind::pointer:
            pointerTile = event.arg;
            controller->pointerOver(design::form1::box(event.arg));
            break;
        case Kind::press:
            controller->press(design::form1::box(pointerTile), static_cast<Button>(event.arg));
            break;
        case Kind::elsewhere: {
            const design::Control& other = *offTheBoard[static_cast<std::size_t>(event.arg)];
            controller->pointerOver(other);
            for (Button button : {Button::left, Button::right, Button::middle})
                controller->press(other, button);
            // A click on a button is a command, the soak's Play, About and Get Out.
            if (other.kind != design::Kind::button)
                controller->click(other);
            break;
        }
        case Kind::tick:
            time.advance(controls.tickDelay);
            controller->tick();
            break;
        case Kind::play:
            controller->click(design::form1::Command1);
            dealt = true;
            break;
        case Kind::about:
            controller->click(design::form1::Command2);
            break;
        case Kind::getOut:
            controller->click(design::form1::Command3);
            break;
        case Kind::clickWinWindow:
            controller->click(design::Form2);
            break;
        case Kind::clickAboutWindow:
            controller->click(design::frmAbout);
            break;
        }
        event.draws = random.drawn;
    }

    // The first thing after the event that breaks a rule, given the element
    // operations and reseeds the event carried out.
    std::optional<std::string> check(const Expectation& expected, long long operations, long long reseeds) const
    {
        if (expected.fault)
            return expected.fault;
        if (!model->faults.empty())
            return model->faults.front();
        const GameState& after = controller->gameState();
        if (auto fault = alwaysTrue(after))
            return fault;
        if (after != expected.state)
            return "the game's state is " + describe(after) + ", expected " + describe(expected.state);
        if (model->screen != expected.screen)
            return "the screen differs from what the rules show:\n" + differences(expected.screen, model->screen);
        if (!expected.mayTouchScreen && operations != 0)
            return "the event carried out " + std::to_string(operations)
                + " element operations where it should change nothing";
        if (reseeds != expected.reseeds)
            return "the generator was reseeded " + std::to_string(reseeds) + " times, expected "
                + std::to_string(expected.reseeds);
        return std::nullopt;
    }

    // What must hold after every event, checked apart from the expected values above.
    std::optional<std::string> alwaysTrue(const GameState& s) const
    {
        if (s.curline < 1 || s.curline > side)
            return "curline is " + std::to_string(s.curline);
        if (s.mode != Mode::row && s.mode != Mode::column)
            return "mode is " + std::to_string(static_cast<int>(s.mode));
        if (s.board.side != side)
            return "side is " + std::to_string(s.board.side);
        if (s.seconds < 0 || s.seconds >= secondsPerMinute || s.minutes < 0 || s.minutes >= minutesPerHour || s.hours < 0)
            return "the clock stands at " + expectedClockText(s.hours, s.minutes, s.seconds);
        for (std::size_t v = 0; v < taunts.size(); ++v)
            if (s.taunt[v] != taunts[v])
                return "taunt " + std::to_string(v + 1) + " reads \"" + s.taunt[v] + "\"";
        std::array<int, 4> count{};
        for (int i = 1; i <= Board::places; ++i) {
            const int k = s.board.cell(i);
            if (k < 0 || k > 3 || (dealt && k == 0))
                return "cell " + std::to_string(i) + " holds " + std::to_string(k);
            ++count[static_cast<std::size_t>(k)];
            if (dealt && model->screen.tile[static_cast<std::size_t>(i)] != k)
                return "tile " + std::to_string(i) + " shows picture " + std::to_string(model->screen.tile[static_cast<std::size_t>(i)])
                    + " but cell " + std::to_string(i) + " holds " + std::to_string(k);
        }
        if (dealt && (count[1] != 3 || count[2] != 3 || count[3] != 3))
            return "the board " + boardText(s.board) + " does not hold three of each picture";
        if (auto fault = screenFault(model->screen, dealt))
            return fault;
        if (auto fault = spokenFault(s))
            return fault;
        if (dealt && !model->screen.shown(s.mode, s.curline))
            return "the shown bar is not the one of " + std::string(s.mode == Mode::row ? "row " : "column ")
                + std::to_string(s.curline) + ": " + describe(model->screen);
        if (model->screen.ticking != (dealt && !s.locked && !model->screen.ended))
            return std::string("the tick is ") + (model->screen.ticking ? "running" : "stopped") + " while the board is "
                + (s.locked ? "locked" : "unlocked");
        return std::nullopt;
    }

    // What screen readers hear once a game is dealt: each tile its picture's
    // name, the board its selected line.
    std::optional<std::string> spokenFault(const GameState& s) const
    {
        if (!dealt)
            return std::nullopt;
        for (int i = 1; i <= Board::places; ++i) {
            const int k = model->screen.tile[static_cast<std::size_t>(i)];
            const std::string_view expected = k == 0 ? design::board.emptyTile : design::form1::gambar(k).spokenName;
            if (controls.tileSpoken[static_cast<std::size_t>(i)] != expected)
                return "tile " + std::to_string(i) + " is heard as \"" + controls.tileSpoken[static_cast<std::size_t>(i)]
                    + "\", expected \"" + std::string(expected) + "\"";
        }
        const std::string line = design::selectedLineSpokenName(s.mode == Mode::row, s.curline);
        if (controls.boardSpoken != line)
            return "the board is heard as \"" + controls.boardSpoken + "\", expected \"" + line + "\"";
        return std::nullopt;
    }

    std::unique_ptr<ScreenModel> model;
    ModelledControls controls;
    SoakRandom random;
    SoakTime time;
    std::unique_ptr<Controller> controller;
    int pointerTile = 1;
};

// Replays the events in fresh sessions, skipping any that cannot happen at that
// point, and returns the first failure, with the index of the event that failed.
std::optional<std::pair<std::size_t, std::string>> replay(const std::vector<Event>& events, bool plantFault)
{
    std::unique_ptr<Session> session;
    for (std::size_t n = 0; n < events.size(); ++n) {
        Event event = events[n];
        if (event.kind == Kind::start)
            session = std::make_unique<Session>(std::nullopt, plantFault);
        if (!session || !session->accepts(event))
            continue;
        if (auto fault = session->apply(event))
            return std::make_pair(n, *fault);
    }
    return std::nullopt;
}

// The events that shrinking may replay in all: twice a whole soak, and many
// times what a history of a few hundred events needs.
constexpr std::size_t shrinkBudget = 2'000'000;

// Drops ever smaller runs of events while the replay still fails, within a
// budget of replayed events, so that a history shrinks the same on any machine;
// then pairs and single events anywhere, since some events only matter two by
// two (two right clicks undo each other).
std::vector<Event> shrink(std::vector<Event> events, bool plantFault)
{
    std::size_t replayed = 0;
    auto inBudget = [&] { return replayed < shrinkBudget; };
    // Keeps the events without [from, from + count) if they still fail, cut after the failing one.
    auto tryWithout = [&](std::size_t from, std::size_t count) {
        std::vector<Event> candidate(events.begin(), events.begin() + static_cast<std::ptrdiff_t>(from));
        const std::size_t to = std::min(events.size(), from + count);
        candidate.insert(candidate.end(), events.begin() + static_cast<std::ptrdiff_t>(to), events.end());
        replayed += candidate.size();
        auto failure = replay(candidate, plantFault);
        if (!failure)
            return false;
        candidate.resize(failure->first + 1);
        events = std::move(candidate);
        return true;
    };
    if (auto failure = replay(events, plantFault))
        events.resize(failure->first + 1);
    else
        return events;
    // The load that opens the history stays.
    for (std::size_t chunk = events.size() / 2; chunk >= 1 && inBudget(); chunk /= 2)
        for (std::size_t from = 1; from < events.size() && inBudget();)
            if (!tryWithout(from, chunk))
                from += chunk;
    for (bool dropped = true; dropped && inBudget();) {
        dropped = false;
        for (std::size_t count : {2, 1})
            for (std::size_t from = 1; from + count <= events.size() && inBudget();)
                if (tryWithout(from, count))
                    dropped = true;
                else
                    ++from;
    }
    return events;
}

// Makes the next event from what the player could do now. Now and then it plans a
// run of events: a burst of ticks long enough to reach the hourly taunts, or a
// game dealt one click from solved and the click that wins it.
class EventMaker {
public:
    explicit EventMaker(std::uint64_t seed) : rng(seed) {}

    Event next(const Session& session)
    {
        if (!session.loaded || session.screen().ended) {
            planned.clear();
            return {Kind::start};
        }
        while (!planned.empty()) {
            Event event = planned.front();
            planned.pop_front();
            if (session.accepts(event))
                return event;
        }
        const Screen& screen = session.screen();
        std::vector<Weighted<Kind>> choices{{40, Kind::pointer}, {20, Kind::press}, {2, Kind::elsewhere},
                                            {2, Kind::play},     {1, Kind::about},  {0.05, Kind::getOut}};
        if (screen.ticking)
            choices.push_back({25, Kind::tick});
        if (screen.winWindowOpen)
            choices.push_back({3, Kind::clickWinWindow});
        if (screen.aboutWindowOpen)
            choices.push_back({3, Kind::clickAboutWindow});
        const Kind kind = pickWeighted(choices, rng);
        switch (kind) {
        case Kind::pointer:
            return {Kind::pointer, 1 + static_cast<int>(rng() % Board::places)};
        case Kind::elsewhere:
            return {Kind::elsewhere, static_cast<int>(rng() % offTheBoard.size())};
        case Kind::press: {
            const auto roll = rng() % 10;
            const Button button = roll < 6 ? Button::left : roll < 9 ? Button::right : Button::middle;
            return {Kind::press, static_cast<int>(button)};
        }
        case Kind::tick:
            if (rng() % 1000 == 0) {
                // Up to two hours of ticks, or once in a while ten hours.
                const auto length = rng() % 20 == 0 ? 36000 : 1 + rng() % 7200;
                planned.assign(length, Event{Kind::tick});
            }
            return {Kind::tick};
        case Kind::play:
            if (rng() % 2 == 0)
                return planWin();
            return {Kind::play};
        default:
            return {kind};
        }
    }

    long long steeredGames = 0;

private:
    // Play with a deal one click from solved, then the player's way to that click:
    // a right click if the line is a column, the pointer onto the line, a left click.
    Event planWin()
    {
        ++steeredGames;
        const NearWin near = nearWin(rng());
        const std::vector<int> line = cellsOfLine(near.mode, near.line, near.board.side);
        const int tile = line[rng() % line.size()];
        planned.clear();
        if (near.mode == Mode::column)
            planned.push_back({Kind::press, static_cast<int>(Button::right)});
        planned.push_back({Kind::pointer, tile});
        planned.push_back({Kind::press, static_cast<int>(Button::left)});
        return {Kind::play, 0, drawsToDeal(near.board)};
    }

    std::mt19937_64 rng;
    std::deque<Event> planned;
};

struct Options {
    std::uint64_t seed = 0;
    long long events = 1'000'000;
    bool plantFault = false;
};

std::optional<Options> parse(int argc, char* argv[])
{
    Options options;
    options.seed = soakSeed();
    for (int n = 1; n < argc; ++n) {
        const std::string arg = argv[n];
        if (arg == "--events" && n + 1 < argc)
            options.events = std::strtoll(argv[++n], nullptr, 10);
        else if (arg == "--plant-fault")
            options.plantFault = true;
        else
            return std::nullopt;
    }
    return options;
}

void printHistory(const char* title, const std::vector<Event>& events)
{
    std::printf("%s (%zu events):\n", title, events.size());
    for (std::size_t n = 0; n < events.size(); ++n)
        std::printf("  %4zu. %s\n", n + 1, describe(events[n]).c_str());
}

}

int main(int argc, char* argv[])
{
    const std::optional<Options> options = parse(argc, argv);
    if (!options) {
        std::fprintf(stderr, "usage: [QUANDREL_SOAK_SEED=N] %s [--events N] [--plant-fault]\n", argv[0]);
        return 2;
    }
    std::printf("game soak: seed %llu, %lld events%s (repeat with QUANDREL_SOAK_SEED=%llu)\n",
                static_cast<unsigned long long>(options->seed), options->events,
                options->plantFault ? ", against a screen that loses picture 3 on tile 9 after the deal" : "",
                static_cast<unsigned long long>(options->seed));
    std::fflush(stdout);

    std::mt19937_64 seeds(options->seed);
    EventMaker maker(seeds());
    std::unique_ptr<Session> session;
    // The events since the session began, to replay and shrink when one fails.
    std::vector<Event> history;
    std::map<Kind, long long> counts;
    long long sessions = 0;
    Tally totals;

    for (long long n = 0; n < options->events; ++n) {
        if (!session || session->screen().ended) {
            if (session)
                totals += session->tally;
            session = std::make_unique<Session>(seeds(), options->plantFault);
            history.clear();
            ++sessions;
        }
        Event event = maker.next(*session);
        const auto fault = session->apply(event);
        ++counts[event.kind];
        history.push_back(event);
        if (!fault)
            continue;

        std::printf("FAILED at event %lld of seed %llu: %s\n", n + 1, static_cast<unsigned long long>(options->seed),
                    fault->c_str());
        auto lastPlay = std::find_if(history.rbegin(), history.rend(), [](const Event& e) { return e.kind == Kind::play; });
        const auto sincePlay = lastPlay == history.rend() ? std::ptrdiff_t(history.size()) : lastPlay - history.rbegin() + 1;
        std::printf("%td events since the last Play, %zu since the window opened; shrinking...\n", sincePlay, history.size());
        const std::vector<Event> shortest = shrink(history, options->plantFault);
        const auto again = replay(shortest, options->plantFault);
        printHistory("the shortest history found that still fails", shortest);
        if (again)
            std::printf("which fails with: %s\n", again->second.c_str());
        std::printf("repeat with: QUANDREL_SOAK_SEED=%llu %s --events %lld%s\n",
                    static_cast<unsigned long long>(options->seed), argv[0], options->events, options->plantFault ? " --plant-fault" : "");
        if (options->plantFault) {
            // Shrunk: no single event of it can go and the fault still show, and
            // it is a handful of events (the load, the Play and the few clicks and
            // moves that bring picture 3 round to tile 9 from that deal).
            bool everyEventNeeded = true;
            for (std::size_t n = 1; n < shortest.size(); ++n) {
                std::vector<Event> without = shortest;
                without.erase(without.begin() + static_cast<std::ptrdiff_t>(n));
                everyEventNeeded = everyEventNeeded && !replay(without, true);
            }
            const bool caught = again && everyEventNeeded && shortest.size() <= 12;
            std::printf("%s\n", caught ? "the planted fault was caught and shrunk: 1 passed, 0 failed"
                                       : "the planted fault was not shrunk to a few events: 0 passed, 1 failed");
            return caught ? 0 : 1;
        }
        return 1;
    }
    if (session)
        totals += session->tally;
    if (options->plantFault) {
        std::printf("the planted fault went unnoticed: 0 passed, 1 failed\n");
        return 1;
    }

    std::printf("soaked %lld events in %lld sessions:", options->events, sessions);
    for (const auto& [kind, count] : counts)
        std::printf(" %lld %s,", count, counted(kind));
    std::printf("\n%lld games (%lld dealt one click from solved), %lld wins, %lld hourly taunts, longest game %lld hours,\n"
                "%lld of %lld pointer events came while the board was locked and changed nothing\n",
                totals.games, maker.steeredGames, totals.wins, totals.taunts, totals.longestHours,
                totals.lockedPointerEvents, totals.pointerEvents);
    std::printf("game soak: 1 passed, 0 failed\n");
    return 0;
}
