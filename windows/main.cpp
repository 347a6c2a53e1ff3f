// Quandrel: opens the main window and runs until the last window closes or the player gets out.
#include "clock_random.h"
#include "form1.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("Quandrel");
    QApplication::setApplicationVersion(QUANDREL_VERSION);
    ClockRandom random;
    Form1 form1(random);
    form1.show();
    return QApplication::exec();
}
