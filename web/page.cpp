// The page is written with the main window's elements, built from the design
// (windows_markup.cpp); the page finds them by their ids. Tiles report the
// pointer moving over them and every button that goes down over them.
#include "page.h"

#include "css.h"
#include "dom.h"

#include <emscripten/bind.h>

#include <string_view>

namespace {

using emscripten::val;

Button buttonOf(unsigned short domButton)
{
    switch (domButton) {
    case 1:
        return Button::middle;
    case 2:
        return Button::right;
    default:
        return Button::left;
    }
}

std::string barName(Mode kind, int line)
{
    return design::objectName(kind == Mode::row ? "blokh" : "blokv", line);
}

}

// The targets and listeners are set up before the game loads, since the game works on the page
// through the reference it is given here.
Page::Page(val windows, std::function<void()> ended)
    : root(windows), clock(design::tickInterval), ended(std::move(ended)), game(*this, random)
{
    // Tiles are stored under their own number, so tiles[0] stays unused, while Command1 sits in
    // commands[0].
    for (int i = 1; i <= Board::places; ++i) {
        tiles[static_cast<std::size_t>(i)] = {this, i};
        listen(design::objectName("box", i), i);
    }
    for (int n = 1; n <= static_cast<int>(commands.size()); ++n) {
        commands[static_cast<std::size_t>(n - 1)] = {this, n};
        listen("Command" + std::to_string(n), n);
    }
    const design::ControlRef& first = design::form1FocusOrder[0];
    element(first.name, first.index).call<void>("focus");
    emscripten_set_visibilitychange_callback(this, false, onVisibilityChange);
    game.load();
}

// The timer and the listeners hold raw addresses of this page and its targets, so they must be
// gone before it is. The root goes last, because the listeners are taken off by selectors that
// have to find their elements in the document.
Page::~Page()
{
    stopTick();
    emscripten_set_visibilitychange_callback(nullptr, false, nullptr);
    // The list keeps ids only, not which kind of listener each one got, so all three kinds are
    // cleared for each.
    for (const std::string& id : listenedTo) {
        const std::string selector = dom::selectorOf(id);
        emscripten_set_mousemove_callback(selector.c_str(), nullptr, false, nullptr);
        emscripten_set_mousedown_callback(selector.c_str(), nullptr, false, nullptr);
        emscripten_set_click_callback(selector.c_str(), nullptr, false, nullptr);
    }
    dom::remove(root);
}

// The id's prefix decides the events: "box" gets pointer moves and presses, anything else gets
// clicks. The browser keeps the address of the array entry, so the entry must stay in place while
// the listener is set.
void Page::listen(const std::string& id, int index)
{
    const std::string selector = dom::selectorOf(id);
    const auto n = static_cast<std::size_t>(index);
    listenedTo.push_back(id);
    if (id.rfind("box", 0) == 0) {
        emscripten_set_mousemove_callback(selector.c_str(), &tiles[n], false, onPointerMove);
        emscripten_set_mousedown_callback(selector.c_str(), &tiles[n], false, onButtonPress);
    } else {
        emscripten_set_click_callback(selector.c_str(), &commands[n - 1], false, onCommand);
    }
}

// The search starts at the root, so it finds only elements inside this page's own windows.
emscripten::val Page::element(std::string_view name, std::optional<int> index) const
{
    return root.call<val>("querySelector", dom::selectorOf(design::objectName(name, index)));
}

EM_BOOL Page::onPointerMove(int, const EmscriptenMouseEvent*, void* target)
{
    const auto* tile = static_cast<Target*>(target);
    tile->page->game.pointerMove(tile->index);
    return EM_FALSE;
}

// The press is the game's alone: no text selection, scrolling or menu comes of it.
EM_BOOL Page::onButtonPress(int, const EmscriptenMouseEvent* event, void* target)
{
    const auto* tile = static_cast<Target*>(target);
    // Only the button is passed on; the tile's number reaches the game through onPointerMove.
    tile->page->game.buttonPress(buttonOf(event->button));
    return EM_TRUE;
}

// Command1 to Command3: Play, About and Get Out.
EM_BOOL Page::onCommand(int, const EmscriptenMouseEvent*, void* target)
{
    const auto* command = static_cast<Target*>(target);
    Game& game = command->page->game;
    switch (command->index) {
    case 1:
        game.play();
        break;
    case 2:
        game.about();
        break;
    default:
        game.getOut();
        break;
    }
    return EM_TRUE;
}

// Tile i takes over the image sources of gambar k, and that picture's alternative text becomes the
// tile's description, so what is seen and what is spoken change together.
void Page::showTilePicture(int i, int k)
{
    const val gambar = element("gambar", k);
    const val box = element("box", i);
    val picture = box["firstElementChild"];
    picture.set("srcset", gambar["srcset"]);
    picture.set("src", gambar["src"]);
    dom::setVisible(picture, true);
    // The alt text is still a script value, so it goes straight to the element; dom::setAttribute
    // would need it as C++ text first.
    box.call<void>("setAttribute", std::string("aria-description"), gambar["alt"]);
}

// The image element is hidden, not removed, because showTilePicture expects to find it as the
// tile's first child.
void Page::clearTile(int i)
{
    const val box = element("box", i);
    dom::setVisible(box["firstElementChild"], false);
    dom::setAttribute(box, "aria-description", design::board.emptyTile);
}

// Screen readers hear the line the game holds selected as the board's description.
void Page::showBar(Mode kind, int line)
{
    dom::setVisible(element(barName(kind, line)), true);
    dom::setAttribute(element("Picture1"), "aria-description", design::selectedLineSpokenName(kind == Mode::row, line));
}

