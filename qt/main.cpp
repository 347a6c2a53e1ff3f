// Quandrel: opens the main window and runs until the last window closes or the player gets out.
#include "designed_look.h"
#include "form1.h"
#include "identity.h"
#include "session_bus.h"
#include "steady_time.h"
#include "time_seeded_random.h"
#include "window_system.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    // The game takes no command line, and Qt's own options (-platform, -style,
    // -display, -reverse...) would change it or stop it: Qt sees only the
    // program's name, which may be missing too, and the window system chosen here.
    static char fallbackName[] = "quandrel";
    static char platformOption[] = "-platform";
    QByteArray platforms = platformsToTry(qgetenv("QT_QPA_PLATFORM"), qgetenv("DISPLAY"));
    char* qtArgv[] = {argc > 0 && argv[0] ? argv[0] : fallbackName, platformOption, platforms.data(), nullptr};
    int qtArgc = platforms.isEmpty() ? 1 : 3;
    // The windows keep their own colours and fonts, so the desktop's theme plugin,
    // which would bring a whole toolkit of its own to offer others, is not
    // loaded; a theme the user names in QT_QPA_PLATFORMTHEME still is.
    QGuiApplication::setDesktopSettingsAware(false);
    neverStartASessionBusNorAskThePortal();
    QApplication app(qtArgc, qtArgv);
    QApplication::setApplicationName(programName);
    QApplication::setApplicationVersion(programVersion);
    // Names the desktop entry, so desktops find the program's name and icon for its windows.
    QGuiApplication::setDesktopFileName(applicationId);
    keepDesignedLook();
    TimeSeededRandom random;
    MonotonicTime time;
    Form1 form1(random, time);
    form1.show();
    return QApplication::exec();
}
