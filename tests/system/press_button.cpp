// Presses a button of a running program through the accessibility bus, as a
// screen reader's user would: a headless Wayland compositor takes no input, so
// this is the hand a test has on the game there. Waits up to the given seconds
// for a program to show a button of that name; exits 0 once it is pressed.
#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusVariant>
#include <QDeadlineTimer>
#include <QThread>

#include <cstdio>
#include <optional>

namespace {

// An accessible object: the bus name of its program and its object path.
struct Accessible {
    QString service;
    QDBusObjectPath path;
};

QDBusArgument& operator<<(QDBusArgument& argument, const Accessible& accessible)
{
    argument.beginStructure();
    argument << accessible.service << accessible.path;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, Accessible& accessible)
{
    argument.beginStructure();
    argument >> accessible.service >> accessible.path;
    argument.endStructure();
    return argument;
}

}

Q_DECLARE_METATYPE(Accessible)

namespace {

constexpr char accessibleInterface[] = "org.a11y.atspi.Accessible";
constexpr int pollMilliseconds = 50;

QDBusMessage call(const QDBusConnection& bus, const Accessible& object, const QString& interface, const QString& method,
                  const QVariantList& arguments = {})
{
    auto message = QDBusMessage::createMethodCall(object.service, object.path.path(), interface, method);
    message.setArguments(arguments);
    return bus.call(message);
}

QList<Accessible> childrenOf(const QDBusConnection& bus, const Accessible& object)
{
    const QDBusMessage reply = call(bus, object, accessibleInterface, "GetChildren");
    if (reply.type() != QDBusMessage::ReplyMessage)
        return {};
    return qdbus_cast<QList<Accessible>>(reply.arguments().value(0));
}

QString nameOf(const QDBusConnection& bus, const Accessible& object)
{
    const QDBusMessage reply =
        call(bus, object, "org.freedesktop.DBus.Properties", "Get", {QString(accessibleInterface), QString("Name")});
    return qdbus_cast<QDBusVariant>(reply.arguments().value(0)).variant().toString();
}

// Searches every program that the accessibility registry knows, depth first.
std::optional<Accessible> find(const QDBusConnection& bus, const Accessible& from, const QString& name)
{
    for (const Accessible& child : childrenOf(bus, from)) {
        if (nameOf(bus, child) == name)
            return child;
        if (auto found = find(bus, child, name))
            return found;
    }
    return std::nullopt;
}

QDBusConnection accessibilityBus()
{
    const QDBusMessage reply = QDBusConnection::sessionBus().call(
        QDBusMessage::createMethodCall("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress"));
    return QDBusConnection::connectToBus(reply.arguments().value(0).toString(), "accessibility");
}

}

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: press_button NAME SECONDS\n");
        return 2;
    }
    qDBusRegisterMetaType<Accessible>();
    qDBusRegisterMetaType<QList<Accessible>>();
    const QString name = QString::fromLocal8Bit(argv[1]);
    const QDBusConnection bus = accessibilityBus();
    const Accessible registry{"org.a11y.atspi.Registry", QDBusObjectPath("/org/a11y/atspi/accessible/root")};

    QDeadlineTimer deadline(QString(argv[2]).toInt() * 1000);
    while (!deadline.hasExpired()) {
        if (const auto button = find(bus, registry, name)) {
            const QDBusMessage reply = call(bus, *button, "org.a11y.atspi.Action", "DoAction", {0});
            return reply.type() == QDBusMessage::ReplyMessage && reply.arguments().value(0).toBool() ? 0 : 1;
        }
        QThread::msleep(pollMilliseconds);
    }
    std::fprintf(stderr, "press_button: no button named '%s' showed up\n", argv[1]);
    return 1;
}
