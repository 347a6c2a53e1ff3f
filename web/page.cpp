// Each control of the design becomes one element, placed and stacked as the
// design says (a control listed earlier stands in front); the elements that
// take the focus are then put in the design's focus order. Tiles report the
// pointer moving over them and every button that goes down over them.
#include "page.h"

#include "dom.h"

#include <emscripten/bind.h>

#include <cctype>
#include <string_view>

namespace {

using design::Kind;
using emscripten::val;

const char* tagOf(Kind kind)
{
    switch (kind) {
    case Kind::button:
        return "button";
    case Kind::tilePicture:
        return "img";
    default:
        return "div";
    }
}

const char* classesOf(const design::Control& control)
{
    switch (control.kind) {
    case Kind::label:
        return control.frame == design::Frame::single ? "label single" : "label";
    case Kind::button:
        return "button";
    case Kind::rectangleShape:
    case Kind::rowBar:
    case Kind::columnBar:
        return "shape";
    case Kind::circleShape:
        return "shape circle";
    case Kind::boardFrame:
        return "board sunken";
    case Kind::tile:
        return "tile sunken";
    case Kind::tilePicture:
        return "picture";
    }
    return "";
}

// The text with the letter after its "&" underlined, as the access key's mark.
void showCaption(val element, std::string_view text)
{
    const std::size_t mark = text.find('&');
    if (mark == std::string_view::npos || mark + 1 >= text.size()) {
        dom::setText(element, text);
        return;
    }
    element.call<void>("append", std::string(text.substr(0, mark)));
    dom::setText(dom::append(element, "u"), text.substr(mark + 1, 1));
    element.call<void>("append", std::string(text.substr(mark + 2)));
}

void setFont(val element, const design::Font& font)
{
    dom::setStyle(element, "font-size", dom::px(font.pixelSize));
    dom::setStyle(element, "font-weight", font.bold ? "bold" : "normal");
}

// The platform's colours that the design's controls keep, for the page's style sheet.
void setLookColours(val element)
{
    dom::setStyle(element, "--face", dom::colour(design::look.face));
    dom::setStyle(element, "--light", dom::colour(design::look.light));
    dom::setStyle(element, "--midlight", dom::colour(design::look.midlight));
    dom::setStyle(element, "--dark", dom::colour(design::look.dark));
    dom::setStyle(element, "--shadow", dom::colour(design::look.shadow));
    dom::setStyle(element, "--window-text", dom::colour(design::look.windowText));
}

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

Page::Page(val container, std::function<void()> ended)
    : clock(design::tickInterval), ended(std::move(ended)), game(*this, random)
{
    const design::Window& window = design::Form1;
    root = dom::append(container, "div", {}, "windows");
    setLookColours(root);
    dom::setSize(root, window.clientSize);
    form = dom::append(root, "div", window.name, "window");
    dom::setSize(form, window.clientSize);
    setFont(form, window.font);
    dom::setAttribute(form, "aria-label", window.caption);
    val background = dom::append(form, "img", {}, "background");
    dom::setAttribute(background, "alt", "");
    dom::setAttribute(background, "elementtiming", "background");
    dom::showPicture(background, window.background);

    // The board's controls stand inside the frame, which is built first.
    const std::size_t count = window.controls.size();
    for (design::Parent parent : {design::Parent::window, design::Parent::board})
        for (std::size_t n = 0; n < count; ++n)
            if (window.controls[n].parent == parent)
                build(window.controls[n], static_cast<int>(count - n));
    // The picture windows' pictures come with the page, so that opening one asks for nothing.
    for (const design::Window* pictureWindow : {&design::Form2, &design::frmAbout}) {
        val picture = dom::append(root, "img");
        dom::setVisible(picture, false);
        dom::showPicture(picture, pictureWindow->background);
    }
    element("statuslbl").set("role", std::string("status"));
    element("timelbl").set("role", std::string("timer"));
    setFocusOrder();

    for (int i = 1; i <= Board::places; ++i) {
        tiles[static_cast<std::size_t>(i)] = {this, i};
        listen(design::objectName("box", i), i);
    }
    emscripten_set_visibilitychange_callback(this, false, onVisibilityChange);
    game.load();
}

Page::~Page()
{
    stopTick();
    emscripten_set_visibilitychange_callback(nullptr, false, nullptr);
    for (const std::string& id : listenedTo) {
        const std::string selector = dom::selectorOf(id);
        emscripten_set_mousemove_callback(selector.c_str(), nullptr, false, nullptr);
        emscripten_set_mousedown_callback(selector.c_str(), nullptr, false, nullptr);
        emscripten_set_click_callback(selector.c_str(), nullptr, false, nullptr);
    }
    dom::remove(root);
}

void Page::build(const design::Control& control, int depth)
{
    const val parent = control.parent == design::Parent::board ? inside : form;
    const std::string id = design::objectName(control);
    val made = dom::append(parent, tagOf(control.kind), id, classesOf(control));
    dom::place(made, control.rect);
    dom::setStyle(made, "z-index", std::to_string(depth));
    if (control.sizesToText) {
        dom::setStyle(made, "min-width", dom::px(control.rect.width));
        dom::setStyle(made, "min-height", dom::px(control.rect.height));
        dom::setStyle(made, "width", "max-content");
        dom::setStyle(made, "height", "auto");
    }
    if (control.font)
        setFont(made, *control.font);
    if (control.colours.text)
        dom::setStyle(made, "color", dom::colour(*control.colours.text));
    if (control.colours.background)
        dom::setStyle(made, "background-color", dom::colour(*control.colours.background));
    if (control.colours.fill)
        dom::setStyle(made, "background-color", dom::colour(*control.colours.fill));
    if (control.align == design::Align::centre)
        dom::setStyle(made, "justify-content", "center");
    dom::setVisible(made, control.visible);
    if (!control.toolTip.empty())
        dom::setAttribute(made, "title", control.toolTip);
    if (!control.spokenName.empty())
        dom::setAttribute(made, control.kind == Kind::tilePicture ? "alt" : "aria-label", control.spokenName);
    if (!control.picture.empty())
        dom::showPicture(made, control.picture);
    if (!control.text.empty())
        showCaption(made, control.text);
    if (const char key = design::accessKey(control))
        dom::setAttribute(made, "accesskey", std::string(1, static_cast<char>(std::tolower(static_cast<unsigned char>(key)))));

    switch (control.kind) {
    case Kind::button: {
        dom::setAttribute(made, "type", "button");
        const int n = control.name.back() - '0';
        commands[static_cast<std::size_t>(n - 1)] = {this, n};
        listen(id, n);
        break;
    }
    case Kind::boardFrame: {
        dom::setAttribute(made, "tabindex", "0");
        dom::setAttribute(made, "role", "group");
        const int border = design::board.frameBorder;
        inside = dom::append(made, "div", {}, "inside");
        dom::place(inside, {border, border, control.rect.width - 2 * border, control.rect.height - 2 * border});
        break;
    }
    case Kind::tile: {
        dom::setAttribute(made, "tabindex", "0");
        dom::setAttribute(made, "role", "img");
        dom::setAttribute(made, "aria-label", design::tileSpokenName(*control.index));
        dom::setAttribute(made, "aria-description", design::board.emptyTile);
        val picture = dom::append(made, "img");
        const int inset = design::board.tilePictureInset;
        dom::place(picture, {inset, inset, design::board.tilePictureSize, design::board.tilePictureSize});
        dom::setAttribute(picture, "alt", "");
        dom::setVisible(picture, false);
        break;
    }
    default:
        break;
    }
}

// Moving each focusable element to the end of its parent, in order, makes the
// document's order the focus order; the stacking stays the design's. The first
// has the focus as the window opens.
void Page::setFocusOrder()
{
    for (const design::ControlRef& ref : design::form1FocusOrder) {
        val focusable = element(ref.name, ref.index);
        focusable["parentElement"].call<void>("append", focusable);
    }
    const design::ControlRef& first = design::form1FocusOrder[0];
    element(first.name, first.index).call<void>("focus");
}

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

void Page::showTilePicture(int i, int k)
{
    const val gambar = element("gambar", k);
    const val box = element("box", i);
    val picture = box["firstElementChild"];
    picture.set("srcset", gambar["srcset"]);
    picture.set("src", gambar["src"]);
    dom::setVisible(picture, true);
    box.call<void>("setAttribute", std::string("aria-description"), gambar["alt"]);
}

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

void Page::setBarStyle(Mode kind, int line)
{
    dom::setStyle(element(barName(kind, line)), "background-color", dom::colour(design::selectionBar));
}

void Page::setStatusText(const std::string& text)
{
    dom::setText(element("statuslbl"), text);
}

void Page::setTimeText(const std::string& text)
{
    dom::setText(element("timelbl"), text);
}

void Page::startTick()
{
    stopTick();
    clock.start(emscripten_performance_now());
    scheduleTick();
}

void Page::stopTick()
{
    if (!tickTimer.isNull())
        val::global("clearTimeout")(tickTimer);
    tickTimer = val::null();
}

void Page::scheduleTick()
{
    tickTimer = val::global("setTimeout")(val::module_property("onTick"), clock.untilNext(emscripten_performance_now()),
                                          reinterpret_cast<std::uintptr_t>(this));
}

// Every second that passed is delivered to the tick handler, however late the
// timer came: a hidden tab's timers run seldom.
void Page::deliverTicks()
{
    for (std::int64_t due = clock.take(emscripten_performance_now()); due > 0; --due)
        game.tick();
}

void Page::onTick(std::uintptr_t page)
{
    auto* self = reinterpret_cast<Page*>(page);
    self->tickTimer = val::null();
    self->deliverTicks();
    self->scheduleTick();
}

EMSCRIPTEN_BINDINGS(page)
{
    emscripten::function("onTick", &Page::onTick);
}

EM_BOOL Page::onVisibilityChange(int, const EmscriptenVisibilityChangeEvent* event, void* page)
{
    auto* self = static_cast<Page*>(page);
    if (!event->hidden && !self->tickTimer.isNull()) {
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
    Target& target = &open == &winWindow ? winTarget : aboutTarget;
    if (open.isNull()) {
        open = dom::append(root, "div", window.name, "window picture-window");
        const design::Size main = design::Form1.clientSize;
        const design::Size size = window.clientSize;
        dom::place(open, {(main.width - size.width) / 2, (main.height - size.height) / 2, size.width, size.height});
        dom::setAttribute(open, "role", "dialog");
        dom::setAttribute(open, "aria-label", window.caption);
        dom::setAttribute(open, "aria-description", pictureWords);
        val picture = dom::append(open, "img");
        dom::setAttribute(picture, "alt", "");
        dom::showPicture(picture, window.background);
        emscripten_set_click_callback(dom::selectorOf(window.name).c_str(), &target, false, onWindowClick);
    }
    root.call<void>("append", open);
}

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
    page->close(window == &page->winTarget ? page->winWindow : page->aboutWindow);
    return EM_TRUE;
}

// A page cannot close its tab: the game's windows go, and the page says so.
void Page::endProgram()
{
    stopTick();
    close(winWindow);
    close(aboutWindow);
    dom::setVisible(root, false);
    ended();
}
