/*
 * Builds a single Notify call and queues it on the session bus; the service's reply, which carries
 * the notification's id, is not kept, so nothing here can replace or withdraw it later.
 */
#include "platform/qt/alerts/plain_notification.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QStringList>
#include <QVariantMap>

namespace qt {

namespace {
    constexpr uchar normal_urgency = 1;
    constexpr int server_default_timeout = -1;
} // namespace

void send_plain_notification(const std::string& summary, const std::string& body)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    QVariantMap hints;
    // The service expects this hint as a D-Bus byte, hence the uchar constant: an int would be
    // marshalled as a different type.
    hints.insert(QStringLiteral("urgency"), QVariant::fromValue(normal_urgency));
    hints.insert(QStringLiteral("desktop-entry"), QStringLiteral("korvalen"));
    QDBusMessage notify
        = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.Notifications"),
            QStringLiteral("/org/freedesktop/Notifications"),
            QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("Notify"));
    // The body may carry markup: the text is shown as it is.
    notify << QStringLiteral("Korvalen") << uint(0) << QStringLiteral("korvalen")
           << QString::fromStdString(summary) << QString::fromStdString(body).toHtmlEscaped()
           << QStringList() << hints << server_default_timeout;
    // send() queues the message and returns at once, whereas call() would block until the service
    // replied.
    bus.send(notify);
}

} // namespace qt
