// The page's program: plays in the main window the page was written with, and
// in a fresh copy of it when the player, having got out, starts again.
#include "browser_random.h"
#include "dom.h"
#include "html_form1.h"
#include "steady_time.h"

#include <emscripten/emscripten.h>

#include <cstddef>
#include <memory>
#include <string_view>

// The script half of the page's own listening (events.js).
extern "C" {
void listen_for_start_again(const char* id, std::size_t idLength);
void append_windows_as_written(const char* parent, std::size_t parentLength);
}

namespace {

// The page's elements around the windows, as index.html.in names them.
constexpr std::string_view game = "game";
constexpr std::string_view ended = "ended";
constexpr std::string_view again = "again";

// The game's chance and time, the page's own: a test's scripts stand in for both.
BrowserRandom pageChance;
MonotonicTime pageTime;
std::unique_ptr<HtmlForm1> form1;

void showEnded()
{
    dom::setVisible(ended, true);
    dom::focus(again);
}

void play()
{
    form1 = std::make_unique<HtmlForm1>(pageChance, pageTime, showEnded);
}

}

// The page starts the first game once the program is in, and events drive it
// from then on. The program has no main: one that returns throws to leave,
// which cost the first game a millisecond of its start.
extern "C" {
EMSCRIPTEN_KEEPALIVE void play_first_game()
{
    listen_for_start_again(again.data(), again.size());
    play();
}

EMSCRIPTEN_KEEPALIVE void start_again()
{
    form1.reset();
    dom::setVisible(ended, false);
    append_windows_as_written(game.data(), game.size());
    play();
}
}
