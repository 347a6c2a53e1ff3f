// The main window's behaviour: the three commands, the tiles that report the
// pointer and the buttons, the two bars of each line, what screen readers hear
// of the board, the picture windows that close at a click, and the tick.
#include "controller.h"

#include <chrono>

namespace {

using design::Control;
using design::Form1;

const Control& tile(int i)
{
    return design::control(Form1, "box", i);
}

// The hidden picture box that holds tile picture k.
const Control& pictureHolder(int k)
{
    return design::control(Form1, "gambar", k);
}

// Each line has a row bar and a column bar; the mode says which one is the selection.
const Control& bar(Mode kind, int line)
{
    return design::control(Form1, kind == Mode::row ? "blokh" : "blokv", line);
}

const Control& boardFrame()
{
    return design::control(Form1, "Picture1");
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

// Command1 to Command3: Play, About and Get Out.
void Controller::click(const Control& control)
{
    if (control.name == "Command1")
        game.play();
    else if (control.name == "Command2")
        game.about();
    else if (control.name == "Command3")
        game.getOut();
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
    const Control& holder = pictureHolder(k);
    controls.showPicture(tile(i), holder);
    controls.setSpokenDescription(tile(i), std::string(holder.spokenName));
}

void Controller::clearTile(int i)
{
    controls.clearPicture(tile(i));
    controls.setSpokenDescription(tile(i), std::string(design::board.emptyTile));
}

// The game shows a bar as its selection changes: screen readers then hear,
// as the board's description, the line the game holds selected.
void Controller::showBar(Mode kind, int line)
{
    controls.setVisible(bar(kind, line), true);
    controls.setSpokenDescription(boardFrame(), design::selectedLineSpokenName(kind == Mode::row, line));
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
    controls.setText(design::control(Form1, "statuslbl"), text);
}

void Controller::setTimeText(const std::string& text)
{
    controls.setText(design::control(Form1, "timelbl"), text);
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
    controls.openWindow(design::Form2);
}

void Controller::openAboutWindow()
{
    controls.openWindow(design::frmAbout);
}

void Controller::endProgram()
{
    stopTick();
    controls.closeWindow(design::Form2);
    controls.closeWindow(design::frmAbout);
    controls.quit();
}