void Page::hideBar(Mode kind, int line)
{
    dom::setVisible(element(barName(kind, line)), false);
}

// The colour is set on the element itself, so it outlasts hideBar and shows again with the bar.
void Page::setBarStyle(Mode kind, int line)
{
    dom::setStyle(element(barName(kind, line)), "background-color", css::colour(design::selectionBar));
}

void Page::setStatusText(const std::string& text)
{
    dom::setText(element("statuslbl"), text);
}

void Page::setTimeText(const std::string& text)
{
    dom::setText(element("timelbl"), text);
}

// Any pending timeout is cancelled first, so that two chains of ticks never run side by side. The
// clock must be started before scheduleTick asks it how long to wait.
void Page::startTick()
{
    stopTick();
    clock.start(emscripten_performance_now());
    scheduleTick();
}

// A null tickTimer means that no tick is pending; onVisibilityChange relies on this to tell
// whether the clock is running.
void Page::stopTick()
{
    if (!tickTimer.isNull())
        val::global("clearTimeout")(tickTimer);
    tickTimer = val::null();
}

void Page::scheduleTick()
{
    // The wait is worked out from the clock each time instead of being a fixed interval. The
    // page's address travels as the extra argument that setTimeout hands to onTick.
    tickTimer = val::global("setTimeout")(val::module_property("onTick"), clock.untilNext(emscripten_performance_now()),
                                          reinterpret_cast<std::uintptr_t>(this));
}

// Every second that passed is delivered to the tick handler, however late the
// timer came: a hidden tab's timers run seldom.
void Page::deliverTicks()
{
    // The count is taken once, before the loop: if three ticks are due, game.tick runs three times
    // in a row.
    for (std::int64_t due = clock.take(emscripten_performance_now()); due > 0; --due)
        game.tick();
}

void Page::onTick(std::uintptr_t page)
{
    auto* self = reinterpret_cast<Page*>(page);
    // This timeout has fired, so its id is spent and is forgotten before anything else runs. A
    // timeout fires only once, hence the new one scheduled at the end.
    self->tickTimer = val::null();
    self->deliverTicks();
    self->scheduleTick();
}

// Puts onTick on the module object, where scheduleTick looks it up by the same name.
EMSCRIPTEN_BINDINGS(page)
{
    emscripten::function("onTick", &Page::onTick);
}

EM_BOOL Page::onVisibilityChange(int, const EmscriptenVisibilityChangeEvent* event, void* page)
{
    auto* self = static_cast<Page*>(page);
    if (!event->hidden && !self->tickTimer.isNull()) {
        // The pending timeout is cancelled before the overdue ticks are delivered, since
        // scheduleTick sets a new one and would otherwise leave two running.
        self->stopTick();
        self->deliverTicks();
        self->scheduleTick();
    }
    return EM_FALSE;
}

void Page::openWinWindow()
{
    openOnce(design::Form2, std::string(design::Form2.spokenDescription), winWindow);
}

void Page::openAboutWindow()
{
    openOnce(design::frmAbout, design::aboutPictureWords(), aboutWindow);
}

// The one window of its kind, centred on the main window, in front of the other.
void Page::openOnce(const design::Window& window, const std::string& pictureWords, val& open)
{
    // The window is recognised by which member the reference names, not by its contents, so
    // callers must pass winWindow or aboutWindow itself.
    Target& target = &open == &winWindow ? winTarget : aboutTarget;
    if (open.isNull()) {
        open = dom::append(root, "div", window.name, "window picture-window");
        const design::Size main = design::Form1.clientSize;
        const design::Size size = window.clientSize;
        // Half the spare space goes on each side: a window 300 wide over a main window 400 wide
        // would start at 50.
        dom::place(open, {(main.width - size.width) / 2, (main.height - size.height) / 2, size.width, size.height});
        dom::setAttribute(open, "role", "dialog");
        dom::setAttribute(open, "aria-label", window.caption);
        dom::setAttribute(open, "aria-description", pictureWords);
        // A copy is shown and the original stays in the root, ready for the next opening.
        val picture = root.call<val>("querySelector", "[data-picture-of=\"" + std::string(window.name) + "\"]")
                          .call<val>("cloneNode");
        dom::setVisible(picture, true);
        open.call<void>("append", picture);
        // The selector can find the window already, because dom::append put it into the document
        // when it was created.
        emscripten_set_click_callback(dom::selectorOf(window.name).c_str(), &target, false, onWindowClick);
    }
    // Appending an element that is already there moves it to the end, so asking again for an open
    // window brings it to the front without building a second one.
    root.call<void>("append", open);
}

// Does nothing for a window that is not open, so endProgram can close both without asking. The
// listener is removed while the element can still be found by its id, and the null left behind
// lets openOnce build the window anew.
void Page::close(val& window)
{
    if (window.isNull())
        return;
    emscripten_set_click_callback(dom::selectorOf(window["id"].as<std::string>()).c_str(), nullptr, false, nullptr);
    dom::remove(window);
    window = val::null();
}

EM_BOOL Page::onWindowClick(int, const EmscriptenMouseEvent*, void* target)
{
    auto* window = static_cast<Target*>(target);
    Page* page = window->page;
    // The address of the target tells which window was clicked; its index plays no part.
    page->close(window == &page->winTarget ? page->winWindow : page->aboutWindow);
    return EM_TRUE;
}

// A page cannot close its tab: the game's windows go, and the page says so.
void Page::endProgram()
{
    stopTick();
    close(winWindow);
    close(aboutWindow);
    // The root is only hidden here; the destructor removes it.
    dom::setVisible(root, false);
    ended();
}
