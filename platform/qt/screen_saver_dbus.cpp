/*
 * Asks the session bus's screen saver whether it is on, or switches it off, looking for the
 * service before each request. Any failure reads as a screen saver that is not on.
 */
#include "platform/qt/screen_saver_dbus.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>

namespace qt {

namespace {

    const QString service = QStringLiteral("org.freedesktop.ScreenSaver");
    const QString path = QStringLiteral("/org/freedesktop/ScreenSaver");
    const QString interface = QStringLiteral("org.freedesktop.ScreenSaver");

    // The program's loop waits for this answer, so a hung service must not hold it for long.
    constexpr int answer_timeout_ms = 1000;

    QDBusMessage call(const QString& method)
    {
        return QDBusMessage::createMethodCall(service, path, interface, method);
    }

    // The order matters: the bus interface is null without a connection, and a failed query yields
    // false. Checking first also keeps a method call from starting the service through bus
    // activation.
    bool service_present(const QDBusConnection& bus)
    {
        return bus.isConnected() && bus.interface() != nullptr
            && bus.interface()->isServiceRegistered(service).value();
    }

} // namespace

bool DBusScreenSaver::is_active()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!service_present(bus))
        return false;
    const QDBusMessage reply
        = bus.call(call(QStringLiteral("GetActive")), QDBus::Block, answer_timeout_ms);
    // A timeout or refusal arrives as an error message, not a reply, and so counts as not active.
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() != 1)
        return false;
    return reply.arguments().constFirst().toBool();
}

void DBusScreenSaver::end()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!service_present(bus))
        return;
    QDBusMessage switch_off = call(QStringLiteral("SetActive"));
    switch_off << false;
    bus.send(switch_off);
    bus.send(call(QStringLiteral("SimulateUserActivity")));
}

} // namespace qt
