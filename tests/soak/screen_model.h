// A fake of the element operations that keeps the screen they would show, so a
// soak checks what the player would see, and that notes every operation asked
// for out of range or after the program has ended.
#pragma once

#include "elements.h"
#include "screen.h"

#include <string>
#include <vector>

class ScreenModel : public Elements {
public:
    Screen screen;
    // Every operation carried out, to tell whether an event touched the screen at all.
    long long operations = 0;
    std::vector<std::string> faults;

    // Counts the operation; false, with a fault noted, when it comes after the program has ended.
    bool admit(const std::string& operation);

    void showTilePicture(int i, int k) override;
    void clearTile(int i) override;
    void showBar(Mode kind, int line) override;
    void hideBar(Mode kind, int line) override;
    void fillBar(Mode kind, int line) override;
    void setStatusText(const std::string& text) override;
    void setTimeText(const std::string& text) override;
    void startTick() override;
    void stopTick() override;
    void openWinWindow() override;
    void openAboutWindow() override;
    void endProgram() override;
    // The win window, or the About window, closes; closing one that is not open does nothing.
    void closeWindow(bool winWindow);

private:
    bool tileInRange(const std::string& operation, int i);
    bool barInRange(const std::string& operation, Mode kind, int line);
};
