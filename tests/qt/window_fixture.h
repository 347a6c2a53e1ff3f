// The real main window with scripted chance, shown on the offscreen platform,
// and the player's hand: pointer moves and presses sent through the window.
#pragma once

#include "designed_look.h"
#include "form1.h"
#include "from_design.h"
#include "game_fixture.h"
#include "same_pixels.h"

#include <QLabel>
#include <QMap>
#include <QTimer>
#include <QtTest>

// The object name of the main window's control of that name and index; a
// name the design lacks finds no control, and control() below throws.
inline QString nameOf(std::string_view name, std::optional<int> index = {})
{
    return QString::fromStdString(design::objectName(name, index));
}

// The control of that object name in the window; a test that names a missing
// control is wrong, so it throws.
template <class Control = QWidget>
Control* control(const QWidget& window, const QString& name)
{
    auto* found = window.findChild<Control*>(name);
    if (!found)
        throw std::logic_error(("no control named " + name).toStdString());
    return found;
}

// A click of the button at the given point of a control, sent through its
// window as the window system would, after the pointer has moved there.
void clickIn(QWidget& window, QWidget* control, Qt::MouseButton button, QPoint at = {20, 20});
// A left click on a picture window, anywhere on it.
void clickWindow(QWidget* window);
// A left click that waits in the queue, as input does while the program is busy.
void queueClick(QWidget* widget, QPoint at = {20, 20});
// A second passes and the running tick timer wakes, as it would then.
void tickOnce(QTimer* timer, FakeTime& time);

// The top-level windows of that object name that are still alive, shown or closing.
QList<QWidget*> windowsNamed(const QString& name);
// The shown top-level window of that object name, if there is one.
QWidget* openWindow(const QString& name);
// The picture windows alive, open or not, counted by name.
QMap<QString, int> livePictureWindows();
// Deletes the windows that have closed, as the event loop does on its next round.
void flushDeletes();

// While alive, drops the notice the offscreen platform gives at every opening
// of a picture window, that it cannot raise it; other messages pass on.
class RaiseNoticesDropped {
public:
    RaiseNoticesDropped();
    ~RaiseNoticesDropped();
    RaiseNoticesDropped(const RaiseNoticesDropped&) = delete;
    RaiseNoticesDropped& operator=(const RaiseNoticesDropped&) = delete;
};

// Sets the application up as the program does at its start, before any window is built.
struct ApplicationSetUp {
    ApplicationSetUp() { keepDesignedLook(); }
};

struct WindowFixture {
    ApplicationSetUp setUp;
    QStringList log;
    ScriptedRandom random{log};
    FakeTime time;
    Form1 form{random, time};

    WindowFixture();

    template <class Control = QWidget>
    Control* control(const QString& name) const
    {
        return ::control<Control>(form, name);
    }
    QLabel* tile(int i) const { return control<QLabel>(nameOf("box", i)); }

    // Plays a game dealt as the given board, clicking Play.
    void play(std::string_view board);
    // Wins a game and clicks About, so both picture windows are up.
    void openPictureWindows();

    // The pointer arrives over the given point of a control, with no button held.
    void moveOver(QWidget* control, QPoint at = {20, 20});
    void click(QWidget* control, Qt::MouseButton button, QPoint at = {20, 20}) { clickIn(form, control, button, at); }

    // What the tiles show, as "123/231/312", with 0 for an empty tile.
    QString boardShown() const;
    // The names of the visible bars.
    QStringList visibleBars() const;
    // A second passes and the running Timer1 wakes.
    void tick();
};
