// The desktop's screen saver through the freedesktop ScreenSaver interface on the session bus.
// Its state is kept from what the service tells: an answer asked for in the background and the
// signal it sends on every change, so that a look never waits for the bus.
#pragma once

#include <QObject>

namespace qt {

class DBusScreenSaver final : public QObject {
    Q_OBJECT

public:
    // Listens for the service's changes and asks it for its state; returns at once.
    DBusScreenSaver();

    // The state last told; false as well while no such service has answered. Asks again in the
    // background, for services that do not send their changes.
    bool is_active();
    // Switches the screen saver off and reports user activity; does not wait for an answer.
    void end();

private slots:
    void active_changed(bool active);

private:
    void ask();

    bool m_active = false;
};

} // namespace qt
