// Each element operation changes the modelled screen as the real control would.
#include "screen_model.h"

bool ScreenModel::admit(const std::string& operation)
{
    // Counted before the check for the end, so a refused operation counts too. The soak compares
    // this count before and after an event, which catches an operation that leaves the screen
    // looking the same.
    ++operations;
    if (screen.ended) {
        faults.push_back(operation + " after the program ended");
        return false;
    }
    return true;
}

bool ScreenModel::tileInRange(const std::string& operation, int i)
{
    // Place 0 of the tile array is unused, so 0 is refused like 10.
    if (1 <= i && i <= 9)
        return true;
    faults.push_back(operation + ": no tile " + std::to_string(i));
    return false;
}

bool ScreenModel::barInRange(const std::string& operation, Mode kind, int line)
{
    // The kind is checked as well as the line because both index the bar arrays: a kind other than
    // row or column must be stopped here, before shown or blue is reached.
    if ((kind == Mode::row || kind == Mode::column) && 1 <= line && line <= 3)
        return true;
    faults.push_back(operation + ": no bar of kind " + std::to_string(static_cast<int>(kind)) + " on line "
                     + std::to_string(line));
    return false;
}

void ScreenModel::showTilePicture(int i, int k)
{
    const std::string operation = "show tile picture " + std::to_string(k) + " on tile " + std::to_string(i);
    // The order matters: admit runs first, so an operation after the end notes one fault and its
    // tile number is not looked at.
    if (!admit(operation) || !tileInRange(operation, i))
        return;
    // Picture 0 is refused too, since a tile is emptied only through clearTile.
    if (k < 1 || k > 3) {
        faults.push_back(operation + ": no tile picture " + std::to_string(k));
        return;
    }
    screen.tile[static_cast<std::size_t>(i)] = k;
}

void ScreenModel::clearTile(int i)
{
    const std::string operation = "clear tile " + std::to_string(i);
    if (admit(operation) && tileInRange(operation, i))
        screen.tile[static_cast<std::size_t>(i)] = 0;
}

void ScreenModel::showBar(Mode kind, int line)
{
    if (admit("show bar") && barInRange("show bar", kind, line))
        screen.shown(kind, line) = true;
}

void ScreenModel::hideBar(Mode kind, int line)
{
    if (admit("hide bar") && barInRange("hide bar", kind, line))
        screen.shown(kind, line) = false;
}

void ScreenModel::fillBar(Mode kind, int line)
{
    // Filling is independent of showing: a hidden bar can be filled and stays hidden.
    if (admit("fill bar") && barInRange("fill bar", kind, line))
        screen.blue(kind, line) = true;
}

void ScreenModel::setStatusText(const std::string& text)
{
    if (admit("set status text"))
        screen.status = text;
}

void ScreenModel::setTimeText(const std::string& text)
{
    if (admit("set time text"))
        screen.time = text;
}

void ScreenModel::startTick()
{
    if (admit("start tick"))
        screen.ticking = true;
}

void ScreenModel::stopTick()
{
    if (admit("stop tick"))
        screen.ticking = false;
}

void ScreenModel::openWinWindow()
{
    if (admit("open win window"))
        screen.winWindowOpen = true;
}

void ScreenModel::openAboutWindow()
{
    if (admit("open About window"))
        screen.aboutWindowOpen = true;
}

void ScreenModel::closeWindow(bool winWindow)
{
    // The conditional yields a reference to one of the two flags, so the assignment clears that
    // flag itself.
    if (admit(winWindow ? "close win window" : "close About window"))
        (winWindow ? screen.winWindowOpen : screen.aboutWindowOpen) = false;
}

// Every window closes and nothing more may happen; the tick ends with the program.
void ScreenModel::endProgram()
{
    if (!admit("end program"))
        return;
    screen.winWindowOpen = false;
    screen.aboutWindowOpen = false;
    screen.ticking = false;
    // Set last, after admit has passed; from here admit refuses everything, a second end included.
    screen.ended = true;
}
