// Helpers shared by the window tests.
#include "window_fixture.h"

#include "picture_window.h"
#include "shape.h"

#include <QPushButton>
#include <QTimer>

// The default point (20, 20) of a control placed at (100, 40) becomes (120, 60) in the window. The
// events go to the window's handle, so Qt itself finds the widget under the pointer. The handle
// exists only once the window has been shown.
void clickIn(QWidget& window, QWidget* control, Qt::MouseButton button, QPoint at)
{
    const QPoint inWindow = control->mapTo(&window, at);
    QTest::mouseMove(window.windowHandle(), inWindow);
    QTest::mouseClick(window.windowHandle(), button, Qt::NoModifier, inWindow);
}

void clickWindow(QWidget* window)
{
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
}

// Posts straight to the widget, past the window's own search for what lies under the point. Qt
// owns the posted events and delivers them in this order, press then release. The release carries
// no held button, since that state is the one after the event.
void queueClick(QWidget* widget, QPoint at)
{
    const QPointF local(at);
    const QPointF global = widget->mapToGlobal(local);
    QCoreApplication::postEvent(widget, new QMouseEvent(QEvent::MouseButtonPress, local, global, Qt::LeftButton,
                                                        Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(widget, new QMouseEvent(QEvent::MouseButtonRelease, local, global, Qt::LeftButton,
                                                        Qt::NoButton, Qt::NoModifier));
}

void tickOnce(QTimer* timer, FakeTime& time)
{
    // The clock moves before the event is sent, because sendEvent runs the timer's handler at once
    // and the handler must find the new second.
    time.advance(std::chrono::seconds(1));
    QTimerEvent event(timer->timerId());
    QCoreApplication::sendEvent(timer, &event);
}

QList<QWidget*> windowsNamed(const QString& name)
{
    QList<QWidget*> found;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == name)
            found << window;
    return found;
}

QWidget* openWindow(const QString& name)
{
    for (QWidget* window : windowsNamed(name))
        if (window->isVisible())
            return window;
    return nullptr;
}

// Goes through every widget, not just visible windows, so a closed window still waiting for
// deletion counts. A name with no live window has no entry.
QMap<QString, int> livePictureWindows()
{
    QMap<QString, int> live;
    for (QWidget* widget : QApplication::allWidgets())
        if (dynamic_cast<PictureWindow*>(widget))
            ++live[widget->objectName()];
    return live;
}

void flushDeletes()
{
    // Deferred deletes have to be asked for by type here, as processEvents called from a test
    // function leaves them queued.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

namespace {

// Holds a single earlier handler, so only one RaiseNoticesDropped may live at a time.
QtMessageHandler passOn = nullptr;

void dropRaiseNotices(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message != "This plugin does not support raise()")
        passOn(type, context, message);
}

}

RaiseNoticesDropped::RaiseNoticesDropped()
{
    passOn = qInstallMessageHandler(dropRaiseNotices);
}

RaiseNoticesDropped::~RaiseNoticesDropped()
{
    qInstallMessageHandler(passOn);
}

WindowFixture::WindowFixture()
{
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        throw std::runtime_error("the main window was never exposed");
}

void WindowFixture::play(std::string_view board)
{
    // The draws must be in place before the click, which runs the button's handler before it
    // returns.
    random.draws = drawsToDeal(boardFrom(board));
    control<QPushButton>(nameOf("Command1"))->click();
}

void WindowFixture::openPictureWindows()
{
    // The left click turns row 1 from 231 into 123, so every column then holds one picture and the
    // game is won.
    play("231/123/123");
    click(tile(1), Qt::LeftButton);
    control<QPushButton>(nameOf("Command2"))->click();
}

void WindowFixture::moveOver(QWidget* control, QPoint at)
{
    QTest::mouseMove(form.windowHandle(), control->mapTo(&form, at));
}

QString WindowFixture::boardShown() const
{
    QString text;
    for (int i = 1; i <= Board::places; ++i) {
        const QImage shown = tile(i)->pixmap().toImage();
        int picture = 0;
        // Compares pixels with each source picture. A tile without a pixmap, or with one that
        // matches none, stays 0.
        for (int k = 1; k <= Board::pictures; ++k)
            if (!shown.isNull() && samePixels(shown, control<QLabel>(nameOf("gambar", k))->pixmap().toImage()))
                picture = k;
        text += QString::number(picture);
        if (i % Board::lines == 0 && i < Board::places)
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
    // Sorted, so a test can compare the list whatever order the bars were created in.
    names.sort();
    return names;
}

void WindowFixture::tick()
{
    auto* timer = control<QTimer>("Timer1");
    // On a stopped timer this fails the test and leaves tick() before any time passes.
    QVERIFY(timer->isActive());
    tickOnce(timer, time);
}
