#include "platform/qt/services/screen_saver_dbus.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace qt {

namespace {

    const QString service = QStringLiteral("org.freedesktop.ScreenSaver");
    const QString path = QStringLiteral("/org/freedesktop/ScreenSaver");
    const QString interface = QStringLiteral("org.freedesktop.ScreenSaver");

    QDBusMessage call(const QString& method)
    {
        return QDBusMessage::createMethodCall(service, path, interface, method);
    }

} // namespace

DBusScreenSaver::DBusScreenSaver()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    // From any sender: naming the service would make Qt ask the bus for its owner and wait.
    bus.connect(QString(), path, interface, QStringLiteral("ActiveChanged"), this,
        SLOT(active_changed(bool)));
    ask();
}

bool DBusScreenSaver::is_active()
{
    const bool active = m_active;
    ask();
    return active;
}

void DBusScreenSaver::end()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    QDBusMessage switch_off = call(QStringLiteral("SetActive"));
    switch_off << false;
    bus.send(switch_off);
    bus.send(call(QStringLiteral("SimulateUserActivity")));
}

void DBusScreenSaver::active_changed(bool active) { m_active = active; }

// No service, or one that does not answer, leaves the state as it was: off at first.
void DBusScreenSaver::ask()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    auto* watcher
        = new QDBusPendingCallWatcher(bus.asyncCall(call(QStringLiteral("GetActive"))), this);
    connect(
        watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* done) {
            const QDBusPendingReply<bool> reply = *done;
            if (reply.isValid())
                m_active = reply.value();
            done->deleteLater();
        });
}

} // namespace qt
