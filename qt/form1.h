// The main window on Qt Widgets: it builds its controls from the design,
// carries out the controller's plain operations on them and delivers their
// events to the controller, which owns the game.
#pragma once

#include "controller.h"
#include "controls.h"
#include "picture_window.h"
#include "random_source.h"
#include "steady_time.h"

#include <QHash>
#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <QWidget>

class Form1 final : public QWidget, private Controls {
    Q_OBJECT

public:
    // The game draws its chance from the given source and counts its time from
    // the given one; both must outlive the window.
    Form1(RandomSource& random, SteadyTime& time);
    ~Form1() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void findControls();
    void deliverEvents();
    void confineBarsToMargins();
    void setFocusOrder();
    void centreOnScreen();

    template <class Widget = QWidget>
    Widget* widget(const design::Control& control) const;

    void showPicture(const design::Control& tile, const design::Control& holder) override;
    void clearPicture(const design::Control& tile) override;
    void setVisible(const design::Control& control, bool visible) override;
    void setText(const design::Control& control, const std::string& text) override;
    void setSpokenDescription(const design::Control& control, const std::string& words) override;
    void fill(const design::Control& shape, design::Colour colour) override;
    design::Rect mainWindowFrame() const override;
    design::Rect screenArea() const override;
    void openWindow(const design::Window& window, design::Point place) override;
    void moveWindow(const design::Window& window, design::Point place) override;
    void closeWindow(const design::Window& window) override;
    void scheduleTick(std::chrono::milliseconds delay) override;
    void stopTick() override;
    void quit() override;

    // Each of the design's controls and the widget built for it, both ways.
    QHash<const design::Control*, QWidget*> widgets;
    QHash<const QObject*, const design::Control*> designs;
    QTimer Timer1{this};
    QPixmap background;
    // The picture windows that have opened, by their design; closed ones are gone.
    QHash<const design::Window*, QPointer<PictureWindow>> pictureWindows;

    Controller controller;
};
