// The screen value, its comparison and the rules every screen keeps.
#include "screen.h"

#include "play_clock.h"

#include <algorithm>

namespace {

// Sets the order of every listing below: row bars first, then column bars.
constexpr Mode kinds[] = {Mode::row, Mode::column};

std::string barName(Mode kind, int line)
{
    return (kind == Mode::row ? "row bar " : "column bar ") + std::to_string(line);
}

std::string yesNo(bool value)
{
    return value ? "yes" : "no";
}

// Accepts two or more hour digits, then minutes and seconds of two digits each. "00:01:05" has its
// first colon at 2, a size of 8 and its second colon at 5; "100:00:00" passes too, while "0:59:59"
// does not.
bool isClockText(const std::string& text)
{
    const auto first = text.find(':');
    // The size is checked before text[first + 3] is read, so that index is within the text.
    if (first == std::string::npos || first < 2 || text.size() != first + 6 || text[first + 3] != ':')
        return false;
    for (std::size_t k = 0; k < text.size(); ++k)
        if (k != first && k != first + 3 && (text[k] < '0' || text[k] > '9'))
            return false;
    // All the other characters are known to be digits by now, so the tens digits alone keep
    // minutes and seconds below 60.
    return text[first + 1] <= '5' && text[first + 4] <= '5';
}

}

Screen::Screen()
{
    // Only the shown flags are set. The blue flags stay false, which is what makes the bars
    // outlines until they are filled.
    for (Mode kind : kinds)
        for (int line = 1; line <= 3; ++line)
            shown(kind, line) = true;
}

std::string describe(const Screen& screen)
{
    std::string text = "tiles ";
    for (int i = 1; i <= 9; ++i) {
        text += std::to_string(screen.tile[static_cast<std::size_t>(i)]);
        if (i % 3 == 0 && i < 9)
            text += '/';
    }
    text += ", bars shown:";
    for (Mode kind : kinds)
        for (int line = 1; line <= 3; ++line)
            if (screen.shown(kind, line))
                text += " " + barName(kind, line) + (screen.blue(kind, line) ? " (blue)" : "");
    text += ", status \"" + screen.status + "\", time " + screen.time + ", tick " + (screen.ticking ? "running" : "stopped");
    text += ", win window " + std::string(screen.winWindowOpen ? "open" : "closed");
    text += ", About window " + std::string(screen.aboutWindowOpen ? "open" : "closed");
    if (screen.ended)
        text += ", program ended";
    return text;
}

// Has to cover every field that the defaulted == compares. A field added to Screen without a line
// here would let two unequal screens yield an empty text.
std::string differences(const Screen& expected, const Screen& actual)
{
    std::string text;
    auto note = [&](const std::string& what, const std::string& want, const std::string& got) {
        text += "  " + what + ": expected " + want + ", shows " + got + "\n";
    };
    for (int i = 1; i <= 9; ++i) {
        const auto k = static_cast<std::size_t>(i);
        if (expected.tile[k] != actual.tile[k])
            note("tile " + std::to_string(i), "picture " + std::to_string(expected.tile[k]),
                 "picture " + std::to_string(actual.tile[k]));
    }
    for (Mode kind : kinds)
        for (int line = 1; line <= 3; ++line) {
            if (expected.shown(kind, line) != actual.shown(kind, line))
                note(barName(kind, line) + " shown", yesNo(expected.shown(kind, line)), yesNo(actual.shown(kind, line)));
            if (expected.blue(kind, line) != actual.blue(kind, line))
                note(barName(kind, line) + " blue", yesNo(expected.blue(kind, line)), yesNo(actual.blue(kind, line)));
        }
    if (expected.status != actual.status)
        note("status line", '"' + expected.status + '"', '"' + actual.status + '"');
    if (expected.time != actual.time)
        note("clock display", expected.time, actual.time);
    if (expected.ticking != actual.ticking)
        note("tick running", yesNo(expected.ticking), yesNo(actual.ticking));
    if (expected.winWindowOpen != actual.winWindowOpen)
        note("win window open", yesNo(expected.winWindowOpen), yesNo(actual.winWindowOpen));
    if (expected.aboutWindowOpen != actual.aboutWindowOpen)
        note("About window open", yesNo(expected.aboutWindowOpen), yesNo(actual.aboutWindowOpen));
    if (expected.ended != actual.ended)
        note("program ended", yesNo(expected.ended), yesNo(actual.ended));
    return text;
}

// Returns the first broken rule it meets, or nothing when all hold. The clock text is checked in
// both states; after a deal the tick and the picture windows of a running game are left open, as
// either value can be right.
std::optional<std::string> screenFault(const Screen& screen, bool dealt)
{
    if (!isClockText(screen.time))
        return "the clock display reads \"" + screen.time + "\"";
    if (!dealt) {
        // The picture windows come and go before the first Play too.
        Screen board = screen;
        // The copy has the flags that may change before a deal put back to false, so one
        // comparison with a fresh Screen covers all the rest: tiles, bars, both texts and a tick
        // that is not running.
        board.winWindowOpen = board.aboutWindowOpen = board.ended = false;
        if (board != Screen{})
            return "before the first Play the main window is no longer as it opened: " + describe(screen);
        return std::nullopt;
    }
    std::array<int, 4> count{};
    for (int i = 1; i <= 9; ++i) {
        const int k = screen.tile[static_cast<std::size_t>(i)];
        // This range check also protects the count below, whose four places are indexed by
        // picture.
        if (k < 1 || k > 3)
            return "tile " + std::to_string(i) + " shows picture " + std::to_string(k) + " after the deal";
        ++count[static_cast<std::size_t>(k)];
    }
    // Catches a tile that was overwritten instead of moved. Tiles 111/222/233 give counts of 3, 4
    // and 2, so picture 2 is reported first.
    for (int k = 1; k <= 3; ++k)
        if (count[static_cast<std::size_t>(k)] != 3)
            return "the tiles show " + std::to_string(count[static_cast<std::size_t>(k)]) + " of picture "
                + std::to_string(k) + ": " + describe(screen);
    int shownBars = 0;
    for (Mode kind : kinds)
        for (int line = 1; line <= 3; ++line) {
            // Bars are counted over both kinds together, so a row bar and a column bar shown at
            // once add up to 2 and fail. Blue is required of all six, hidden ones included, since
            // a hidden bar may be the next to show.
            shownBars += screen.shown(kind, line) ? 1 : 0;
            if (!screen.blue(kind, line))
                return barName(kind, line) + " is not blue after Play";
        }
    if (shownBars != 1)
        return std::to_string(shownBars) + " bars are shown: " + describe(screen);
    const bool knownStatus = screen.status == crackIt
        || std::find(taunts.begin(), taunts.end(), screen.status) != taunts.end();
    if (!knownStatus)
        return "the status line reads \"" + screen.status + "\"";
    // Ending the program must close both picture windows, so either one still open afterwards is a
    // fault.
    if (screen.ended && (screen.winWindowOpen || screen.aboutWindowOpen))
        return "a picture window outlived Get Out: " + describe(screen);
    return std::nullopt;
}
