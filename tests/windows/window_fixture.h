// The real main window with scripted chance, shown on the offscreen platform,
// and the player's hand: pointer moves and presses sent through the window.
#pragma once

#include "form1.h"
#include "game_fixture.h"
#include "same_pixels.h"

#include <QLabel>
#include <QtTest>

struct WindowFixture {
    QStringList log;
    ScriptedRandom random{log};
    Form1 form{random};

    WindowFixture();

    template <class Control = QWidget>
    Control* control(const QString& name) const
    {
        auto* found = form.findChild<Control*>(name);
        if (!found)
            throw std::logic_error(("no control named " + name).toStdString());
        return found;
    }
    QLabel* tile(int i) const { return control<QLabel>(QString("box(%1)").arg(i)); }

    // Plays a game dealt as the given board, clicking Play.
    void play(const char* board);
    // Wins a game and clicks About, so both picture windows are up.
    void openPictureWindows();
    // The open top-level window of that object name.
    static QWidget* window(const QString& name);

    // The pointer arrives over the given point of a control, with no button held.
    void moveOver(QWidget* control, QPoint at = {20, 20});
    void click(QWidget* control, Qt::MouseButton button, QPoint at = {20, 20});

    // What the tiles show, as "123/231/312", with 0 for an empty tile.
    QString boardShown() const;
    // The names of the visible bars.
    QStringList visibleBars() const;
    // Delivers one tick of the running Timer1, as a second passing would.
    void tick();
};
