// The page is written with the main window's elements, built from the design
// (generators/windows_markup.cpp); the form finds them by their ids. Tiles report the
// pointer moving over them and every button that goes down over them, the
// command buttons their clicks.
#include "html_form1.h"

#include "aria.h"
#include "css.h"
#include "dom.h"

#include <emscripten/bind.h>

#include <cmath>
#include <optional>

namespace {

using emscripten::val;

// Buttons beyond the three that the game knows, such as back and forward, do nothing.
std::optional<Button> buttonOf(unsigned short domButton)
{
    switch (domButton) {
    case 0:
        return Button::left;
    case 1:
        return Button::middle;
    case 2:
        return Button::right;
    default:
        return std::nullopt;
    }
}

}

HtmlForm1::HtmlForm1(val windows, RandomSource& random, SteadyTime& time, std::function<void()> ended)
    : root(windows), ended(std::move(ended)), controller(*this, random, time)
{
    targets.reserve(design::Form1.controls.size());
    for (const design::Control& control : design::Form1.controls)
        listen(control);
    for (const design::Window* window : design::pictureWindows)
        windowTargets.emplace(window, Target{.form = this, .window = window});
    element(*design::inFocusOrder(design::Form1).front()).call<void>("focus");
    emscripten_set_visibilitychange_callback(this, false, onVisibilityChange);
    emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, false, onResize);
    controller.start();
}

HtmlForm1::~HtmlForm1()
{
    stopTick();
    emscripten_set_visibilitychange_callback(nullptr, false, nullptr);
    emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, false, nullptr);
    for (const Target& target : targets) {
        const std::string selector = dom::selectorOf(design::objectName(*target.control));
        emscripten_set_mousemove_callback(selector.c_str(), nullptr, false, nullptr);
        emscripten_set_mousedown_callback(selector.c_str(), nullptr, false, nullptr);
        emscripten_set_click_callback(selector.c_str(), nullptr, false, nullptr);
    }
    dom::remove(root);
}

void HtmlForm1::listen(const design::Control& control)
{
    if (control.kind != design::Kind::tile && control.kind != design::Kind::button)
        return;
    Target& target = targets.emplace_back(Target{.form = this, .control = &control});
    const std::string selector = dom::selectorOf(design::objectName(control));
    if (control.kind == design::Kind::tile) {
        emscripten_set_mousemove_callback(selector.c_str(), &target, false, onPointerMove);
        emscripten_set_mousedown_callback(selector.c_str(), &target, false, onButtonPress);
    } else {
        emscripten_set_click_callback(selector.c_str(), &target, false, onClick);
    }
}

emscripten::val HtmlForm1::element(const design::Control& control) const
{
    return root.call<val>("querySelector", dom::selectorOf(design::objectName(control)));
}

EM_BOOL HtmlForm1::onPointerMove(int, const EmscriptenMouseEvent*, void* target)
{
    const auto* tile = static_cast<Target*>(target);
    tile->form->controller.pointerOver(*tile->control);
    return EM_FALSE;
}

// The press is the game's alone: no text selection, scrolling or menu comes of it.
EM_BOOL HtmlForm1::onButtonPress(int, const EmscriptenMouseEvent* event, void* target)
{
    const auto* tile = static_cast<Target*>(target);
    if (const std::optional<Button> button = buttonOf(event->button))
        tile->form->controller.press(*tile->control, *button);
    return EM_TRUE;
}

EM_BOOL HtmlForm1::onClick(int, const EmscriptenMouseEvent*, void* target)
{
    const auto* command = static_cast<Target*>(target);
    command->form->controller.click(*command->control);
    return EM_TRUE;
}

EM_BOOL HtmlForm1::onWindowClick(int, const EmscriptenMouseEvent*, void* target)
{
    const auto* window = static_cast<Target*>(target);
    window->form->controller.click(*window->window);
    return EM_TRUE;
}

void HtmlForm1::showPicture(const design::Control& tile, const design::Control& holder)
{
    const val source = element(holder);
    val picture = element(tile)["firstElementChild"];
    picture.set("srcset", source["srcset"]);
    picture.set("src", source["src"]);
    dom::setVisible(picture, true);
}

void HtmlForm1::clearPicture(const design::Control& tile)
{
    dom::setVisible(element(tile)["firstElementChild"], false);
}

void HtmlForm1::setVisible(const design::Control& control, bool visible)
{
    dom::setVisible(element(control), visible);
}

// The page marks the live readouts, so the browser announces their new texts.
void HtmlForm1::setText(const design::Control& control, const std::string& text)
{
    dom::setText(element(control), text);
}

