// What the player sees of the three windows, as a plain value, and the rules
// that hold for it whatever the player did.
#pragma once

#include "board.h"
#include "design.h"

#include <array>
#include <optional>
#include <string>

struct Screen {
    // The picture (1 to 3) each tile i (1 to 9) shows, or 0 for none; place 0 is unused.
    std::array<int, 10> tile{};
    // Indexed by the kind of bar (Mode::row 1, Mode::column 2) and its line (1 to 3).
    std::array<std::array<bool, 4>, 3> barShown{};
    std::array<std::array<bool, 4>, 3> barBlue{};
    std::string status{design::form1::statuslbl.text};
    std::string time{design::form1::timelbl.text};
    bool ticking = false;
    bool winWindowOpen = false;
    bool aboutWindowOpen = false;
    // Get Out has closed everything.
    bool ended = false;

    // As the window opens: nine empty tiles and the outlines of all six bars.
    Screen();

    bool& shown(Mode kind, int line) { return barShown[static_cast<std::size_t>(kind)][static_cast<std::size_t>(line)]; }
    bool shown(Mode kind, int line) const { return barShown[static_cast<std::size_t>(kind)][static_cast<std::size_t>(line)]; }
    bool& blue(Mode kind, int line) { return barBlue[static_cast<std::size_t>(kind)][static_cast<std::size_t>(line)]; }
    bool blue(Mode kind, int line) const { return barBlue[static_cast<std::size_t>(kind)][static_cast<std::size_t>(line)]; }

    friend bool operator==(const Screen&, const Screen&) = default;
};

// One line per part that differs, empty when the two are the same.
std::string differences(const Screen& expected, const Screen& actual);
std::string describe(const Screen& screen);

// What must hold on screen before the first Play (dealt false) or after it:
// the tiles show three of each picture, exactly one blue bar is up, the status
// line holds a text the game can write, and the clock display reads as a clock.
std::optional<std::string> screenFault(const Screen& screen, bool dealt);
