// Helpers shared by the window tests.
#include "window_fixture.h"

#include "shape.h"

#include <QPushButton>
#include <QTimer>

// Drives the real form as a player would and reads the outcome back from pixels and visibility
// instead of game state. play() must set the scripted draws before it clicks Command1, because
// that click starts the deal. Lookups throw when a name is missing, so a renamed control stops the
// test at once.
WindowFixture::WindowFixture()
{
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        throw std::runtime_error("the main window was never exposed");
}

void WindowFixture::play(const char* board)
{
    random.draws = drawsToDeal(boardFrom(board));
    control<QPushButton>("Command1")->click();
}

void WindowFixture::openPictureWindows()
{
    // Shifting the top row one place right turns 231 into 123, so the single click below completes
    // three equal rows and wins.
    play("231/123/123");
    click(tile(1), Qt::LeftButton);
    control<QPushButton>("Command2")->click();
}

QWidget* WindowFixture::window(const QString& name)
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == name)
            return window;
    throw std::logic_error(("no window named " + name).toStdString());
}

void WindowFixture::moveOver(QWidget* control, QPoint at)
{
    QTest::mouseMove(form.windowHandle(), control->mapTo(&form, at));
}

void WindowFixture::click(QWidget* control, Qt::MouseButton button, QPoint at)
{
    // The events go to the form's native window, so the point must be in the form's coordinates,
    // not the control's.
    const QPoint inWindow = control->mapTo(&form, at);
    QTest::mouseMove(form.windowHandle(), inWindow);
    QTest::mouseClick(form.windowHandle(), button, Qt::NoModifier, inWindow);
}

QString WindowFixture::boardShown() const
{
    QString text;
    for (int i = 1; i <= 9; ++i) {
        const QImage shown = tile(i)->pixmap().toImage();
        // Stays 0 when the tile has no pixmap or matches none of the three pictures.
        int picture = 0;
        for (int k = 1; k <= 3; ++k)
            if (!shown.isNull() && samePixels(shown, control<QLabel>(QString("gambar(%1)").arg(k))->pixmap().toImage()))
                picture = k;
        text += QString::number(picture);
        if (i % 3 == 0 && i < 9)
            text += '/';
    }
    return text;
}

QStringList WindowFixture::visibleBars() const
{
    QStringList names;
    for (const Shape* bar : form.findChildren<Shape*>())
        if (bar->objectName().startsWith("blok") && bar->isVisible())
            names << bar->objectName();
    names.sort();
    return names;
}

void WindowFixture::tick()
{
    auto* timer = control<QTimer>("Timer1");
    QVERIFY(timer->isActive());
    // An event carrying the timer's own id makes it emit timeout immediately, without waiting for
    // the interval.
    QTimerEvent event(timer->timerId());
    QCoreApplication::sendEvent(timer, &event);
}
