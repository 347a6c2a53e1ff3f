// Quandrel: opens the main window and runs until the last window closes or the player gets out.
#include "clock_random.h"
#include "form1.h"
#include "identity.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    // The game takes no command line, and Qt's own options (-platform, -style,
    // -display, -reverse...) would change it or stop it: Qt sees only the
    // program's name, which may be missing too.
    static char fallbackName[] = "quandrel";
    int qtArgc = 1;
    char* qtArgv[] = {argc > 0 && argv[0] ? argv[0] : fallbackName, nullptr};
    QApplication app(qtArgc, qtArgv);
    QApplication::setApplicationName("Quandrel");
    QApplication::setApplicationVersion(programVersion);
    // Names the desktop entry, so desktops find the program's name and icon for its windows.
    QGuiApplication::setDesktopFileName(applicationId);
    ClockRandom random;
    Form1 form1(random);
    form1.show();
    return QApplication::exec();
}
