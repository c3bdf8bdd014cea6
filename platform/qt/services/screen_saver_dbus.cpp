#include "platform/qt/services/screen_saver_dbus.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

#include <utility>

namespace qt {

const DBusScreenSaver::Names DBusScreenSaver::freedesktop { QStringLiteral(
                                                                "org.freedesktop.ScreenSaver"),
    QStringLiteral("/org/freedesktop/ScreenSaver"), QStringLiteral("org.freedesktop.ScreenSaver") };
const DBusScreenSaver::Names DBusScreenSaver::gnome { QStringLiteral("org.gnome.ScreenSaver"),
    QStringLiteral("/org/gnome/ScreenSaver"), QStringLiteral("org.gnome.ScreenSaver") };

DBusScreenSaver::DBusScreenSaver(Names names)
    : m_names(std::move(names))
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    // From any sender: naming the service would make Qt ask the bus for its owner and wait.
    bus.connect(QString(), m_names.path, m_names.interface, QStringLiteral("ActiveChanged"), this,
        SLOT(active_changed(bool)));
    ask();
}

// Only a saver that runs is asked: a call must not start one that the bus could start.
QDBusMessage DBusScreenSaver::call(const QString& method) const
{
    QDBusMessage message
        = QDBusMessage::createMethodCall(m_names.service, m_names.path, m_names.interface, method);
    message.setAutoStartService(false);
    return message;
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
