// The page's program: builds the main window into the page's game area, and
// builds it afresh when the player, having got out, starts again.
#include "dom.h"
#include "page.h"

#include <emscripten/html5.h>

#include <memory>

namespace {

using emscripten::val;

std::unique_ptr<Page> page;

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

void start()
{
    page.reset();
    dom::setVisible(byId("ended"), false);
    page = std::make_unique<Page>(byId("game"), showEnded);
}

EM_BOOL onStartAgain(int, const EmscriptenMouseEvent*, void*)
{
    start();
    return EM_TRUE;
}

}

// The program is built to live on once main returns: events drive it from then on.
int main()
{
    emscripten_set_click_callback("#again", nullptr, false, onStartAgain);
    start();
    return 0;
}
