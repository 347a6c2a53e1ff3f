// Each operation on a control of the design becomes the element operation that
// the modelled screen carries out; one on the wrong kind of control is a fault.
#include "modelled_controls.h"

namespace {

// Every kind other than a row bar comes out as a column, so callers check with isBar first.
Mode modeOf(const design::Control& bar)
{
    return bar.kind == design::Kind::rowBar ? Mode::row : Mode::column;
}

}

// Adds the fault to the model's list and returns, so the caller decides whether the operation
// still goes ahead.
void ModelledControls::fault(const std::string& what)
{
    model.faults.push_back(what);
}

// Asks for an index as well as the kind, because callers dereference the index once this returns
// true. A refusal records its own fault, so callers add none.
bool ModelledControls::is(const design::Control& control, design::Kind kind, const char* operation)
{
    if (control.kind == kind && control.index)
        return true;
    fault(std::string(operation) + " on " + design::objectName(control));
    return false;
}

bool ModelledControls::isBar(const design::Control& control, const char* operation)
{
    if (control.kind == design::Kind::rowBar || control.kind == design::Kind::columnBar)
        return true;
    fault(std::string(operation) + " on " + design::objectName(control) + ", which is no bar");
    return false;
}

void ModelledControls::showPicture(const design::Control& tile, const design::Control& holder)
{
    // The tile is checked first and a wrong one ends the test, so a call with both controls wrong
    // records one fault, not two.
    if (is(tile, design::Kind::tile, "show a picture") && is(holder, design::Kind::pictureHolder, "copy a picture"))
        model.showTilePicture(*tile.index, *holder.index);
}

void ModelledControls::clearPicture(const design::Control& tile)
{
    if (is(tile, design::Kind::tile, "clear a picture"))
        model.clearTile(*tile.index);
}

void ModelledControls::setVisible(const design::Control& control, bool visible)
{
    if (!isBar(control, visible ? "show" : "hide"))
        return;
    if (visible)
        model.showBar(modeOf(control), *control.index);
    else
        model.hideBar(modeOf(control), *control.index);
}

void ModelledControls::setText(const design::Control& control, const std::string& text)
{
    // Labels are told apart by address, so the caller must pass the design's own object; an equal
    // copy would count as a fault.
    if (&control == &design::form1::statuslbl)
        model.setStatusText(text);
    else if (&control == &design::form1::timelbl)
        model.setTimeText(text);
    else
        fault("a text written into " + design::objectName(control));
}

void ModelledControls::setSpokenDescription(const design::Control& control, const std::string& words)
{
    // When the model does not admit the operation, the words stored before stay as they were.
    if (!model.admit("a spoken description"))
        return;
    if (control.kind == design::Kind::tile && control.index)
        tileSpoken[static_cast<std::size_t>(*control.index)] = words;
    else if (&control == &design::form1::Picture1)
        boardSpoken = words;
    else
        fault("a spoken description given to " + design::objectName(control));
}

// Only the selection's blue fills a bar.
void ModelledControls::fill(const design::Control& shape, design::Colour colour)
{
    if (!isBar(shape, "fill"))
        return;
    // A wrong colour is recorded, but the bar is still filled in the model.
    if (colour != design::selectionBar)
        fault("a bar filled with " + std::to_string(colour));
    model.fillBar(modeOf(shape), *shape.index);
}

// A picture window opens, and moves, wholly on the screen, or no click could reach all of it.
void ModelledControls::checkOnScreen(const design::Window& window, design::Point place)
{
    const design::Size size = window.clientSize;
    // A window may touch the screen's edges: on a screen from x 0 and 800 wide, one 300 wide fits
    // at x 500, since 800 is not past 800, and faults at 501.
    if (place.x < screen.x || place.y < screen.y || place.x + size.width > screen.x + screen.width
        || place.y + size.height > screen.y + screen.height)
        fault(std::string(window.name) + " placed off the screen");
}

void ModelledControls::openWindow(const design::Window& window, design::Point place)
{
    // A bad place adds a fault without stopping the window from opening.
    checkOnScreen(window, place);
    if (&window == &design::Form2)
        model.openWinWindow();
    else if (&window == &design::frmAbout)
        model.openAboutWindow();
    else
        fault("opened " + std::string(window.name) + ", which is no picture window");
}

void ModelledControls::moveWindow(const design::Window& window, design::Point place)
{
    // Only the place is checked; the model is not told of the move.
    checkOnScreen(window, place);
}

void ModelledControls::closeWindow(const design::Window& window)
{
    model.closeWindow(&window == &design::Form2);
}

// The tick runs from the first delay asked for until it is stopped; a delay
// past the timer's interval would make the clock lag.
void ModelledControls::scheduleTick(std::chrono::milliseconds delay)
{
    // Zero is refused while the full interval is allowed. A delay out of range is still stored and
    // starts the tick.
    if (delay <= std::chrono::milliseconds(0) || delay > std::chrono::milliseconds(design::tickTimer.interval))
        fault("a tick asked for in " + std::to_string(delay.count()) + " ms");
    // Each call replaces the delay kept from the call before.
    tickDelay = delay;
    model.startTick();
}

void ModelledControls::stopTick()
{
    model.stopTick();
}

void ModelledControls::quit()
{
    model.endProgram();
}
