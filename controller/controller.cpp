// The main window's behaviour: the three commands, the tiles that report the
// pointer and the buttons, the two bars of each line, what screen readers hear
// of the board, the picture windows that close at a click, and the tick.
#include "controller.h"

#include "window_place.h"

#include <chrono>

namespace {

using design::Control;
namespace form1 = design::form1;

// Each line has a row bar and a column bar; the mode says which one is the selection.
const Control& bar(Mode kind, int line)
{
    return kind == Mode::row ? form1::blokh(line) : form1::blokv(line);
}

bool isTile(const Control& control)
{
    return control.kind == design::Kind::tile;
}

}

Controller::Controller(Controls& controls, RandomSource& random, SteadyTime& time)
    : controls(controls), time(time), schedule(std::chrono::milliseconds(design::tickTimer.interval)),
      game(*this, random)
{
}

void Controller::start()
{
    game.load();
}

void Controller::pointerOver(const Control& control)
{
    if (isTile(control))
        game.pointerMove(*control.index);
}

void Controller::press(const Control& control, Button button)
{
    if (isTile(control))
        game.buttonPress(button);
}

// A command the design adds and this leaves out stops the build (-Werror=switch).
void Controller::click(const Control& control)
{
    if (!control.command)
        return;
    switch (*control.command) {
    case design::Command::play:
        game.play();
        return;
    case design::Command::about:
        game.about();
        return;
    case design::Command::getOut:
        game.getOut();
        return;
    }
}

void Controller::click(const design::Window& window)
{
    controls.closeWindow(window);
}

// Every tick that fell due since the last is delivered, however late the front
// end woke: the clock then shows the time played, not the wake-ups counted.
void Controller::tick()
{
    if (!ticking)
        return;
    for (std::int64_t due = schedule.take(time.now()); due > 0; --due)
        game.tick();
    scheduleNextTick();
}

void Controller::scheduleNextTick()
{
    controls.scheduleTick(schedule.untilNext(time.now()));
}

// A tile that shows a picture is heard by the picture's name.
void Controller::showTilePicture(int i, int k)
{
    const Control& holder = form1::gambar(k);
    controls.showPicture(form1::box(i), holder);
    controls.setSpokenDescription(form1::box(i), std::string(holder.spokenName));
}

void Controller::clearTile(int i)
{
    controls.clearPicture(form1::box(i));
    controls.setSpokenDescription(form1::box(i), std::string(design::board.emptyTile));
}

// The game shows a bar as its selection changes: screen readers then hear,
// as the board's description, the line the game holds selected.
void Controller::showBar(Mode kind, int line)
{
    controls.setVisible(bar(kind, line), true);
    controls.setSpokenDescription(form1::Picture1, design::selectedLineSpokenName(kind == Mode::row, line));
}

void Controller::hideBar(Mode kind, int line)
{
    controls.setVisible(bar(kind, line), false);
}

void Controller::fillBar(Mode kind, int line)
{
    const Control& selected = bar(kind, line);
    controls.fill(selected, *selected.colours.selectedFill);
}

void Controller::setStatusText(const std::string& text)
{
    controls.setText(form1::statuslbl, text);
}

void Controller::setTimeText(const std::string& text)
{
    controls.setText(form1::timelbl, text);
}

void Controller::startTick()
{
    ticking = true;
    schedule.start(time.now());
    scheduleNextTick();
}

void Controller::stopTick()
{
    ticking = false;
    controls.stopTick();
}

void Controller::openWinWindow()
{
    openPictureWindow(design::Form2);
}

void Controller::openAboutWindow()
{
    openPictureWindow(design::frmAbout);
}

void Controller::openPictureWindow(const design::Window& window)
{
    controls.openWindow(window, placeOf(window));
}

void Controller::screenChanged()
{
    for (const design::Window* window : design::pictureWindows)
        controls.moveWindow(*window, placeOf(*window));
}

design::Point Controller::placeOf(const design::Window& window) const
{
    return openingPlace(window, controls.mainWindowFrame(), controls.screenArea());
}

void Controller::endProgram()
{
    stopTick();
    controls.closeWindow(design::Form2);
    controls.closeWindow(design::frmAbout);
    controls.quit();
}
