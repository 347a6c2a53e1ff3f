// Where the program looks for the desktop's D-Bus session bus.
#include "session_bus.h"

#include <QByteArray>
#include <QtGlobal>

void neverStartASessionBusNorAskThePortal()
{
    // D-Bus's own default address with its last resort, "autolaunch:", left out.
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        qputenv("DBUS_SESSION_BUS_ADDRESS", QByteArrayLiteral("unix:runtime=yes"));
    // Qt 6.8 asks the desktop portal at start whether it can pick a colour from
    // the screen, which the game never does; with no bus, the question's
    // watcher is never answered and never freed.
    qputenv("QT_NO_XDG_DESKTOP_PORTAL", QByteArrayLiteral("1"));
}
