// Which window system the game asks Qt for, from what the session offers.
#include "window_system.h"

#include <QtTest>

class WindowSystemTest : public QObject {
    Q_OBJECT

private slots:
    void platformsFollowTheSession_data();
    void platformsFollowTheSession();
};

void WindowSystemTest::platformsFollowTheSession_data()
{
    QTest::addColumn<QByteArray>("userPlatform");
    QTest::addColumn<QByteArray>("xDisplay");
    QTest::addColumn<QByteArray>("platforms");
    QTest::newRow("the user's choice") << QByteArray("wayland") << QByteArray(":0") << QByteArray();
    QTest::newRow("the user's list") << QByteArray("offscreen;xcb") << QByteArray() << QByteArray();
#if defined(Q_OS_WIN)
    QTest::newRow("Windows") << QByteArray() << QByteArray() << QByteArray("windows:fontengine=freetype");
#elif defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    QTest::newRow("X display, Wayland or not") << QByteArray() << QByteArray(":0") << QByteArray("xcb;wayland");
    QTest::newRow("Wayland alone") << QByteArray() << QByteArray() << QByteArray("wayland;xcb");
#else
    QTest::newRow("one window system") << QByteArray() << QByteArray(":0") << QByteArray();
#endif
}

// Guards against Wayland before X where both are there, which lets the
// compositor place the windows, against no window system where X is gone,
// against Windows' own font engine, and against overriding what the user
// named in QT_QPA_PLATFORM.
void WindowSystemTest::platformsFollowTheSession()
{
    QFETCH(QByteArray, userPlatform);
    QFETCH(QByteArray, xDisplay);
    QFETCH(QByteArray, platforms);
    QCOMPARE(platformsToTry(userPlatform, xDisplay), platforms);
}

QTEST_GUILESS_MAIN(WindowSystemTest)
#include "tst_window_system.moc"
