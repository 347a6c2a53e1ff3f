// Quandrel: opens the main window and runs until the last window closes or the player gets out.
#include "clock_random.h"
#include "form1.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("Quandrel");
    QApplication::setApplicationVersion(QUANDREL_VERSION);
    // Names the desktop entry, so desktops find the program's name and icon for its windows.
    QGuiApplication::setDesktopFileName(QUANDREL_APP_ID);
    ClockRandom random;
    Form1 form1(random);
    form1.show();
    return QApplication::exec();
}
