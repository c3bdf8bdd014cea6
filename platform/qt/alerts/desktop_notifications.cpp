/*
 * Shows an alert box as a desktop notification over the session bus and turns a press on it back
 * into a call for that box. Boxes and notifications are numbered apart: announce keeps the box in
 * m_waiting until the reply brings the notification's number, answered then pairs the two in
 * m_shown, and withdraw ends either state. Signals carry only the notification's number, so their
 * handlers search m_shown, and a token waits in m_tokens for its action.
 */
#include "platform/qt/alerts/desktop_notifications.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QIcon>
#include <QImage>

#include <algorithm>

namespace qt {

namespace {

    const QString service = QStringLiteral("org.freedesktop.Notifications");
    const QString path = QStringLiteral("/org/freedesktop/Notifications");
    const QString interface = QStringLiteral("org.freedesktop.Notifications");
    const QString default_action = QStringLiteral("default");
    const QString show_action = QStringLiteral("show");
    const QString snooze_action = QStringLiteral("snooze");
    constexpr uchar critical_urgency = 2;
    constexpr int never_expires = 0;
    constexpr int icon_size_px = 64;
    constexpr const char* activation_variable = "XDG_ACTIVATION_TOKEN";

    QDBusMessage call(const QString& method)
    {
        return QDBusMessage::createMethodCall(service, path, interface, method);
    }

    // The "image-data" hint: width, height, bytes per row, alpha, bits per sample, channels and
    // the RGBA bytes. Pixels travel with the notification, so no icon file needs installing.
    QDBusArgument image_data(const QIcon& icon)
    {
        const QImage image
            = icon.pixmap(icon_size_px).toImage().convertToFormat(QImage::Format_RGBA8888);
        QDBusArgument argument;
        argument.beginStructure();
        // The order and types of these fields are the wire format. The constants true, 8 and 4
        // describe Format_RGBA8888 and must change with it; a 64 by 64 image has 256 bytes a row
        // and 16384 in all.
        argument << image.width() << image.height() << static_cast<int>(image.bytesPerLine())
                 << true << 8 << 4
                 << QByteArray(
                        reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
        argument.endStructure();
        return argument;
    }

} // namespace

DesktopNotifications::DesktopNotifications(
    std::function<void(int)> bring_to_front, std::function<void(int)> snooze)
    : m_bring_to_front(std::move(bring_to_front))
    , m_snooze(std::move(snooze))
{
}

void DesktopNotifications::announce(int box, const core::AlertNotice& notice, const QIcon& icon)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    // Subscribes at the first alert that finds a bus. If connecting to ActionInvoked fails, the
    // flag stays false and the next alert tries again.
    if (!m_listening) {
        // SLOT is matched by its text at run time, so renaming a handler or changing its
        // parameters breaks the connection without a compile error.
        m_listening = bus.connect(QString(), path, interface, QStringLiteral("ActionInvoked"), this,
            SLOT(action_invoked(uint, QString)));
        bus.connect(QString(), path, interface, QStringLiteral("ActivationToken"), this,
            SLOT(activation_token(uint, QString)));
    }
    QVariantMap hints;
    // The hint has to travel as a byte, and fromValue keeps the uchar type; an int would be sent
    // as a 32-bit number.
    hints.insert(QStringLiteral("urgency"), QVariant::fromValue(critical_urgency));
    if (!icon.isNull())
        hints.insert(QStringLiteral("image-data"), QVariant::fromValue(image_data(icon)));
    // The list alternates keys and labels, and ActionInvoked brings back the key. The "default"
    // key stands for a click on the notification itself.
    QStringList actions { default_action, QStringLiteral("Show"), show_action,
        QStringLiteral("Show") };
    if (notice.snooze)
        actions << snooze_action << QStringLiteral("Snooze");
    QDBusMessage notify = call(QStringLiteral("Notify"));
    // The body may carry markup: the box's text is shown as it is.
    notify << QStringLiteral("Korvalen") << uint(0) << QString()
           << QString::fromStdString(notice.summary)
           << QString::fromStdString(notice.body).toHtmlEscaped() << actions << hints
           << never_expires;

    // Entered before the call goes out, so that a withdraw ahead of the reply has an entry to
    // erase.
    m_waiting.insert(box);
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(notify), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
        [this, box](QDBusPendingCallWatcher* finished) {
            answered(box, *finished);
            finished->deleteLater();
        });
}

void DesktopNotifications::answered(int box, QDBusPendingCallWatcher& call)
{
    const QDBusPendingReply<uint> reply = call;
    // Nothing to erase means that the box was withdrawn before the reply came. Its notification
    // has only now got a number, so it is closed at once instead of being recorded.
    const bool still_open = m_waiting.erase(box) != 0;
    if (reply.isError())
        return;
    if (still_open)
        m_shown[box] = reply.value();
    else
        close(reply.value());
}

void DesktopNotifications::withdraw(int box)
{
    m_waiting.erase(box);
    const auto shown = m_shown.find(box);
    if (shown == m_shown.end())
        return;
    // Both this call and the token's removal need the number held in the entry, so the entry
    // itself goes last.
    close(shown->second);
    m_tokens.erase(shown->second);
    m_shown.erase(shown);
}

void DesktopNotifications::close(uint notification)
{
    QDBusMessage close = call(QStringLiteral("CloseNotification"));
    close << notification;
    QDBusConnection::sessionBus().send(close);
}

void DesktopNotifications::action_invoked(uint notification, const QString& action)
{
    QByteArray token;
    // The token is taken out before the action is looked at, so it serves one action at most, even
    // an unknown one.
    if (const auto sent = m_tokens.find(notification); sent != m_tokens.end()) {
        token = sent->second;
        m_tokens.erase(sent);
    }
    const bool snooze = action == snooze_action;
    if (!snooze && action != default_action && action != show_action)
        return;
    // Snoozing answers the box, which withdraws its notification from m_shown.
    const auto found = std::find_if(m_shown.begin(), m_shown.end(),
        [notification](const auto& shown) { return shown.second == notification; });
    if (found == m_shown.end())
        return;
    // Copied out because the callback may erase the entry and leave the iterator invalid.
    const int box = found->first;
    if (snooze) {
        m_snooze(box);
        return;
    }
    // Only for this activation: the programs the scheduler starts must not inherit it.
    if (!token.isEmpty())
        qputenv(activation_variable, token);
    // The token is in the environment only during this call, so the activation must read it before
    // returning.
    m_bring_to_front(box);
    if (!token.isEmpty())
        qunsetenv(activation_variable);
}

void DesktopNotifications::activation_token(uint notification, const QString& token)
{
    // Only a notification on show gets its token stored, which lets withdraw find it and erase it
    // with the entry.
    for (const auto& [box, shown] : m_shown) {
        if (shown == notification)
            m_tokens[notification] = token.toUtf8();
    }
}

} // namespace qt
