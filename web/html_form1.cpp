// The page is written with the main window's elements, built from the design
// (generators/windows_markup.cpp); the form finds them by their ids. Tiles report the
// pointer moving over them and every button that goes down over them, the
// command buttons their clicks.
#include "html_form1.h"

#include "aria.h"
#include "css.h"
#include "dom.h"
#include "windows_root.h"

#include <emscripten/emscripten.h>

#include <cmath>
#include <cstddef>

// The script half of the form's listening and of its timer (events.js).
extern "C" {
void listen_to_tile(const char* id, std::size_t idLength, void* target);
void listen_to_clicks(const char* id, std::size_t idLength, void* target);
void listen_to_page(void* form);
void stop_listening_to_page(void* form);
double schedule_tick(void* form, double delay);
void cancel_tick(double timer);
}

namespace {

// Buttons beyond the three that the game knows, such as back and forward, do nothing.
std::optional<Button> buttonOf(int domButton)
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

HtmlForm1::HtmlForm1(RandomSource& random, SteadyTime& time, std::function<void()> ended)
    : ended(std::move(ended)), controller(*this, random, time)
{
    targets.reserve(design::Form1.controls.size());
    for (const design::Control& control : design::Form1.controls)
        listen(control);
    for (const design::Window* window : design::pictureWindows)
        windowTargets.emplace(window, Target{.form = this, .window = window});
    dom::focus(design::objectName(*design::inFocusOrder(design::Form1).front()));
    listen_to_page(this);
    controller.start();
}

// The windows' elements go with their root, and their listeners with them.
HtmlForm1::~HtmlForm1()
{
    stopTick();
    stop_listening_to_page(this);
    dom::remove(windowsRoot);
}

void HtmlForm1::listen(const design::Control& control)
{
    if (control.kind != design::Kind::tile && control.kind != design::Kind::button)
        return;
    Target& target = targets.emplace_back(Target{.form = this, .control = &control});
    const std::string id = design::objectName(control);
    if (control.kind == design::Kind::tile)
        listen_to_tile(id.data(), id.size(), &target);
    else
        listen_to_clicks(id.data(), id.size(), &target);
}

void HtmlForm1::onPointerMove(void* target)
{
    const auto* tile = static_cast<Target*>(target);
    tile->form->controller.pointerOver(*tile->control);
}

void HtmlForm1::onButtonPress(void* target, int domButton)
{
    const auto* tile = static_cast<Target*>(target);
    if (const std::optional<Button> button = buttonOf(domButton))
        tile->form->controller.press(*tile->control, *button);
}

// A command button's click, or a picture window's.
void HtmlForm1::onClick(void* target)
{
    const auto* clicked = static_cast<Target*>(target);
    if (clicked->control)
        clicked->form->controller.click(*clicked->control);
    else
        clicked->form->controller.click(*clicked->window);
}

void HtmlForm1::showPicture(const design::Control& tile, const design::Control& holder)
{
    dom::showPictureOf(design::objectName(tile), design::objectName(holder));
}

void HtmlForm1::clearPicture(const design::Control& tile)
{
    dom::hidePicture(design::objectName(tile));
}

void HtmlForm1::setVisible(const design::Control& control, bool visible)
{
    dom::setVisible(design::objectName(control), visible);
}

// The page marks the live readouts, so the browser announces their new texts.
void HtmlForm1::setText(const design::Control& control, const std::string& text)
{
    dom::setText(design::objectName(control), text);
}

void HtmlForm1::setSpokenDescription(const design::Control& control, const std::string& words)
{
    dom::setAttribute(design::objectName(control), "aria-description", words);
}

void HtmlForm1::fill(const design::Control& shape, design::Colour colour)
{
    dom::setStyle(design::objectName(shape), "background-color", css::colour(colour));
}

// A pending tick is replaced: the browser keeps one at a time.
void HtmlForm1::scheduleTick(std::chrono::milliseconds delay)
{
    stopTick();
    tickTimer = schedule_tick(this, static_cast<double>(delay.count()));
}

void HtmlForm1::stopTick()
{
    if (tickTimer)
        cancel_tick(*tickTimer);
    tickTimer.reset();
}

void HtmlForm1::onTick(void* form)
{
    auto* self = static_cast<HtmlForm1*>(form);
    self->tickTimer.reset();
    self->controller.tick();
}

// A hidden tab's timers run seldom: the clock catches up as soon as the tab shows again.
void HtmlForm1::onTabShown(void* form)
{
    auto* self = static_cast<HtmlForm1*>(form);
    if (self->tickTimer)
        self->controller.tick();
}

// The page's script, listening first, has zoomed the window to the new
// screen: the controller places the open picture windows on it again.
void HtmlForm1::onResize(void* form)
{
    static_cast<HtmlForm1*>(form)->controller.screenChanged();
}

// The entries events.js calls the handlers by.
extern "C" {
EMSCRIPTEN_KEEPALIVE void html_form1_pointer_over(void* target)
{
    HtmlForm1::onPointerMove(target);
}

EMSCRIPTEN_KEEPALIVE void html_form1_press(void* target, int domButton)
{
    HtmlForm1::onButtonPress(target, domButton);
}

EMSCRIPTEN_KEEPALIVE void html_form1_click(void* target)
{
    HtmlForm1::onClick(target);
}

EMSCRIPTEN_KEEPALIVE void html_form1_shown(void* form)
{
    HtmlForm1::onTabShown(form);
}

EMSCRIPTEN_KEEPALIVE void html_form1_resized(void* form)
{
    HtmlForm1::onResize(form);
}

EMSCRIPTEN_KEEPALIVE void html_form1_tick(void* form)
{
    HtmlForm1::onTick(form);
}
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
    const dom::Box box = dom::boxOf(windowsRoot);
    const dom::Size page = dom::viewport();
    const double zoom = box.width / design::Form1.clientSize.width;
    const double left = -box.left / zoom;
    const double top = -box.top / zoom;
    const int x = static_cast<int>(std::ceil(left));
    const int y = static_cast<int>(std::ceil(top));
    const int right = static_cast<int>(std::floor(left + page.width / zoom));
    const int bottom = static_cast<int>(std::floor(top + page.height / zoom));
    return {x, y, right - x, bottom - y};
}

// The one window of its kind, in front of the other; the page's script
// shrinks it, where it stands, on a screen too small for it.
void HtmlForm1::openWindow(const design::Window& window, design::Point place)
{
    if (openWindows.insert(&window).second) {
        dom::append(windowsRoot, "div", window.name, "window picture-window");
        dom::place(window.name, {place.x, place.y, window.clientSize.width, window.clientSize.height});
        dom::setAttribute(window.name, "role", ariaRole(window.role));
        dom::setAttribute(window.name, "aria-label", window.caption);
        dom::setAttribute(window.name, "aria-description", window.spokenDescription);
        dom::appendPictureOf(window.name);
        listen_to_clicks(window.name.data(), window.name.size(), &windowTargets.at(&window));
    }
    dom::bringToFront(window.name);
}

void HtmlForm1::moveWindow(const design::Window& window, design::Point place)
{
    if (openWindows.contains(&window))
        dom::place(window.name, {place.x, place.y, window.clientSize.width, window.clientSize.height});
}

// Its listener goes with its element.
void HtmlForm1::closeWindow(const design::Window& window)
{
    if (openWindows.erase(&window))
        dom::remove(window.name);
}

// A page cannot close its tab: the game's windows go, and the page says so.
void HtmlForm1::quit()
{
    dom::setVisible(windowsRoot, false);
    ended();
}
