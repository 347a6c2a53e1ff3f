// The page's program: plays in the main window the page was written with, and
// in a fresh copy of it when the player, having got out, starts again.
#include "browser_random.h"
#include "dom.h"
#include "html_form1.h"
#include "steady_time.h"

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

}

// The program is built to live on once main returns: events drive it from then on.
int main()
{
    val windows = byId("game")["firstElementChild"];
    asWritten = windows.call<val>("cloneNode", true);
    emscripten_set_click_callback("#again", nullptr, false, onStartAgain);
    play(windows);
    return 0;
}
