// Alert boxes shown in the desktop's notification area as well, through the freedesktop
// notification service on the session bus: critical, with the program's icon, and an action
// that brings the box to the front, and for a box with Snooze a Snooze action; withdrawn when
// the box is answered. Nothing waits for the bus: without a bus or a notification service no
// notification appears and nothing is said.
// A Wayland compositor gives the focus only to a window that shows a token from where the user
// acted: the server passes one on before the action, and the box comes to the front with it.
#pragma once

#include "platform/core/dialogs/alert_box.h"

#include <QByteArray>
#include <QObject>

#include <functional>
#include <map>
#include <set>

class QDBusPendingCallWatcher;
class QIcon;

namespace qt {

class DesktopNotifications final : public QObject {
    Q_OBJECT

public:
    // bring_to_front gets the box's id when the user picks its notification, snooze when the
    // user picks its Snooze action. The server's activation token, if it sent one, is in
    // XDG_ACTIVATION_TOKEN meanwhile, where Qt's Wayland platform takes it from when a window
    // asks to be activated.
    DesktopNotifications(
        std::function<void(int box)> bring_to_front, std::function<void(int box)> snooze);

    void announce(int box, const core::AlertNotice& notice, const QIcon& icon);
    void withdraw(int box);

private Q_SLOTS:
    void action_invoked(uint notification, const QString& action);
    void activation_token(uint notification, const QString& token);

private:
    void answered(int box, QDBusPendingCallWatcher& call);
    void close(uint notification);

    std::function<void(int)> m_bring_to_front;
    std::function<void(int)> m_snooze;
    std::map<int, uint> m_shown; // box id -> the service's notification id
    std::set<int> m_waiting; // boxes whose notification the service has not numbered yet
    std::map<uint, QByteArray> m_tokens; // notification id -> the token sent before its action
    bool m_listening = false;
};

} // namespace qt
