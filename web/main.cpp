// The page's program: plays in the main window the page was written with, and
// in a fresh copy of it when the player, having got out, starts again.
#include "browser_random.h"
#include "dom.h"
#include "html_form1.h"
#include "steady_time.h"

#include <emscripten/bind.h>
#include <emscripten/html5.h>

#include <memory>

namespace {

using emscripten::val;

// The game's chance and time, the page's own: a test's scripts stand in for both.
BrowserRandom pageChance;
MonotonicTime pageTime;
std::unique_ptr<HtmlForm1> form1;
// The windows as the page was written, before any play changed them.
val asWritten = val::undefined();

val byId(const char* id)
{
    return val::global("document").call<val>("getElementById", std::string(id));
}

void showEnded()
{
    val ended = byId("ended");
    dom::setVisible(ended, true);
    ended.call<val>("querySelector", std::string("button")).call<void>("focus");
}

void play(val windows)
{
    form1 = std::make_unique<HtmlForm1>(windows, pageChance, pageTime, showEnded);
}

EM_BOOL onStartAgain(int, const EmscriptenMouseEvent*, void*)
{
    form1.reset();
    dom::setVisible(byId("ended"), false);
    val windows = asWritten.call<val>("cloneNode", true);
    byId("game").call<void>("append", windows);
    play(windows);
    return EM_TRUE;
}

// Plays in the main window the page was written with; the page hands over
// its copy of the windows as written, for starting again.
void playFirstGame(val windowsAsWritten)
{
    asWritten = windowsAsWritten;
    emscripten_set_click_callback("#again", nullptr, false, onStartAgain);
    play(byId("game")["firstElementChild"]);
}

}

// The page starts the first game once the program is in, and events drive it
// from then on. The program has no main: one that returns throws to leave,
// which cost the first game a millisecond of its start.
EMSCRIPTEN_BINDINGS(page)
{
    emscripten::function("playFirstGame", &playFirstGame);
}