void HtmlForm1::setSpokenDescription(const design::Control& control, const std::string& words)
{
    dom::setAttribute(element(control), "aria-description", words);
}

void HtmlForm1::fill(const design::Control& shape, design::Colour colour)
{
    dom::setStyle(element(shape), "background-color", css::colour(colour));
}

// A pending tick is replaced: the browser keeps one at a time.
void HtmlForm1::scheduleTick(std::chrono::milliseconds delay)
{
    stopTick();
    tickTimer = val::global("setTimeout")(val::module_property("onTick"), static_cast<double>(delay.count()),
                                          reinterpret_cast<std::uintptr_t>(this));
}

void HtmlForm1::stopTick()
{
    if (!tickTimer.isNull())
        val::global("clearTimeout")(tickTimer);
    tickTimer = val::null();
}

void HtmlForm1::onTick(std::uintptr_t form)
{
    auto* self = reinterpret_cast<HtmlForm1*>(form);
    self->tickTimer = val::null();
    self->controller.tick();
}

EMSCRIPTEN_BINDINGS(html_form1)
{
    emscripten::function("onTick", &HtmlForm1::onTick);
}

// A hidden tab's timers run seldom: the clock catches up as soon as the tab shows again.
EM_BOOL HtmlForm1::onVisibilityChange(int, const EmscriptenVisibilityChangeEvent* event, void* form)
{
    auto* self = static_cast<HtmlForm1*>(form);
    if (!event->hidden && !self->tickTimer.isNull())
        self->controller.tick();
    return EM_FALSE;
}

// The page's script, listening first, has zoomed the window to the new
// screen: the controller places the open picture windows on it again.
EM_BOOL HtmlForm1::onResize(int, const EmscriptenUiEvent*, void* form)
{
    static_cast<HtmlForm1*>(form)->controller.screenChanged();
    return EM_FALSE;
}

// The main window is the windows' root: the page's pixels are counted from its
// corner, in its own size, however the page zooms it.
design::Rect HtmlForm1::mainWindowFrame() const
{
    return {0, 0, design::Form1.clientSize.width, design::Form1.clientSize.height};
}

// The part of the viewport that the page shows, in the main window's pixels.
design::Rect HtmlForm1::screenArea() const
{
    const val box = root.call<val>("getBoundingClientRect");
    const val page = val::global("document")["documentElement"];
    const double zoom = box["width"].as<double>() / design::Form1.clientSize.width;
    const double left = -box["left"].as<double>() / zoom;
    const double top = -box["top"].as<double>() / zoom;
    const int x = static_cast<int>(std::ceil(left));
    const int y = static_cast<int>(std::ceil(top));
    const int right = static_cast<int>(std::floor(left + page["clientWidth"].as<double>() / zoom));
    const int bottom = static_cast<int>(std::floor(top + page["clientHeight"].as<double>() / zoom));
    return {x, y, right - x, bottom - y};
}

// The one window of its kind, in front of the other; the page's script
// shrinks it, where it stands, on a screen too small for it.
void HtmlForm1::openWindow(const design::Window& window, design::Point place)
{
    auto found = openWindows.find(&window);
    if (found == openWindows.end()) {
        val open = dom::append(root, "div", window.name, "window picture-window");
        dom::place(open, {place.x, place.y, window.clientSize.width, window.clientSize.height});
        dom::setAttribute(open, "role", ariaRole(window.role));
        dom::setAttribute(open, "aria-label", window.caption);
        dom::setAttribute(open, "aria-description", window.spokenDescription);
        val picture = root.call<val>("querySelector", "[data-picture-of=\"" + std::string(window.name) + "\"]")
                          .call<val>("cloneNode");
        dom::setVisible(picture, true);
        open.call<void>("append", picture);
        emscripten_set_click_callback(dom::selectorOf(window.name).c_str(), &windowTargets.at(&window), false,
                                      onWindowClick);
        found = openWindows.emplace(&window, open).first;
    }
    root.call<void>("append", found->second);
}

void HtmlForm1::moveWindow(const design::Window& window, design::Point place)
{
    const auto found = openWindows.find(&window);
    if (found != openWindows.end())
        dom::place(found->second, {place.x, place.y, window.clientSize.width, window.clientSize.height});
}

void HtmlForm1::closeWindow(const design::Window& window)
{
    const auto found = openWindows.find(&window);
    if (found == openWindows.end())
        return;
    emscripten_set_click_callback(dom::selectorOf(window.name).c_str(), nullptr, false, nullptr);
    dom::remove(found->second);
    openWindows.erase(found);
}

// A page cannot close its tab: the game's windows go, and the page says so.
void HtmlForm1::quit()
{
    dom::setVisible(root, false);
    ended();
}
