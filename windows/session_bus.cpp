// Where the program looks for the desktop's D-Bus session bus.
#include "session_bus.h"

#include <QByteArray>
#include <QtGlobal>

void neverStartASessionBus()
{
    // D-Bus's own default address with its last resort, "autolaunch:", left out.
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        qputenv("DBUS_SESSION_BUS_ADDRESS", QByteArrayLiteral("unix:runtime=yes"));
}
