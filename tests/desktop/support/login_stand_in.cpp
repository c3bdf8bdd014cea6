/*
 * Holds a separate connection to a message bus, opened and closed under the same name in Qt's list
 * of connections. Sleep signals are sent without waiting for an answer, while round_trip and
 * connections make blocking calls to the bus daemon itself.
 */
#include "tests/desktop/support/login_stand_in.h"

#include <QDBusMessage>
#include <QStringList>

#include <algorithm>

namespace desktop {

namespace {

    QDBusMessage bus_call(const QString& method)
    {
        return QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"),
            QStringLiteral("/org/freedesktop/DBus"), QStringLiteral("org.freedesktop.DBus"),
            method);
    }

} // namespace

BusClient::BusClient(const std::string& address, const QString& name)
    : m_name(name)
    , m_connection(QDBusConnection::connectToBus(QString::fromStdString(address), name))
{
}

BusClient::~BusClient() { QDBusConnection::disconnectFromBus(m_name); }

void BusClient::announce_sleep(bool going_to_sleep)
{
    QDBusMessage signal = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/login1"),
        QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("PrepareForSleep"));
    signal << going_to_sleep;
    m_connection.send(signal);
}

// The reply's content does not matter: the bus handles one connection's messages in order, so an
// answer to this call means the earlier ones were dealt with.
void BusClient::round_trip() { m_connection.call(bus_call(QStringLiteral("GetId"))); }

int BusClient::connections()
{
    const QDBusMessage reply = m_connection.call(bus_call(QStringLiteral("ListNames")));
    if (reply.arguments().isEmpty())
        return 0;
    const QStringList names = reply.arguments().first().toStringList();
    // Unique names begin with a colon, as in ":1.5", and each connection has one; well-known names
    // are passed over.
    return static_cast<int>(std::count_if(names.begin(), names.end(),
        [](const QString& name) { return name.startsWith(QLatin1Char(':')); }));
}

} // namespace desktop
