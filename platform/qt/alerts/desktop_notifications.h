// Alert boxes shown in the desktop's notification area as well, through the freedesktop
// notification service on the session bus: critical, with the program's icon, and an action
// that brings the box to the front, and for a box with Snooze a Snooze action; withdrawn when
// the box is answered. Nothing waits for the
// bus: without a bus or a notification service no notification appears and nothing is said.
#pragma once

#include "platform/core/dialogs/alert_box.h"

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
    // user picks its Snooze action.
    DesktopNotifications(
        std::function<void(int box)> bring_to_front, std::function<void(int box)> snooze);

    void announce(int box, const core::AlertNotice& notice, const QIcon& icon);
    void withdraw(int box);

private Q_SLOTS:
    void action_invoked(uint notification, const QString& action);

private:
    void answered(int box, QDBusPendingCallWatcher& call);
    void close(uint notification);

    std::function<void(int)> m_bring_to_front;
    std::function<void(int)> m_snooze;
    std::map<int, uint> m_shown; // box id -> the service's notification id
    std::set<int> m_waiting; // boxes whose notification the service has not numbered yet
    bool m_listening = false;
};

} // namespace qt
